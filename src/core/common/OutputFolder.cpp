#include "core/common/OutputFolder.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace lumicor {

QString prepareOutputFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode))
            return QStringLiteral("it is a link; outputs are written only into a real folder");
        if (!S_ISDIR(info.st_mode))
            return QStringLiteral("it is a file, not a folder");
        return {};
    }
    if (errno != ENOENT || ::mkdir(name.constData(), 0777) != 0)
        return qt_error_string(errno);
    return {};
}

}  // namespace lumicor
