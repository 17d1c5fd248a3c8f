#include "core/profinet/catalogue/CatalogScan.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumicor::profinet {
namespace {

bool scanOrder(const QString& left, const QString& right)
{
    const int folded = QString::compare(left, right, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : left < right;
}

// Why a file is not taken, as catalogue entries; a field takes the system's reason.
constexpr int cannotRead = 2223;
constexpr int cannotReadBecause = 2224;
constexpr int notRegular = 2225;
constexpr int isFolder = 2226;
constexpr int isLink = 2227;
constexpr int readOnly = 2228;
constexpr int nameNotUtf8 = 2229;

#ifdef Q_OS_WIN
// Hidden, system, archive, normal, sparse, not content-indexed and unpinned: an entry with any
// other attribute (folder, read-only, temporary, compressed, encrypted, offline, link) is not taken.
constexpr DWORD takenAttributes = 0x1022A6;

void scanEntries(const QString& folder, CatalogScan& scan)
{
    const QDir directory(folder);
    if (!directory.exists())
        return;
    const QStringList entries =
        directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : entries) {
        if (!isCatalogFileName(name))
            continue;
        const DWORD attributes = GetFileAttributesW(
            reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(directory.filePath(name)).utf16()));
        if (attributes == INVALID_FILE_ATTRIBUTES)
            scan.problems.push_back({name, {}, cannotRead});
        else if ((attributes & ~takenAttributes) == 0)
            scan.fileNames.append(name);
        else if (attributes & FILE_ATTRIBUTE_READONLY)
            scan.problems.push_back({name, {}, readOnly});
        else
            scan.problems.push_back({name, {}, notRegular});
    }
}
#else
// Why an entry is not taken (a problem without its file name); entry 0 when it is taken. Without
// file attributes a file counts as read-only when its owner may not write it; links are judged
// as themselves, like reparse points on Windows.
CatalogProblem entryRefusal(const QByteArray& path)
{
    struct stat status {};
    if (lstat(path.constData(), &status) != 0)
        return {{}, qt_error_string(errno), cannotReadBecause};
    if (S_ISDIR(status.st_mode))
        return {{}, {}, isFolder};
    if (S_ISLNK(status.st_mode))
        return {{}, {}, isLink};
    if (!S_ISREG(status.st_mode))
        return {{}, {}, notRegular};
    if (access(path.constData(), R_OK) != 0)
        return {{}, qt_error_string(errno), cannotReadBecause};
    if ((status.st_mode & S_IWUSR) == 0)
        return {{}, {}, readOnly};
    return {};
}

void scanEntries(const QString& folder, CatalogScan& scan)
{
    const QByteArray encodedFolder = QFile::encodeName(folder);
    DIR* directory = opendir(encodedFolder.constData());
    if (!directory) {
        if (errno != ENOENT)
            scan.folderError = QStringLiteral("the folder %1 cannot be read: %2").arg(folder, qt_error_string(errno));
        return;
    }
    while (const dirent* entry = readdir(directory)) {
        const QByteArray raw(entry->d_name);
        const QString name = QString::fromUtf8(raw);
        if (!isCatalogFileName(name))
            continue;
        if (name.toUtf8() != raw) {
            scan.problems.push_back({escapedFileName(raw), {}, nameNotUtf8});
            continue;
        }
        CatalogProblem refusal = entryRefusal(encodedFolder + '/' + raw);
        if (refusal.entry == 0) {
            scan.fileNames.append(name);
        } else {
            refusal.fileName = name;
            scan.problems.push_back(refusal);
        }
    }
    closedir(directory);
}
#endif

}  // namespace

bool isCatalogFileName(const QString& fileName)
{
    return fileName.startsWith(QLatin1String("GSDML"), Qt::CaseInsensitive)
           && fileName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
           && fileName.size() >= int(sizeof("GSDML.xml") - 1);
}

CatalogScan scanCatalogFolder(const QString& folder)
{
    CatalogScan scan;
    if (folder.isEmpty())
        return scan;
    scanEntries(folder, scan);
    std::sort(scan.fileNames.begin(), scan.fileNames.end(), scanOrder);
    std::sort(scan.problems.begin(), scan.problems.end(),
              [](const CatalogProblem& left, const CatalogProblem& right) {
                  return scanOrder(left.fileName, right.fileName);
              });
    return scan;
}

QString escapedFileName(const QByteArray& name)
{
    QString shown;
    for (qsizetype index = 0; index < name.size();) {
        const uchar lead = uchar(name[index]);
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        const QByteArray piece = name.mid(index, std::max<qsizetype>(length, 1));
        const QString decoded = QString::fromUtf8(piece);
        const bool valid = length > 0 && piece.size() == length && decoded.toUtf8() == piece;
        if (valid && (lead >= 0x20 && lead != 0x7F)) {
            shown += decoded;
            index += length;
        } else {
            shown += QStringLiteral("\\x") + QStringLiteral("%1").arg(lead, 2, 16, QLatin1Char('0')).toUpper();
            ++index;
        }
    }
    return shown;
}

}  // namespace lumicor::profinet
