/*
 * Lists the catalogue folder, keeps only entries whose names look like GSDML files, and splits
 * them into files to decode and files refused with a reason. A refusal comes from the entry's kind
 * and attributes, or from a name whose bytes do not survive a UTF-8 round trip; such names are
 * shown with escaped bytes. Both lists are sorted with the same case-folded order before they are
 * returned.
 */
#include "core/profinet/catalogue/CatalogScan.h"

#include "core/common/FileSystem.h"
#include "core/common/LayerPath.h"

#include <QDir>
#include <algorithm>

namespace lumicor::profinet {
namespace {

bool scanOrder(const QString& left, const QString& right)
{
    // Ties under case folding fall back to the exact comparison, so the order is total:
    // "gsdml-a.xml" and "GSDML-a.xml" compare equal when folded, and then the uppercase one sorts
    // first.
    const int folded = QString::compare(left, right, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : left < right;
}

// Why a file is not taken, as catalogue entries; a field takes the system's reason.
constexpr int cannotReadBecause = 2224;
constexpr int notRegular = 2225;
constexpr int isFolder = 2226;
constexpr int isLink = 2227;
constexpr int readOnly = 2228;
constexpr int nameNotUtf8 = 2229;
constexpr int specialAttributes = 2230;

// Why an entry is not taken (a problem without its file name); entry 0 when it is taken. Only an
// entry all of whose attributes are those of an ordinary file is taken: not read-only, and
// (Windows) not temporary, compressed, encrypted or offline. Links are judged as themselves.
CatalogProblem entryRefusal(const files::FolderEntry& entry)
{
    // An entry whose status could not be read is refused before its kind is looked at, with the
    // system's reason in the entry's field.
    if (entry.unreadable)
        return {{}, QString::fromStdString(entry.unreadable.reason), cannotReadBecause};
    switch (entry.status.kind) {
    case files::EntryKind::RegularFile:
        break;
    case files::EntryKind::Folder:
        return {{}, {}, isFolder};
    case files::EntryKind::Link:
        return {{}, {}, isLink};
    default:
        return {{}, {}, notRegular};
    }
    if (entry.status.readOnly)
        return {{}, {}, readOnly};
    if (entry.status.specialAttributes)
        return {{}, {}, specialAttributes};
    return {};
}

void scanEntries(const QString& folder, CatalogScan& scan)
{
    std::vector<files::FolderEntry> entries;
    // A missing folder is no problem: the scan returns empty and without a folder error.
    if (const files::FileError error = files::fileSystem().list(layerPath(folder), entries)) {
        if (error.fault != files::Fault::Missing) {
            scan.folderError = QStringLiteral("the folder %1 cannot be read: %2")
                                   .arg(QDir::toNativeSeparators(folder), QString::fromStdString(error.reason));
        }
        return;
    }
    for (const files::FolderEntry& entry : entries) {
        const QByteArray raw = QByteArray::fromStdString(entry.name);
        const QString name = QString::fromUtf8(raw);
        if (!isCatalogFileName(name))
            continue;
        // A name that changes when decoded and encoded again held bytes that are not valid UTF-8.
        // It is refused and shown escaped, since the decoded name would not match the bytes in the
        // folder.
        if (name.toUtf8() != raw) {
            scan.problems.push_back({escapedFileName(raw), {}, nameNotUtf8});
            continue;
        }
        CatalogProblem refusal = entryRefusal(entry);
        // Entry 0 marks acceptance; a refusal gets its file name only here, because entryRefusal
        // never sees the name.
        if (refusal.entry == 0) {
            scan.fileNames.append(name);
        } else {
            refusal.fileName = name;
            scan.problems.push_back(refusal);
        }
    }
}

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
    // Sorting after the scan makes the order independent of the order in which the file system
    // lists entries.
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
        // The lead byte gives the sequence length: below 0x80 one byte, from 0xC0 two, from 0xE0
        // three, from 0xF0 four. The range 0x80 to 0xBF cannot start a sequence and gives 0.
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        const QByteArray piece = name.mid(index, std::max<qsizetype>(length, 1));
        const QString decoded = QString::fromUtf8(piece);
        // A piece counts only when it is complete and survives the round trip. For example, bytes
        // C3 28 take length 2 but do not round-trip, so C3 is shown as \xC3 and 28 is then read as
        // "(".
        const bool valid = length > 0 && piece.size() == length && decoded.toUtf8() == piece;
        if (valid && (lead >= 0x20 && lead != 0x7F)) {
            shown += decoded;
            index += length;
        } else {
            shown += QStringLiteral("\\x") + QStringLiteral("%1").arg(lead, 2, 16, QLatin1Char('0')).toUpper();
            // Escaping consumes a single byte, so the byte after it is tried as a fresh lead.
            ++index;
        }
    }
    return shown;
}

}  // namespace lumicor::profinet
