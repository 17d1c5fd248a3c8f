#pragma once

#include "core/common/MessageBoxes.h"
#include "core/common/Xml.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <functional>
#include <pugixml.hpp>

namespace lumicor {

// The project file of a table window. A file that cannot be read (not well-formed, or a
// reader's rule broken such as a required attribute missing) is reported when the window opens,
// naming the file and the reason; the window shows what could be read. Saving then first keeps
// the unreadable original beside it as "<file name>.bak", so nothing the user had is lost.
class ProjectXmlFile {
public:
    // Reads the file into document. True when there is a document to walk; false when the file
    // is missing (not a fault: the window starts from its defaults) or not well-formed.
    bool open(const QString& path, pugi::xml_document& document);
    // The window's reader stopped at a broken rule; reason says where and why.
    void markUnreadable(const QString& reason);
    // Opens the file and, when there is a document, reads it with the window's reader, which
    // returns the reason a rule is broken (empty when none is). False when the file is unreadable.
    bool read(const QString& path, const std::function<QString(const pugi::xml_document&)>& reader);

    bool unreadable() const { return unreadable_; }
    const QString& path() const { return path_; }
    // The text shown to the user for an unreadable file; empty when there is none.
    QString problemMessage(const Catalogue& catalogue) const;
    // Shows problemMessage() as an error when there is one.
    void reportProblem(MessageBoxes& boxes, const Catalogue& catalogue) const;

    // Keeps an unreadable original as "<file name>.bak", then writes the document through the
    // atomic save. False, with the reason in error, when either cannot be written (then the
    // original file is untouched).
    bool save(const pugi::xml_document& document, XmlLayout layout, QString* error);
    // The message for a failed save.
    QString saveFailedMessage(const QString& error, const Catalogue& catalogue) const;
    // The saving half of a window's OK: builds the document with write, saves it and shows a
    // failure through boxes. True when the file was written.
    bool saveReporting(const std::function<void(pugi::xml_document&)>& write, XmlLayout layout,
                       MessageBoxes& boxes, const Catalogue& catalogue);
    // A window's whole OK: shows the validation fault when there is one, else saves as above.
    bool saveIfValid(const QString& fault, const std::function<void(pugi::xml_document&)>& write,
                     XmlLayout layout, MessageBoxes& boxes, const Catalogue& catalogue);

private:
    QString path_;
    bool unreadable_ = false;
    QString reason_;  // empty when the reader gave none
};

}  // namespace lumicor
