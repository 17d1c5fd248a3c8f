#pragma once

#include "core/common/FileSystem.h"

#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
#include <vector>

namespace lumicor::testing {

// The system's file calls, of which one fails as the system would report it: the file layer's
// own check of each result is what a test sees. Installed while it lives.
class FailingFileSystem : public FileSystem {
public:
    enum class Call { Create, Write, Sync, Close, Link, Rename, Read };

    FailingFileSystem() { installFileSystem(this); }
    ~FailingFileSystem() override { installFileSystem(nullptr); }
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;

    // The next such call on a file whose path holds fileName (any file when empty) fails with
    // errorNumber; the calls after it succeed again.
    void failNext(Call call, int errorNumber, const QString& fileName = {})
    {
        armed_ = Armed{call, errorNumber, fileName.toUtf8()};
    }
    bool fired() const { return !armed_; }
    // Every file opened, and every file created, in order.
    std::vector<QByteArray> opened;
    std::vector<QByteArray> created;

    int open(const QByteArray& path, int flags, mode_t mode) override
    {
        if ((flags & O_CREAT) && fails(Call::Create, path))
            return -1;
        const int fd = FileSystem::open(path, flags, mode);
        opened.push_back(path);
        if (fd >= 0)
            paths_[fd] = path;
        if (fd >= 0 && (flags & O_CREAT))
            created.push_back(path);
        return fd;
    }
    ssize_t read(int fd, void* buffer, size_t size) override
    {
        return fails(Call::Read, paths_[fd]) ? -1 : FileSystem::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* data, size_t size) override
    {
        return fails(Call::Write, paths_[fd]) ? -1 : FileSystem::write(fd, data, size);
    }
    // Flush and close run for real; only their result is replaced, so nothing leaks.
    int sync(int fd) override
    {
        const int result = FileSystem::sync(fd);
        return fails(Call::Sync, paths_[fd]) ? -1 : result;
    }
    int close(int fd) override
    {
        const QByteArray path = paths_[fd];
        paths_.erase(fd);
        const int result = FileSystem::close(fd);
        return fails(Call::Close, path) ? -1 : result;
    }
    int link(const QByteArray& existing, const QByteArray& newPath) override
    {
        return fails(Call::Link, existing) ? -1 : FileSystem::link(existing, newPath);
    }
    int rename(const QByteArray& from, const QByteArray& to) override
    {
        return fails(Call::Rename, to) ? -1 : FileSystem::rename(from, to);
    }

private:
    struct Armed {
        Call call;
        int errorNumber;
        QByteArray fileName;
    };

    bool fails(Call call, const QByteArray& path)
    {
        if (!armed_ || armed_->call != call || !path.contains(armed_->fileName))
            return false;
        errno = armed_->errorNumber;
        armed_.reset();
        return true;
    }

    std::optional<Armed> armed_;
    std::map<int, QByteArray> paths_;
};

}  // namespace lumicor::testing
