#include "core/tables/TableFileExchange.h"

namespace lumicor {

QString tableFileExchangeProblem(const TableFile& file, bool importing, const Catalogue& catalogue)
{
    if (file.xml().unreadable())
        return file.xml().problemMessage(catalogue);
    if (importing && file.rowsNotShown() > 0)
        return file.openingMessages(catalogue).first() + catalogue.text(2856);
    return {};
}

CsvExchange exportTableFile(const TableFile& file, RuleTable& table, const std::vector<int>& titles,
                            const Catalogue& catalogue)
{
    CsvExchange result;
    result.error = tableFileExchangeProblem(file, false, catalogue);
    if (!result.error.isEmpty())
        return result;
    setColumnTitles(table, titles, catalogue);
    result.csv = exportTableCsv(table);
    result.notes = file.openingMessages(catalogue);
    return result;
}

}  // namespace lumicor
