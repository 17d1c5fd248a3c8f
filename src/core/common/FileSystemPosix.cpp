/*
 * Implements the file layer on POSIX system calls. Each call returns an empty FileError on success
 * or systemError(errno) on failure. create opens with O_EXCL and O_NOFOLLOW, so nothing is created
 * at or through an existing entry, and then copies owner and mode from keepOf. replace is a plain
 * rename. write and read retry on EINTR. A single static PosixFileSystem serves every call to
 * systemFileSystem.
 */
#ifndef _WIN32

#include "core/common/FileSystem.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace lumicor::files {
namespace {

FileError lastError()
{
    return systemError(errno);
}

EntryKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::RegularFile;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISLNK(mode))
        return EntryKind::Link;
    if (S_ISFIFO(mode))
        return EntryKind::Fifo;
    if (S_ISSOCK(mode))
        return EntryKind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return EntryKind::Device;
    return EntryKind::Other;
}

EntryStatus statusOf(const struct stat& info)
{
    EntryStatus status;
    status.kind = kindOf(info.st_mode);
    // Without file attributes a file counts as read-only when its owner may not write it.
    status.readOnly = (info.st_mode & S_IWUSR) == 0;
    // Only a regular file reports a size; a folder, link or device reports 0.
    status.size = S_ISREG(info.st_mode) ? std::uint64_t(info.st_size) : 0;
    return status;
}

// The new file keeps the owner, group and permissions of the regular file it replaces. Only
// root may give a file to another user; others may still keep its group.
void keepOwnerAndPermissions(int fd, const std::string& keepOf)
{
    struct stat old {};
    // When keepOf is empty, missing, or not a regular file, the file keeps the mode it was created
    // with. lstat makes a link at keepOf count as not regular.
    if (keepOf.empty() || ::lstat(keepOf.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return;
    // A uid of -1 leaves the owner unchanged, so the second call sets only the group.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // Neither: the new file stays the process's own, in its group.
    }
    // After the owner: a change of owner clears the set-id bits.
    ::fchmod(fd, old.st_mode & 07777);
}

class PosixFileSystem final : public FileSystem {
public:
    FileError create(const std::string& path, const std::string& keepOf, FileHandle& handle) override
    {
        // With nothing to copy from, the mode is 0666 less the umask. O_CLOEXEC keeps the
        // descriptor out of started child processes.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0)
            return lastError();
        keepOwnerAndPermissions(fd, keepOf);
        handle = fd;
        return {};
    }

    FileError write(FileHandle handle, const char* data, std::size_t size, std::size_t& written) override
    {
        for (;;) {
            const ssize_t result = ::write(int(handle), data, size);
            if (result > 0) {
                // A partial count is a success; the caller must call again for the remaining
                // bytes.
                written = std::size_t(result);
                return {};
            }
            // A zero return, also when size is 0, becomes EIO, so a caller's loop never spins
            // without progress.
            if (result == 0)
                return systemError(EIO);
            if (errno != EINTR)
                return lastError();
        }
    }

    FileError flush(FileHandle handle) override { return ::fsync(int(handle)) == 0 ? FileError{} : lastError(); }

    FileError close(FileHandle handle) override { return ::close(int(handle)) == 0 ? FileError{} : lastError(); }

    FileError replace(const std::string& from, const std::string& to) override
    {
        // rename replaces the entry at to in one step; a link there is replaced, not followed.
        return ::rename(from.c_str(), to.c_str()) == 0 ? FileError{} : lastError();
    }

    FileError addName(const std::string& existing, const std::string& newName) override
    {
        // With flags 0, linkat names a link at existing itself rather than its target.
        if (::linkat(AT_FDCWD, existing.c_str(), AT_FDCWD, newName.c_str(), 0) == 0)
            return {};
        FileError error = lastError();
        if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == ENOSYS)
            error.fault = Fault::NoSecondNames;
        return error;
    }

    FileError remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? FileError{} : lastError(); }

    FileError makeFolder(const std::string& path) override
    {
        // The mode is 0777 less the umask.
        return ::mkdir(path.c_str(), 0777) == 0 ? FileError{} : lastError();
    }

    // Some file systems cannot sync a folder; the files' own content is on the disk then.
    void flushFolder(const std::string& folder) override
    {
        // A failure to open or sync the folder is ignored, since the call reports nothing.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    FileError status(const std::string& path, bool followLinks, EntryStatus& status) override
    {
        struct stat info {};
        if ((followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0)
            return lastError();
        status = statusOf(info);
        return {};
    }

    FileError openToRead(const std::string& path, FileHandle& handle) override
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return lastError();
        handle = fd;
        return {};
    }

    FileError openedStatus(FileHandle handle, EntryStatus& status) override
    {
        struct stat info {};
        if (::fstat(int(handle), &info) != 0)
            return lastError();
        status = statusOf(info);
        return {};
    }

    FileError read(FileHandle handle, char* buffer, std::size_t size, std::size_t& got) override
    {
        for (;;) {
            const ssize_t result = ::read(int(handle), buffer, size);
            // A count of 0 marks the end of the file.
            if (result >= 0) {
                got = std::size_t(result);
                return {};
            }
            if (errno != EINTR)
                return lastError();
        }
    }

    FileError list(const std::string& folder, std::vector<FolderEntry>& entries) override
    {
        DIR* directory = ::opendir(folder.c_str());
        if (!directory)
            return lastError();
        while (const dirent* entry = ::readdir(directory)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            FolderEntry found{name, {}, {}};
            const std::string path = folder + '/' + name;
            // Each entry is looked at with lstat. A regular file that the process may not read
            // carries that error in unreadable, and the listing goes on.
            found.unreadable = status(path, false, found.status);
            if (!found.unreadable && found.status.kind == EntryKind::RegularFile && ::access(path.c_str(), R_OK) != 0)
                found.unreadable = lastError();
            entries.push_back(std::move(found));
        }
        ::closedir(directory);
        return {};
    }

    std::int64_t processId() override { return ::getpid(); }

    bool processRunning(std::int64_t processId) override
    {
        // Signal 0 only checks that the process exists. EPERM means it exists under another user,
        // so it counts as running. A pid of 0 or less is ruled out because kill would then address
        // a process group.
        return processId > 0 && (::kill(pid_t(processId), 0) == 0 || errno == EPERM);
    }
};

}  // namespace

FileError systemError(int code)
{
    // For example, create on a taken path fails with EEXIST and yields Exists. Any errno other
    // than ENOENT or EEXIST yields Other, with the standard message text.
    const Fault fault = code == ENOENT ? Fault::Missing : code == EEXIST ? Fault::Exists : Fault::Other;
    return {fault, code, std::generic_category().message(code)};
}

FileSystem& systemFileSystem()
{
    // Built once, on the first call, and shared from then on.
    static PosixFileSystem system;
    return system;
}

}  // namespace lumicor::files

#endif
