#include "core/tables/ProjectXmlFile.h"

#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"

#include <QFileInfo>

namespace lumicor {

bool ProjectXmlFile::open(const QString& path, pugi::xml_document& document)
{
    path_ = path;
    reason_.clear();
    document.reset();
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
        if (!error.isEmpty())
            markUnreadable(error);
    }
    return !unreadable();
}

void ProjectXmlFile::markUnreadable(const QString& reason)
{
    reason_ = reason.isEmpty() ? QStringLiteral("unknown reason") : reason;
}

QString ProjectXmlFile::problemMessage() const
{
    if (!unreadable())
        return {};
    const QString name = QFileInfo(path_).fileName();
    return QStringLiteral("The file %1 cannot be read: %2.\nThe window shows what could be read. "
                          "When you save, the original file is kept as %1.bak.")
        .arg(name, reason_);
}

void ProjectXmlFile::reportProblem(MessageBoxes& boxes) const
{
    if (unreadable())
        boxes.error(problemMessage());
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
        const SaveResult kept = saveFileAtomically(path_ + QStringLiteral(".bak"), original.bytes);
        if (!kept.ok) {
            if (error)
                *error = kept.error;
            return false;
        }
    }
    if (!saveXmlFile(document, path_, error, layout))
        return false;
    reason_.clear();
    return true;
}

bool ProjectXmlFile::saveReporting(const std::function<void(pugi::xml_document&)>& write, XmlLayout layout,
                                   MessageBoxes& boxes)
{
    pugi::xml_document document;
    write(document);
    QString error;
    if (save(document, layout, &error))
        return true;
    boxes.error(saveFailedMessage(error));
    return false;
}

bool ProjectXmlFile::saveIfValid(const QString& fault, const std::function<void(pugi::xml_document&)>& write,
                                 XmlLayout layout, MessageBoxes& boxes)
{
    if (!fault.isEmpty()) {
        boxes.error(fault);
        return false;
    }
    return saveReporting(write, layout, boxes);
}

QString ProjectXmlFile::saveFailedMessage(const QString& error) const
{
    return QStringLiteral("The file %1 could not be written: %2").arg(QFileInfo(path_).fileName(), error);
}

}  // namespace lumicor
