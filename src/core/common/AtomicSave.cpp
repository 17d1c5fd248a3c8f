#include "core/common/AtomicSave.h"

#include "core/common/FileRead.h"
#include "core/common/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lumicor {
namespace {

const QString temporaryMarker = QStringLiteral(".lumicor-tmp-");

// The writer's process number when name is one of the save's temporary files
// ("[.]<name>.lumicor-tmp-<process>-<random>", the visible form from older versions too); else 0.
qint64 temporaryWriter(const QString& name)
{
    const qsizetype marker = name.lastIndexOf(temporaryMarker);
    if (marker < 0)
        return 0;
    const QStringList parts = name.mid(marker + temporaryMarker.size()).split(QLatin1Char('-'));
    bool numbered = false;
    bool random = false;
    const qint64 writer = parts.value(0).toLongLong(&numbered);
    parts.value(1).toULongLong(&random, 16);
    return parts.size() == 2 && numbered && random ? writer : 0;
}

// A save that was killed leaves its temporary file; the process number in the name tells whether
// its writer may still be at work.
void removeStaleTemporaries(const QString& folder)
{
    FileSystem& files = fileSystem();
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const qint64 writer = temporaryWriter(entry);
        if (writer > 0 && writer != ::getpid() && !files.processRunning(writer))
            files.unlink(QFile::encodeName(dir.filePath(entry)));
    }
}

// One file of a save on its way to the target.
struct Pending {
    QString path;          // as the caller gave it
    QString folder;
    QString name;
    QByteArray target;
    QByteArray temporary;  // the new content, once written
    QByteArray backup;     // a second name of the old file while a set is renamed
    bool existed = false;  // a file was at the target before the save
    bool replaced = false;

    // A fresh hidden name beside the target; the name part is cut so the whole stays within the
    // longest name a folder entry may have.
    QByteArray freshName() const
    {
        return QFile::encodeName(QDir(folder).filePath(
            QLatin1Char('.') + name.left(64) + temporaryMarker + QString::number(::getpid()) + QLatin1Char('-')
            + QString::number(QRandomGenerator::global()->generate(), 16)));
    }
};

FilesSaveResult failure(const QString& path, int errorNumber)
{
    return {false, qt_error_string(errorNumber), path};
}

bool writeAll(int fd, const QByteArray& data)
{
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = fileSystem().write(fd, next, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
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

// The new file keeps the owner, group and permissions of the regular file it replaces. Only
// root may give a file to another user; others may still keep its group.
void keepOwnerAndPermissions(int fd, const QByteArray& target)
{
    FileSystem& files = fileSystem();
    struct stat old {};
    if (files.lstat(target, &old) != 0 || !S_ISREG(old.st_mode))
        return;
    if (files.fchown(fd, old.st_uid, old.st_gid) != 0)
        files.fchown(fd, uid_t(-1), old.st_gid);
    // After the owner: a change of owner clears the set-id bits.
    files.fchmod(fd, old.st_mode & 07777);
}

// Writes the data to a new temporary file and flushes it to the disk. False with errno set when
// any step fails; then no temporary file remains.
bool writeTemporary(Pending& file, const QByteArray& data)
{
    FileSystem& files = fileSystem();
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        file.temporary = file.freshName();
        fd = files.open(file.temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        file.temporary.clear();
        return false;
    }
    keepOwnerAndPermissions(fd, file.target);
    int errorNumber = writeAll(fd, data) && files.sync(fd) == 0 ? 0 : errno;
    if (files.close(fd) != 0 && errorNumber == 0)
        errorNumber = errno;
    if (errorNumber == 0)
        return true;
    files.unlink(file.temporary);
    file.temporary.clear();
    errno = errorNumber;
    return false;
}

// Gives the old file a second name, so it can come back when a later rename of the set fails.
// On a file system without hard links there is none; the set is then renamed without it.
bool keepBackup(Pending& file)
{
    FileSystem& files = fileSystem();
    struct stat old {};
    if (files.lstat(file.target, &old) != 0)
        return errno == ENOENT;
    file.existed = true;
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.backup = file.freshName();
        if (files.link(file.target, file.backup) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    file.backup.clear();
    return errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == ENOSYS;
}

// Puts back what the targets held before the save and removes the names the save made. An old
// file that cannot be put back keeps its second name rather than being lost.
void undo(std::vector<Pending>& pending)
{
    FileSystem& files = fileSystem();
    for (const Pending& file : pending) {
        if (file.replaced && !file.backup.isEmpty())
            files.rename(file.backup, file.target);
        else if (file.replaced && !file.existed)
            files.unlink(file.target);
        if (!file.replaced && !file.temporary.isEmpty())
            files.unlink(file.temporary);
        if (!file.replaced && !file.backup.isEmpty())
            files.unlink(file.backup);
    }
}

// Makes the renames themselves durable. Some file systems cannot sync a folder; the files' own
// content is already on the disk then, so this is not a failure of the save.
void syncFolder(const QString& folder)
{
    FileSystem& files = fileSystem();
    const int fd = files.open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        files.sync(fd);
        files.close(fd);
    }
}

}  // namespace

SaveResult saveFileAtomically(const QString& path, const QByteArray& data)
{
    const FilesSaveResult saved = saveFilesAtomically({{path, data}});
    return {saved.ok, saved.error};
}

FilesSaveResult saveFilesAtomically(const std::vector<FileToSave>& files)
{
    std::vector<Pending> pending;
    QSet<QString> folders;
    for (const FileToSave& file : files) {
        const QFileInfo target(file.path);
        pending.push_back({file.path, target.absolutePath(), target.fileName(),
                           QFile::encodeName(target.absoluteFilePath()), {}, {}, false, false});
        if (!folders.contains(target.absolutePath())) {
            folders.insert(target.absolutePath());
            removeStaleTemporaries(target.absolutePath());
        }
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!writeTemporary(pending[i], files[i].data)) {
            const int errorNumber = errno;
            undo(pending);
            return failure(pending[i].path, errorNumber);
        }
    }
    // One file is replaced by one rename; a set needs the old files' second names first.
    for (Pending& file : pending) {
        if (pending.size() > 1 && !keepBackup(file)) {
            const int errorNumber = errno;
            undo(pending);
            return failure(file.path, errorNumber);
        }
    }
    for (Pending& file : pending) {
        if (fileSystem().rename(file.temporary, file.target) != 0) {
            const int errorNumber = errno;
            undo(pending);
            return failure(file.path, errorNumber);
        }
        file.replaced = true;
    }
    for (Pending& file : pending) {
        if (!file.backup.isEmpty())
            fileSystem().unlink(file.backup);
    }
    for (const QString& folder : folders)
        syncFolder(folder);
    return {true, {}, {}};
}

SaveResult copyFileAtomically(const QString& source, const QString& target, qint64 maxBytes)
{
    const FileRead read = readRegularFile(source, maxBytes);
    if (!read)
        return {false, read.error};
    return saveFileAtomically(target, read.bytes);
}

}  // namespace lumicor
