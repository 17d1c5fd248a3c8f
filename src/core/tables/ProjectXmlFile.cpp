/*
 * Tracks a table window's project file from opening to saving. open and read record the path and
 * whether the file failed to load or a reader rejected it, and that flag decides both the message
 * shown to the user and whether save first copies the original to ".bak". A successful save clears
 * the flag. Save writes to the path the last open recorded.
 */
#include "core/tables/ProjectXmlFile.h"

#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/texts/FormatFields.h"

#include <QFileInfo>

namespace lumicor {

bool ProjectXmlFile::open(const QString& path, pugi::xml_document& document)
{
    path_ = path;
    unreadable_ = false;
    reason_.clear();
    document.reset();
    // A missing file returns false without being marked unreadable, so a later save makes no
    // backup.
    if (!QFileInfo::exists(path))
        return false;
    const XmlLoadResult loaded = loadXmlFile(path, document);
    if (!loaded.ok) {
        document.reset();
        markUnreadable(loaded.error);
    }
    return loaded.ok;
}

bool ProjectXmlFile::read(const QString& path, const std::function<QString(const pugi::xml_document&)>& reader)
{
    pugi::xml_document document;
    if (open(path, document)) {
        const QString error = reader(document);
        // An empty reason means the reader found no broken rule.
        if (!error.isEmpty())
            markUnreadable(error);
    }
    return !unreadable();
}

void ProjectXmlFile::markUnreadable(const QString& reason)
{
    unreadable_ = true;
    reason_ = reason;
}

QString ProjectXmlFile::problemMessage(const Catalogue& catalogue) const
{
    if (!unreadable())
        return {};
    const QString name = QFileInfo(path_).fileName();
    // An empty reason falls back to the catalogue's generic one.
    const QString reason = reason_.isEmpty() ? catalogue.text(2861) : reason_;
    return formatFields(catalogue.text(2859), {name, reason}) + QLatin1Char('\n')
        + formatFields(catalogue.text(2860), {name});
}

void ProjectXmlFile::reportProblem(MessageBoxes& boxes, const Catalogue& catalogue) const
{
    if (unreadable())
        boxes.error(problemMessage(catalogue));
}

bool ProjectXmlFile::save(const pugi::xml_document& document, XmlLayout layout, QString* error)
{
    if (unreadable() && QFileInfo::exists(path_)) {
        const FileRead original = readFileInside(path_, QFileInfo(path_).absolutePath(), readLimit::projectXml);
        if (!original) {
            if (error)
                *error = original.error;
            return false;
        }
        // The original bytes go unchanged to "<path>.bak"; either failure returns before the
        // project file itself is written.
        const SaveResult kept = saveFileAtomically(path_ + QStringLiteral(".bak"), original.bytes);
        if (!kept.ok) {
            if (error)
                *error = kept.error;
            return false;
        }
    }
    if (!saveXmlFile(document, path_, error, layout))
        return false;
    // Cleared only after a successful write, so after a failed save the next try backs up again.
    unreadable_ = false;
    reason_.clear();
    return true;
}

bool ProjectXmlFile::saveReporting(const std::function<void(pugi::xml_document&)>& write, XmlLayout layout,
                                   MessageBoxes& boxes, const Catalogue& catalogue)
{
    pugi::xml_document document;
    write(document);
    QString error;
    if (save(document, layout, &error))
        return true;
    boxes.error(saveFailedMessage(error, catalogue));
    return false;
}

bool ProjectXmlFile::saveIfValid(const QString& fault, const std::function<void(pugi::xml_document&)>& write,
                                 XmlLayout layout, MessageBoxes& boxes, const Catalogue& catalogue)
{
    // A validation fault returns before write is called, so nothing is built or saved.
    if (!fault.isEmpty()) {
        boxes.error(fault);
        return false;
    }
    return saveReporting(write, layout, boxes, catalogue);
}

QString ProjectXmlFile::saveFailedMessage(const QString& error, const Catalogue& catalogue) const
{
    return formatFields(catalogue.text(2862), {QFileInfo(path_).fileName(), error});
}

}  // namespace lumicor
