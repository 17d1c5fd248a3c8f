#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>
#include <sys/types.h>

namespace lumicor {

// The system calls through which the save and read routines (AtomicSave, FileRead, OutputFolder)
// reach the files, and nothing else does: one small place for another platform's version, and a
// seam where tests make any one call fail (tests/support/FailingFileSystem.h). Paths are in the
// system's encoding (QFile::encodeName). Each call returns what the system call returns and sets
// errno the same way.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int open(const QByteArray& path, int flags, mode_t mode = 0);
    virtual ssize_t read(int fd, void* buffer, size_t size);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const QByteArray& from, const QByteArray& to);
    // A second name for an existing file; a link at existing is linked itself, not followed.
    virtual int link(const QByteArray& existing, const QByteArray& newPath);
    virtual int unlink(const QByteArray& path);
    virtual int makeFolder(const QByteArray& path);
    virtual int stat(const QByteArray& path, struct stat* info);
    virtual int lstat(const QByteArray& path, struct stat* info);
    virtual int fstat(int fd, struct stat* info);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    // Whether a process of that number runs (a temporary file's writer may still be at work).
    virtual bool processRunning(qint64 processId);
};

// The file system in use: the system's own unless a test installed another.
FileSystem& fileSystem();
// Tests only: makes replacement the file system in use; null restores the system's own.
void installFileSystem(FileSystem* replacement);

}  // namespace lumicor
