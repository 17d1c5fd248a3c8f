#include "core/tables/TableFileExchange.h"

namespace lumicor {

QString tableFileExchangeProblem(const TableFile& file, bool importing)
{
    if (file.xml().unreadable())
        return file.xml().problemMessage();
    if (importing && file.rowsNotShown() > 0)
        return file.openingMessages().first() + QStringLiteral(" Nothing was imported.");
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
    result.error = tableFileExchangeProblem(file, false);
    if (!result.error.isEmpty())
        return result;
    setColumnTitles(table, titles, catalogue);
    result.records = exportedRecords(table);
    result.notes = file.openingMessages();
    return result;
}

}  // namespace lumicor
