#include "core/profinet/catalogue/CatalogProblemsText.h"

#include "core/tables/RowFault.h"

namespace lumicor::profinet {

QString catalogProblemsLine(const TCat_Root& Cat_Root, const Catalogue& catalogue)
{
    if (Cat_Root.problems.empty())
        return {};
    return formatFields(catalogue.text(2209), {QString::number(Cat_Root.problems.size())});
}

QString catalogProblemsList(const TCat_Root& Cat_Root, const Catalogue& catalogue)
{
    QString text = catalogue.text(2210);
    for (const CatalogProblem& problem : Cat_Root.problems)
        text += QStringLiteral("\n") + problem.fileName + QStringLiteral(": ") + problem.reason;
    return text;
}

}  // namespace lumicor::profinet
