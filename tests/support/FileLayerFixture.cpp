/*
 * Helpers for file-layer tests that work on the real disk: a scratch folder under the temp
 * directory that is removed with everything in it, plain reads and writes, listing, read-only
 * files and links, a process ID known to have ended, and the platform's error numbers. Paths
 * travel as UTF-8 strings and become std::filesystem paths, or on Windows long wide paths, only at
 * the system call.
 */
#include "support/FileLayerFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace lumicor::testing {
namespace {

std::filesystem::path native(const std::string& path)
{
    // Reads the bytes as UTF-8, so non-ASCII names reach the system intact on every platform.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string utf8(const std::u8string& text)
{
    return std::string(text.begin(), text.end());
}

#ifdef _WIN32
std::wstring longPath(const std::string& path)
{
    std::wstring wide = native(path).wstring();
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return L"\\\\?\\" + wide;
}

// Removes a tree whatever its depth, read-only files too.
void removeTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW data{};
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = data.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            const DWORD attributes = data.dwFileAttributes;
            // Real folders are emptied by recursion; a folder that is a link is not followed, and
            // only the link itself is removed below.
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                removeTree(path);
                continue;
            }
            // The read-only attribute is cleared first, since it would otherwise block the delete.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveDirectoryW(path.c_str());
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    // The folder itself goes last, once empty; failures along the way are ignored.
    RemoveDirectoryW(folder.c_str());
}
#endif

}  // namespace

ScratchFolder::ScratchFolder()
{
    std::random_device random;
    // A random number in the name makes a clash between runs unlikely.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lumicor-file-layer-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    path_ = utf8(folder.generic_u8string());
}

ScratchFolder::~ScratchFolder()
{
#ifdef _WIN32
    removeTree(longPath(path_));
#else
    std::error_code ignored;
    // Errors are ignored, so a failed clean-up does not throw from the destructor.
    std::filesystem::remove_all(native(path_), ignored);
#endif
}

bool writePlainFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(native(path), std::ios::binary);
    file << bytes;
    return bool(file);
}

std::string readPlainFile(const std::string& path)
{
    std::ifstream file(native(path), std::ios::binary);
    // A marker text instead of an error, so a test comparing contents just sees a mismatch.
    if (!file)
        return "<unreadable>";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> entryNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be listed gives an empty list; the names are sorted so tests can
    // compare them directly.
    for (const auto& entry : std::filesystem::directory_iterator(native(folder), error))
        names.push_back(utf8(entry.path().filename().u8string()));
    std::sort(names.begin(), names.end());
    return names;
}

bool makeFolder(const std::string& path)
{
    std::error_code error;
    // Also false when the folder already exists.
    return std::filesystem::create_directory(native(path), error);
}

bool makeReadOnly(const std::string& path)
{
#ifdef _WIN32
    const std::wstring wide = longPath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && SetFileAttributesW(wide.c_str(), attributes | FILE_ATTRIBUTE_READONLY);
#else
    struct stat info {};
    // Clears the write bits of owner, group and others (0222) and keeps the rest of the mode.
    return ::stat(path.c_str(), &info) == 0 && ::chmod(path.c_str(), info.st_mode & ~mode_t(0222)) == 0;
#endif
}

bool makeLink(const std::string& target, const std::string& link)
{
#ifdef _WIN32
    const std::wstring wideLink = longPath(link);
    const DWORD targetAttributes = GetFileAttributesW(longPath(target).c_str());
    // A folder target needs the directory flag, chosen from the target's attributes; a missing
    // target gets a file link.
    const DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
                        | (targetAttributes != INVALID_FILE_ATTRIBUTES && (targetAttributes & FILE_ATTRIBUTE_DIRECTORY)
                               ? SYMBOLIC_LINK_FLAG_DIRECTORY
                               : 0);
    std::wstring wideTarget = native(target).wstring();
    std::replace(wideTarget.begin(), wideTarget.end(), L'/', L'\\');
    if (!CreateSymbolicLinkW(wideLink.c_str(), wideTarget.c_str(), flags))
        return false;
    // Some systems report success and make nothing.
    WIN32_FIND_DATAW data{};
    const HANDLE find = FindFirstFileW(wideLink.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    // Counts as made only when the new entry exists and is a reparse point.
    return (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
    return ::symlink(target.c_str(), link.c_str()) == 0;
#endif
}

std::string preparedLinks()
{
    const char* folder = std::getenv("LUMICOR_PREPARED_LINKS");
    return folder ? folder : "";
}

std::int64_t endedProcess()
{
#ifdef _WIN32
    // This program again, running no test.
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), DWORD(program.size())));
    // The filter -* excludes every test, so the child exits at once.
    std::wstring commandLine = L"\"" + program + L"\" --gtest_filter=-*";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;  // nothing of its output in the test's
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &process))
        return 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The ID of a process that was waited for to its end; 0 when it could not be started.
    return process.dwProcessId;
#else
    const pid_t child = ::fork();
    // The child ends at once and the wait reaps it, so the returned ID is that of an ended
    // process.
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
#endif
}

const SystemCodes& systemCodes()
{
#ifdef _WIN32
    static const SystemCodes codes{ERROR_ACCESS_DENIED, ERROR_DISK_FULL, ERROR_IO_DEVICE, ERROR_NOT_ENOUGH_QUOTA,
                                   ERROR_NOT_SAME_DEVICE};
#else
    // Built once; both lists give the same five kinds of failure in the same order.
    static const SystemCodes codes{EACCES, ENOSPC, EIO, EDQUOT, EXDEV};
#endif
    return codes;
}

}  // namespace lumicor::testing
