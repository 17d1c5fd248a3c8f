#include "core/common/FileRead.h"

#include "core/common/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumicor {
namespace {

FileRead missing()
{
    return {FileRead::Status::Missing, {}, QStringLiteral("the file does not exist")};
}

FileRead refused(const QString& reason)
{
    return {FileRead::Status::Refused, {}, reason};
}

FileRead refusedByType(mode_t mode)
{
    if (S_ISDIR(mode))
        return refused(QStringLiteral("it is a folder, not a file"));
    if (S_ISFIFO(mode))
        return refused(QStringLiteral("it is a FIFO (named pipe), not a regular file"));
    if (S_ISSOCK(mode))
        return refused(QStringLiteral("it is a socket, not a regular file"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return refused(QStringLiteral("it is a device, not a regular file"));
    return refused(QStringLiteral("it is not a regular file"));
}

FileRead tooLarge(qint64 maxBytes)
{
    return refused(QStringLiteral("it is larger than %1 bytes, more than such a file ever holds").arg(maxBytes));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            fileSystem().close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads to the end, but never more than maxBytes + 1 bytes, so a file that grows while it is
// read is noticed without reading all of it.
FileRead readToEnd(int fd, qint64 expectedSize, qint64 maxBytes)
{
    QByteArray bytes(qsizetype(std::min(expectedSize, maxBytes) + 1), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maxBytes)
                return tooLarge(maxBytes);
            bytes.resize(qsizetype(std::min(total * 2, maxBytes + 1)));
        }
        const ssize_t got = fileSystem().read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refused(qt_error_string(errno));
        if (got == 0)
            break;
        total += got;
    }
    bytes.truncate(qsizetype(total));
    return {FileRead::Status::Read, bytes, {}};
}

}  // namespace

FileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    FileSystem& files = fileSystem();
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a device can have effects of its own.
    struct stat info {};
    if (files.stat(name, &info) != 0)
        return errno == ENOENT ? missing() : refused(qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return refusedByType(info.st_mode);
    const FileDescriptor file(files.open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return errno == ENOENT ? missing() : refused(qt_error_string(errno));
    // It may have been replaced in between: what counts is what was opened.
    if (files.fstat(file.get(), &info) != 0)
        return refused(qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return refusedByType(info.st_mode);
    if (info.st_size > maxBytes)
        return tooLarge(maxBytes);
    return readToEnd(file.get(), info.st_size, maxBytes);
}

FileRead readFileInside(const QString& path, const QString& folder, qint64 maxBytes)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return QFileInfo::exists(path) ? refused(QStringLiteral("its real path cannot be determined")) : missing();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const bool inside = !realFolder.isEmpty()
                        && (realFolder == QDir::rootPath() || real.startsWith(realFolder + QLatin1Char('/')));
    if (!inside) {
        return refused(QStringLiteral("it leads to %1, outside the folder %2")
                           .arg(QDir::toNativeSeparators(real), QDir::toNativeSeparators(folder)));
    }
    return readRegularFile(real, maxBytes);
}

}  // namespace lumicor
