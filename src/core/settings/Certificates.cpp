/*
 * Brings a certificate file the user chose into the project's Certificates folder. It works out
 * the target path, skips the copy when source and target are the same path, and asks before it
 * overwrites a file. Reading goes through the size-limited reader and writing through the atomic
 * saver. Any failure reaches the user as a catalogue text in an error box.
 */
#include "core/settings/Certificates.h"

#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/texts/FormatFields.h"

#include <QDir>
#include <QFileInfo>

namespace lumicor {
namespace {

constexpr int overwriteQuestion = 1305;
constexpr int copyFailedMessage = 869;

// The path is made absolute, cleaned and lower-cased, so "a/../B.pem" and "b.pem" in the same
// folder compare equal; the comparison ignores case.
QString comparablePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toLower();
}

}  // namespace

QString certificatesFolder(const QString& projectFolder)
{
    return projectFolder + QStringLiteral("/Certificates");
}

bool ensureCertificatesFolder(const QString& projectFolder)
{
    return QDir().mkpath(certificatesFolder(projectFolder));
}

std::optional<QString> importCertificate(const QString& projectFolder, const QString& chosenPath,
                                         MessageBoxes& boxes, const Catalogue& catalogue)
{
    const QFileInfo chosen(chosenPath);
    if (!chosen.isFile())
        return std::nullopt;
    const QString name = chosen.fileName();
    const QString target = certificatesFolder(projectFolder) + QLatin1Char('/') + name;
    // A file that already lies in the folder returns its name without copying or asking.
    if (comparablePath(chosenPath) == comparablePath(target))
        return name;
    if (QFileInfo::exists(target) && !boxes.confirm(catalogue.text(overwriteQuestion)))
        return std::nullopt;
    const FileRead source = readRegularFile(chosenPath, readLimit::certificate);
    // A failed read becomes a SaveResult that carries the read error, so the single check below
    // covers both the read and the save.
    const SaveResult saved = source ? saveFileAtomically(target, source.bytes) : SaveResult{false, source.error};
    const QString failure = saved.error;
    // Only the error text decides the outcome; an empty text counts as success.
    if (!failure.isEmpty()) {
        boxes.error(formatFields(catalogue.text(copyFailedMessage),
                                 {QDir::toNativeSeparators(chosenPath), QDir::toNativeSeparators(target), failure}));
        return std::nullopt;
    }
    return name;
}

}  // namespace lumicor
