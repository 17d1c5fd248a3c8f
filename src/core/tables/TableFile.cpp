/*
 * Reads the rows of a table window's project file into a RuleTable and writes them back. open
 * resets the count of rows not shown, and readRows fills the table and counts the elements past
 * its last row. confirmAndSave asks before a save that would drop those rows and clears the count
 * once the file is written. The first missing required attribute marks the file unreadable, and
 * that problem is reported ahead of the others.
 */
#include "core/tables/TableFile.h"

#include "core/texts/FormatFields.h"

#include <QFileInfo>
#include <cstring>

namespace lumicor {

int usedRowCount(const RuleTable& table, int keyColumn)
{
    int rows = 0;
    // Counting stops at the first key that is blank after trimming: keys "a", "b", " ", "c" give
    // 2, and row 4 is never written.
    while (rows < table.rowCount() && !table.cell(rows + 1, keyColumn).trimmed().isEmpty())
        ++rows;
    return rows;
}

bool TableFile::open(const QString& path, pugi::xml_document& document)
{
    notShown_ = 0;
    return xml_.open(path, document);
}

void TableFile::readRows(const pugi::xml_node& list, const char* rowName, RuleTable& table,
                         const std::vector<RowAttribute>& attributes)
{
    // Only matching row elements are counted, so comments and other elements take no table row.
    int row = 0;
    for (pugi::xml_node element = list.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element || (rowName && std::strcmp(element.name(), rowName) != 0))
            continue;
        // Elements past the table's last row are counted but not read, so a later save can ask
        // before dropping them.
        if (++row > table.rowCount()) {
            ++notShown_;
            continue;
        }
        // The row starts from its current texts, so cells that no attribute names keep them.
        QStringList texts = table.rowTexts(row);
        const char* missing = readRowAttributes(element, attributes, texts);
        // Only the first missing attribute in the file is recorded; later ones leave the message
        // as it is.
        if (missing && !xml_.unreadable())
            xml_.markUnreadable(QStringLiteral("row %1 of %2 has no attribute %3")
                                    .arg(row)
                                    .arg(fromUtf8(list.name()), QLatin1String(missing)));
        table.setRowTexts(row, texts);
    }
}

const char* readRowAttributes(const pugi::xml_node& element, const std::vector<RowAttribute>& attributes,
                              QStringList& texts)
{
    const char* missing = nullptr;
    for (const RowAttribute& attribute : attributes) {
        QString& cell = texts[attribute.column - 1];
        if (const pugi::xml_attribute found = element.attribute(attribute.name)) {
            // fromFile converts only an attribute that is present; missingText is used as it
            // stands.
            cell = fromUtf8(found.value());
            if (attribute.fromFile)
                cell = attribute.fromFile(cell);
        } else if (!attribute.required) {
            cell = attribute.missingText;
        } else {
            cell.clear();
            // The loop goes on after a missing attribute, so every listed cell is still set.
            if (!missing)
                missing = attribute.name;
        }
    }
    return missing;
}

QStringList TableFile::openingMessages(const Catalogue& catalogue) const
{
    QStringList messages;
    if (xml_.unreadable())
        messages << xml_.problemMessage(catalogue);
    if (notShown_ > 0)
        messages << formatFields(catalogue.text(2863),
                                 {QFileInfo(xml_.path()).fileName(), QString::number(notShown_)});
    return messages;
}

void TableFile::reportOpening(MessageBoxes& boxes, const Catalogue& catalogue) const
{
    for (const QString& message : openingMessages(catalogue))
        boxes.error(message);
}

QString TableFile::dropRowsQuestion(const Catalogue& catalogue) const
{
    return formatFields(catalogue.text(2864), {QString::number(notShown_), QFileInfo(xml_.path()).fileName()});
}

QString TableFile::checkMessage(const QString& validationMessage, const Catalogue& catalogue) const
{
    // This order decides which single message the project check shows.
    if (xml_.unreadable())
        return xml_.problemMessage(catalogue);
    if (!validationMessage.isEmpty())
        return validationMessage;
    const QStringList opening = openingMessages(catalogue);
    return opening.isEmpty() ? QString() : opening.first();
}

bool TableFile::confirmAndSave(const QString& validationMessage,
                               const std::function<void(pugi::xml_document&)>& build, MessageBoxes& boxes,
                               const Catalogue& catalogue, XmlLayout layout)
{
    if (!validationMessage.isEmpty()) {
        boxes.error(validationMessage);
        return false;
    }
    // Declining leaves the file and the rows not shown as they were.
    if (notShown_ > 0 && !boxes.confirm(dropRowsQuestion(catalogue)))
        return false;
    pugi::xml_document document;
    build(document);
    QString error;
    if (!xml_.save(document, layout, &error)) {
        boxes.error(xml_.saveFailedMessage(error, catalogue));
        return false;
    }
    // The written file no longer holds the rows that were not shown, so the count is cleared.
    notShown_ = 0;
    return true;
}

pugi::xml_node startTableDocument(pugi::xml_document& document, const char* rootName)
{
    document.reset();
    pugi::xml_node root = document.append_child(rootName);
    document.append_child(pugi::node_comment).set_value("SW_VERSION = 1.000");
    return root;
}

void writeRows(pugi::xml_node list, const RuleTable& table, const std::vector<RowAttribute>& attributes,
               int keyColumn)
{
    // The same key rule as usedRowCount applies here, so rows after a blank key are not saved.
    const int rows = usedRowCount(table, keyColumn);
    for (int row = 1; row <= rows; ++row) {
        pugi::xml_node element = list.append_child("row");
        for (const RowAttribute& attribute : attributes) {
            const QString& cell = table.cell(row, attribute.column);
            const QString text = attribute.toFile ? attribute.toFile(cell) : cell;
            element.append_attribute(attribute.name).set_value(toUtf8(text).c_str());
        }
    }
}

}  // namespace lumicor
