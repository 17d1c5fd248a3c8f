#include "core/common/OutputFolder.h"

#include "core/common/FileSystem.h"

#include <QFile>
#include <cerrno>

namespace lumicor {

QString prepareOutputFolder(const QString& folder)
{
    FileSystem& files = fileSystem();
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if (files.lstat(name, &info) == 0) {
        if (S_ISLNK(info.st_mode))
            return QStringLiteral("it is a link; outputs are written only into a real folder");
        if (!S_ISDIR(info.st_mode))
            return QStringLiteral("it is a file, not a folder");
        return {};
    }
    if (errno != ENOENT || files.makeFolder(name) != 0)
        return qt_error_string(errno);
    return {};
}

PathKind pathKind(const QString& path)
{
    struct stat info {};
    if (fileSystem().lstat(QFile::encodeName(path), &info) != 0)
        return PathKind::Missing;  // or out of reach: writing there then fails with the reason
    if (S_ISREG(info.st_mode))
        return PathKind::RegularFile;
    if (S_ISDIR(info.st_mode))
        return PathKind::Folder;
    if (S_ISLNK(info.st_mode))
        return PathKind::SymbolicLink;
    if (S_ISFIFO(info.st_mode))
        return PathKind::Fifo;
    if (S_ISSOCK(info.st_mode))
        return PathKind::Socket;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return PathKind::Device;
    return PathKind::Unknown;
}

}  // namespace lumicor
