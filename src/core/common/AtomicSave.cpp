#include "core/common/AtomicSave.h"

#include "core/common/FileRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumicor {
namespace {

const QString temporaryMarker = QStringLiteral(".lumicor-tmp-");

struct InjectedFailure {
    SaveStep step;
    int errorNumber;
};
std::optional<InjectedFailure> injected;

// True (with errno set) when the test seam makes this step fail.
bool injectedFailure(SaveStep step)
{
    if (!injected || injected->step != step)
        return false;
    errno = injected->errorNumber;
    injected.reset();
    return true;
}

SaveResult failure(int errorNumber)
{
    return {false, qt_error_string(errorNumber)};
}

bool processIsRunning(qint64 processId)
{
    return processId > 0 && (::kill(pid_t(processId), 0) == 0 || errno == EPERM);
}

// A save that was killed leaves "<name>.lumicor-tmp-<process>-<random>"; the process number
// tells whether its writer may still be at work.
void removeStaleTemporaries(const QString& folder, const QString& name)
{
    const QString prefix = name + temporaryMarker;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!entry.startsWith(prefix))
            continue;
        bool numbered = false;
        const qint64 writer = entry.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&numbered);
        if (numbered && writer != ::getpid() && !processIsRunning(writer))
            ::unlink(QFile::encodeName(dir.filePath(entry)).constData());
    }
}

int createTemporary(const QString& folder, const QString& name, QByteArray& temporaryPath)
{
    const QString stem = QDir(folder).filePath(name + temporaryMarker + QString::number(::getpid()) + QLatin1Char('-'));
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporaryPath = QFile::encodeName(stem + QString::number(QRandomGenerator::global()->generate(), 16));
        if (injectedFailure(SaveStep::Create))
            return -1;
        const int fd = ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray& data)
{
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        if (injectedFailure(SaveStep::Write))
            return false;
        const ssize_t written = ::write(fd, next, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// The new file keeps the permissions of the regular file it replaces.
void keepPermissions(int fd, const QByteArray& target)
{
    struct stat old {};
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the file's own
// content is already on the disk then, so this is not a failure of the save.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void failNextSaveAt(SaveStep step, int errorNumber)
{
    injected = InjectedFailure{step, errorNumber};
}

SaveResult saveFileAtomically(const QString& path, const QByteArray& data)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    const QString name = target.fileName();
    const QByteArray targetPath = QFile::encodeName(target.absoluteFilePath());
    removeStaleTemporaries(folder, name);

    QByteArray temporaryPath;
    const int fd = createTemporary(folder, name, temporaryPath);
    if (fd < 0)
        return failure(errno);
    keepPermissions(fd, targetPath);
    const bool written = writeAll(fd, data) && !injectedFailure(SaveStep::Sync) && ::fsync(fd) == 0;
    int errorNumber = written ? 0 : errno;
    const int closed = ::close(fd);
    if (written && (injectedFailure(SaveStep::Close) || closed != 0))
        errorNumber = errno;
    if (errorNumber == 0 && (injectedFailure(SaveStep::Rename) || ::rename(temporaryPath.constData(), targetPath.constData()) != 0))
        errorNumber = errno;
    if (errorNumber != 0) {
        ::unlink(temporaryPath.constData());
        return failure(errorNumber);
    }
    syncFolder(folder);
    return {true, {}};
}

SaveResult copyFileAtomically(const QString& source, const QString& target, qint64 maxBytes)
{
    const FileRead read = readRegularFile(source, maxBytes);
    if (!read)
        return {false, read.error};
    return saveFileAtomically(target, read.bytes);
}

}  // namespace lumicor
