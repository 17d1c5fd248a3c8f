/*
 * Decides whether a project file's table may be exchanged with a spreadsheet and builds the
 * export: an unreadable file stops both directions, while rows not shown stop only an import.
 */
#include "core/tables/TableFileExchange.h"

namespace lumicor {

QString tableFileExchangeProblem(const TableFile& file, bool importing, const Catalogue& catalogue)
{
    if (file.xml().unreadable())
        return file.xml().problemMessage(catalogue);
    // The unreadable case has already returned, so the first opening message is the one about rows
    // not shown.
    if (importing && file.rowsNotShown() > 0)
        return file.openingMessages(catalogue).first() + catalogue.text(2856);
    return {};
}

bool refuseEmptyImport(const CsvImport& imported, const CsvImportOptions& options, CsvExchange& result)
{
    if (!imported.rows.empty() || options.allowEmpty)
        return false;
    result.error = QStringLiteral("the file holds no rows; importing it would empty the table, so nothing was imported");
    result.refusedEmpty = true;
    return true;
}

CsvExchange exportTableFile(const TableFile& file, RuleTable& table, const std::vector<int>& titles,
                            const Catalogue& catalogue)
{
    CsvExchange result;
    result.error = tableFileExchangeProblem(file, false, catalogue);
    if (!result.error.isEmpty())
        return result;
    // The titles are set before the export, so the header row carries the catalogue's texts.
    setColumnTitles(table, titles, catalogue);
    result.records = exportedRecords(table);
    result.notes = file.openingMessages(catalogue);
    return result;
}

}  // namespace lumicor
