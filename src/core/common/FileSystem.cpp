#include "core/common/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace lumicor {
namespace {

std::atomic<FileSystem*> replaced{nullptr};

}  // namespace

int FileSystem::open(const QByteArray& path, int flags, mode_t mode)
{
    return ::open(path.constData(), flags, mode);
}

ssize_t FileSystem::read(int fd, void* buffer, size_t size)
{
    return ::read(fd, buffer, size);
}

ssize_t FileSystem::write(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size);
}

int FileSystem::sync(int fd)
{
    return ::fsync(fd);
}

int FileSystem::close(int fd)
{
    return ::close(fd);
}

int FileSystem::rename(const QByteArray& from, const QByteArray& to)
{
    return ::rename(from.constData(), to.constData());
}

int FileSystem::link(const QByteArray& existing, const QByteArray& newPath)
{
    return ::linkat(AT_FDCWD, existing.constData(), AT_FDCWD, newPath.constData(), 0);
}

int FileSystem::unlink(const QByteArray& path)
{
    return ::unlink(path.constData());
}

int FileSystem::makeFolder(const QByteArray& path)
{
    return ::mkdir(path.constData(), 0777);
}

int FileSystem::stat(const QByteArray& path, struct stat* info)
{
    return ::stat(path.constData(), info);
}

int FileSystem::lstat(const QByteArray& path, struct stat* info)
{
    return ::lstat(path.constData(), info);
}

int FileSystem::fstat(int fd, struct stat* info)
{
    return ::fstat(fd, info);
}

int FileSystem::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int FileSystem::fchown(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group);
}

bool FileSystem::processRunning(qint64 processId)
{
    return processId > 0 && (::kill(pid_t(processId), 0) == 0 || errno == EPERM);
}

FileSystem& fileSystem()
{
    static FileSystem system;
    FileSystem* installed = replaced.load();
    return installed ? *installed : system;
}

void installFileSystem(FileSystem* replacement)
{
    replaced.store(replacement);
}

}  // namespace lumicor
