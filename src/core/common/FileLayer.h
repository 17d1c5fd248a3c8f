#pragma once

#include "core/common/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The save and read routines of the platform file layer, on FileSystem only (plain C++, the same
// on every platform). core/common/AtomicSave.h, FileRead.h and OutputFolder.h give them to the
// rest of the program.
namespace lumicor::files {

struct FileToWrite {
    std::string path;
    std::string_view data;
};

struct SaveOutcome {
    FileError error;
    std::size_t failed = 0;  // the index of the file that could not be written, when error
};

// Writes a set of files all or nothing. Each file's data goes to a hidden temporary file beside
// it (".<name>.lumicor-tmp-<process>-<random>"); every write, the flush to the disk and the close
// are checked for every file before the first target is replaced, each by one replace. Whatever
// fails, every target keeps its old content (one replaced before a later replace failed gets it
// back through a second name) and the temporary files go. A new file keeps what the old one
// carried (permission bits, owner and group where the process may; on Windows its attributes).
// A link at a target's place is replaced itself, never written through; a folder, FIFO, socket
// or device there is refused.
// Each save removes the temporary files in its folders whose writer process no longer runs.
SaveOutcome saveAll(const std::vector<FileToWrite>& files);

// Where a read puts the bytes: resize makes room for size bytes, keeping those already read.
class ReadBuffer {
public:
    virtual char* resize(std::size_t size) = 0;

protected:
    ~ReadBuffer() = default;
};

// Reads a whole regular file (links followed) of at most maxBytes. A folder, FIFO, device or
// socket is refused without being opened for long, so nothing blocks or grows without end.
// Fault::Missing when nothing is at path.
FileError readRegular(const std::string& path, std::uint64_t maxBytes, ReadBuffer& buffer);

// Why an entry of that kind is not read or written as a file: "it is a folder, not a file".
std::string notRegularReason(EntryKind kind);

// Makes sure folder is a real folder, creating it (one level) when it is missing: outputs go
// only into such a folder, as a link there would send them elsewhere.
FileError prepareFolder(const std::string& folder);

// What is at path, links not followed; Missing also when it cannot be looked at.
EntryKind kindOf(const std::string& path);

// Whether a new file can be made in folder: tried, not guessed from permission bits (Windows
// folders have none that tell; an access list or a read-only medium decides).
bool takesNewFiles(const std::string& folder);

}  // namespace lumicor::files
