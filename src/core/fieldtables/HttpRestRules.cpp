/*
 * Holds the HTTP/REST server's rule table. A static column record gives each column its title,
 * width, kind and XML attribute. load resets every row to enabled and then fills the table from
 * the file; firstFault checks the enabled rows in order and returns the first fault; buildDocument
 * writes the rows back under an HTTP_REST_Server root.
 */
#include "core/fieldtables/HttpRestRules.h"

#include "core/tables/RowGap.h"

namespace lumicor {
namespace {

// A fault whose text names the row in its "%d".
TableFault rowFault(int row, int column, int entry)
{
    return {.row = row, .column = column, .entry = entry, .rowValue = 0};
}

}  // namespace

const TableRecord& HttpRestRules::record()
{
    // Built once on first call and then shared. The entries follow the Column enum's order,
    // because the table's columns are numbered from 1 in this order.
    static const TableRecord record{2514, {
        // The device serves a rule whose Enable is "Y" exactly; a row without one it leaves out.
        {.title = 2515, .hint = 2520, .kind = ColumnKind::CheckBox, .width = 50, .attribute = "Enable", .missing = "N"},
        // Checked trimmed, so saved trimmed: the device matches the endpoint as it is written.
        {.title = 2516, .hint = 2521, .width = 300, .attribute = "Endpoint",
         .toFile = [](const QString& cell) { return cell.trimmed(); }},
        {.title = 2517, .hint = 2522, .kind = ColumnKind::FixedList, .width = 80, .choices = {"GET", "POST"},
         .attribute = "Method"},
        {.title = 2518, .hint = 2523, .width = 450, .takesLineBreaks = true, .attribute = "Template"},
        {.title = 2519, .hint = 2524, .width = 200, .attribute = "Mnemonic"},
    }};
    return record;
}

// Compares UTF-16 code units, so any non-ASCII character fails, accented letters included, and so
// does a space; an empty endpoint passes.
bool endpointCharactersValid(const QString& endpoint)
{
    static const QString others = QStringLiteral("!$%&'()*+,-./:;=@_~");
    for (const QChar ch : endpoint) {
        const char16_t code = ch.unicode();
        const bool letterOrDigit = (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z')
            || (code >= u'0' && code <= u'9');
        if (!letterOrDigit && !others.contains(ch))
            return false;
    }
    return true;
}

HttpRestRules::HttpRestRules() : table(record().tableColumns(), Rows) {}

void HttpRestRules::load(const QString& path)
{
    // Every row is set enabled before the file is read. Rows the file does not fill stay enabled,
    // and so does the whole table when the file cannot be opened.
    table.numberRows();
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setCell(row, Enable, QStringLiteral("Y"));
    pugi::xml_document document;
    if (file.open(path, document))
        file.readRows(rootElement(document), nullptr, table, record().attributes());
}

TableFault HttpRestRules::firstFault() const
{
    if (TableFault gap = rowGapFault(table, record(), Endpoint); gap.failed())
        return gap;
    const int rows = usedRowCount(table, Endpoint);
    for (int row = 1; row <= rows; ++row) {
        if (table.cell(row, Enable).trimmed() != QLatin1String("Y"))
            continue;
        const QString endpoint = table.cell(row, Endpoint).trimmed();
        // The cell is trimmed first, so leading blanks fail no check, matching the trimmed value
        // the column saves. A leading backslash gets its own fault before the general character
        // check, which would also refuse it.
        if (endpoint.startsWith(QLatin1Char('\\')))
            return rowFault(row, Endpoint, 2526);
        if (!endpointCharactersValid(endpoint))
            return rowFault(row, Endpoint, 2527);
        if (table.cell(row, Method).trimmed().isEmpty())
            return rowFault(row, Method, 2528);
    }
    return {};
}

void HttpRestRules::buildDocument(pugi::xml_document& document) const
{
    writeRows(startTableDocument(document, "HTTP_REST_Server"), table, record().attributes(), Endpoint);
}

}  // namespace lumicor
