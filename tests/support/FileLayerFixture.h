#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Plain C++ helpers of the file layer's case table, which runs on Linux in core_tests and on
// Windows (under Wine here) on its own. They reach the files through the platform's own calls,
// never through the layer under test. Paths are UTF-8 with "/".
namespace lumicor::testing {

// A folder of its own for one case under the system's temporary folder, removed with all it
// holds (read-only files and long paths too).
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

bool writePlainFile(const std::string& path, const std::string& bytes);
// The whole file; "<unreadable>" when it cannot be read.
std::string readPlainFile(const std::string& path);
// The names in folder, sorted.
std::vector<std::string> entryNames(const std::string& folder);
bool makeFolder(const std::string& path);
// Takes the right to write from everyone (the read-only attribute on Windows).
bool makeReadOnly(const std::string& path);

// A symbolic link at link leading to target; false where this system makes none (Wine, or
// Windows without the right to).
bool makeLink(const std::string& target, const std::string& link);

// The links the test command prepared where the system under test cannot make them (Wine makes
// no links itself but shows those of the host): a folder holding victim.txt ("not ours"),
// link.txt leading to it, dangling.txt leading to created-through-link and folder-link leading
// to the folder elsewhere. Empty when none were prepared.
std::string preparedLinks();

// The number of a process that has ended.
std::int64_t endedProcess();

// The system's numbers of the failures the case table injects.
struct SystemCodes {
    int accessDenied;
    int diskFull;
    int ioError;
    int quotaExceeded;
    int otherVolume;
};
const SystemCodes& systemCodes();

}  // namespace lumicor::testing
