#include "core/profinet/catalogue/CatalogScan.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace lumicor::profinet {
namespace {

#ifdef Q_OS_WIN
// Hidden, system, archive, normal, sparse, not content-indexed and unpinned: an entry with any
// other attribute (folder, read-only, temporary, compressed, encrypted, offline, link) is not taken.
constexpr DWORD takenAttributes = 0x1022A6;

bool isTakenFile(const QString& path)
{
    const DWORD attributes =
        GetFileAttributesW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & ~takenAttributes) == 0;
}
#else
// Without file attributes a file counts as read-only when its owner may not write it; links
// are judged as themselves, like reparse points on Windows.
bool isTakenFile(const QString& path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) != 0;
}
#endif

bool scanOrder(const QString& left, const QString& right)
{
    const int folded = QString::compare(left, right, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : left < right;
}

}  // namespace

bool isCatalogFileName(const QString& fileName)
{
    return fileName.startsWith(QLatin1String("GSDML"), Qt::CaseInsensitive)
           && fileName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
           && fileName.size() >= int(sizeof("GSDML.xml") - 1);
}

QStringList scanCatalogFolder(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    const QDir directory(folder);
    QStringList names;
    const QStringList entries =
        directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : entries) {
        if (isCatalogFileName(name) && isTakenFile(directory.filePath(name)))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), scanOrder);
    return names;
}

}  // namespace lumicor::profinet
