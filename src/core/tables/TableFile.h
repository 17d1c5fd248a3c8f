#pragma once

#include "core/common/MessageBoxes.h"
#include "core/tables/ColumnRecord.h"
#include "core/tables/ProjectXmlFile.h"

#include <QString>
#include <functional>
#include <pugixml.hpp>
#include <vector>

namespace lumicor {

// The number of rows in use: rows from 1 up to, not including, the first whose key column is
// blank. Rows after such a gap are neither checked nor saved.
int usedRowCount(const RuleTable& table, int keyColumn);

// The project file of a field-table window: the file rule of every table window (report of an
// unreadable file, the original kept as .bak) plus the rows that the file holds beyond the
// table's last row. Those are not shown; the user is told on opening, and a save that would
// drop them asks first, so rows are never lost silently.
class TableFile {
public:
    // Reads the file; false when it is missing or not well-formed. Forgets earlier rows not shown.
    bool open(const QString& path, pugi::xml_document& document);

    // Fills the table from row 1 with the elements under list (only those named rowName, or
    // every element when rowName is null), attribute by attribute. Elements beyond the table's
    // last row are counted as not shown.
    void readRows(const pugi::xml_node& list, const char* rowName, RuleTable& table,
                  const std::vector<RowAttribute>& attributes);

    int rowsNotShown() const { return notShown_; }
    const ProjectXmlFile& xml() const { return xml_; }
    // The problems found on opening, in the order shown: unreadable file, rows not shown.
    QStringList openingMessages(const Catalogue& catalogue) const;
    void reportOpening(MessageBoxes& boxes, const Catalogue& catalogue) const;
    // The question asked before a save that leaves out the rows not shown.
    QString dropRowsQuestion(const Catalogue& catalogue) const;
    // What the window would tell the user about the file (for the project check): a problem
    // found on opening first, then the OK validation, then rows not shown. Empty when none.
    QString checkMessage(const QString& validationMessage, const Catalogue& catalogue) const;

    // Reads the file with the window's reader (see ProjectXmlFile::read); for the windows whose
    // files have no rows beyond their tables.
    void read(const QString& path, const std::function<QString(const pugi::xml_document&)>& reader)
    {
        notShown_ = 0;
        xml_.read(path, reader);
    }

    // The OK of the window: shows a validation message and refuses; asks before leaving out
    // rows not shown; writes the document built by build. True when the file was written.
    bool confirmAndSave(const QString& validationMessage, const std::function<void(pugi::xml_document&)>& build,
                        MessageBoxes& boxes, const Catalogue& catalogue, XmlLayout layout = XmlLayout::Indented);

private:
    ProjectXmlFile xml_;
    int notShown_ = 0;
};

// Empties document and starts a project file: the root element, then the comment
// "SW_VERSION = 1.000" at document level. Returns the root.
pugi::xml_node startTableDocument(pugi::xml_document& document, const char* rootName);

// Reads one row element's attributes into the cells of its row (texts, by field column): an
// absent optional attribute gives its missing text, an absent required one an empty cell.
// Returns the name of the first required attribute that is absent; null when none is.
const char* readRowAttributes(const pugi::xml_node& element, const std::vector<RowAttribute>& attributes,
                              QStringList& texts);

// Appends one row element per used row (see usedRowCount), attributes in the given order,
// cell texts untrimmed.
void writeRows(pugi::xml_node list, const RuleTable& table, const std::vector<RowAttribute>& attributes,
               int keyColumn);

}  // namespace lumicor
