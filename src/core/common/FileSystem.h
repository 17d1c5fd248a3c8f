#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The platform file layer: every system call through which the program writes, reads and looks
// at files, in plain C++ (no Qt), so it builds and is tested on its own on every platform. One
// implementation per platform (FileSystemPosix.cpp, FileSystemWindows.cpp); FileLayer.h holds
// the save and read routines on top of it, and tests replace it to make one call fail
// (tests/support/FailingFileSystem.h). Paths are UTF-8 (on Linux: the name's bytes as they are);
// "/" separates folders on every platform, Windows also takes "\".
namespace lumicor::files {

// What a failed call tells its caller to do.
enum class Fault {
    None,
    Missing,        // nothing is at the path (or a folder on its way is missing)
    Exists,         // something is already at the path
    NoSecondNames,  // the file system cannot give a file a second name (no hard links)
    Refused,        // the layer's own refusal: the reason says what the path is
    Other,
};

struct FileError {
    Fault fault = Fault::None;
    int code = 0;        // the system's own number: errno, GetLastError() on Windows; 0 for Refused
    std::string reason;  // the system's own words ("No space left on device"), or the refusal's

    explicit operator bool() const { return fault != Fault::None; }
};

// The error the system reports with that number (errno; GetLastError() on Windows).
FileError systemError(int code);
FileError refusal(std::string reason);

enum class EntryKind { Missing, RegularFile, Folder, Link, Fifo, Socket, Device, Other };

struct EntryStatus {
    EntryKind kind = EntryKind::Missing;
    // POSIX: its owner may not write it; Windows: the read-only attribute.
    bool readOnly = false;
    // Windows only: an attribute beyond the plain ones (hidden, system, archive, normal, sparse,
    // not indexed, unpinned), such as temporary, compressed, encrypted, offline or a reparse point
    // that is no link.
    bool specialAttributes = false;
    std::uint64_t size = 0;  // of a regular file
};

struct FolderEntry {
    std::string name;
    EntryStatus status;
    FileError unreadable;  // why the entry cannot be looked at, or (a regular file) read
};

// An open file: a descriptor on POSIX, a HANDLE on Windows.
using FileHandle = std::intptr_t;
inline constexpr FileHandle noHandle = -1;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates a new, empty file at path for writing; Fault::Exists when anything is there, a
    // link included (nothing is ever created through a link). On POSIX the file takes the owner,
    // group and permission bits of the regular file at keepOf where the process may set them;
    // on Windows it is hidden until replace gives it the attributes of the file it replaces.
    virtual FileError create(const std::string& path, const std::string& keepOf, FileHandle& handle) = 0;
    // Writes at least one and at most size bytes, telling how many were written.
    virtual FileError write(FileHandle handle, const char* data, std::size_t size, std::size_t& written) = 0;
    // Returns once the file's content is on the disk.
    virtual FileError flush(FileHandle handle) = 0;
    virtual FileError close(FileHandle handle) = 0;
    // Puts the file at from in the place of to in one step: a reader sees the old file or the new
    // one, never none. A link at to is replaced itself, never followed. On Windows the file takes
    // the attributes and the creation time of the regular file it replaces, and a read-only file
    // is not replaced.
    virtual FileError replace(const std::string& from, const std::string& to) = 0;
    // A second name for the file at existing (a link there is named itself, not followed).
    virtual FileError addName(const std::string& existing, const std::string& newName) = 0;
    virtual FileError remove(const std::string& path) = 0;
    virtual FileError makeFolder(const std::string& path) = 0;
    // Makes the renames in folder durable, where the system can.
    virtual void flushFolder(const std::string& folder) = 0;

    // What is at path; links are followed only when followLinks. Looks without opening: opening
    // a device can have effects of its own. Windows' device names (NUL, COM1, ...) are devices.
    virtual FileError status(const std::string& path, bool followLinks, EntryStatus& status) = 0;
    // Opens a file for reading without waiting (a FIFO, a terminal) and without making it the
    // process's terminal.
    virtual FileError openToRead(const std::string& path, FileHandle& handle) = 0;
    // What an open file is: what counts is what was opened, not what is at its path now.
    virtual FileError openedStatus(FileHandle handle, EntryStatus& status) = 0;
    // Reads at most size bytes, telling how many were read (0 at the end).
    virtual FileError read(FileHandle handle, char* buffer, std::size_t size, std::size_t& got) = 0;
    // The folder's entries (without "." and ".."), each with what it is.
    virtual FileError list(const std::string& folder, std::vector<FolderEntry>& entries) = 0;

    virtual std::int64_t processId() = 0;
    // Whether a process of that number runs (a temporary file's writer may still be at work).
    virtual bool processRunning(std::int64_t processId) = 0;
};

// This platform's own implementation.
FileSystem& systemFileSystem();
// The file system in use: the system's own unless a test installed another.
FileSystem& fileSystem();
// Tests only: makes replacement the file system in use; null restores the system's own.
void installFileSystem(FileSystem* replacement);

}  // namespace lumicor::files
