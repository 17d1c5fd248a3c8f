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

CsvExchange exportTableFile(const TableFile& file, RuleTable& table, const std::vector<int>& titles,
                            const Catalogue& catalogue)
{
    CsvExchange result;
    result.error = tableFileExchangeProblem(file, false);
    if (!result.error.isEmpty())
        return result;
    setColumnTitles(table, titles, catalogue);
    result.csv = exportTableCsv(table);
    result.notes = file.openingMessages();
    return result;
}

}  // namespace lumicor
