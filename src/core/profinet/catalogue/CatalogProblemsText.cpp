/*
 * Turns the folder error and the problem list held by the catalogue root into the two texts the
 * catalogue window shows: a one-line summary and a full list, both filled in from catalogue
 * entries.
 */
#include "core/profinet/catalogue/CatalogProblemsText.h"

#include "core/tables/RowFault.h"

namespace lumicor::profinet {

namespace {

QString folderErrorText(const TCat_Root& Cat_Root, const Catalogue& catalogue)
{
    return formatFields(catalogue.text(2211), {Cat_Root.folderError});
}

}  // namespace

QString catalogProblemsLine(const TCat_Root& Cat_Root, const Catalogue& catalogue)
{
    // A folder error outranks the file count in the single line.
    if (!Cat_Root.folderError.isEmpty())
        return folderErrorText(Cat_Root, catalogue);
    if (Cat_Root.problems.empty())
        return {};
    return formatFields(catalogue.text(2209), {QString::number(Cat_Root.problems.size())});
}

QString catalogProblemsList(const TCat_Root& Cat_Root, const Catalogue& catalogue)
{
    QStringList lines;
    if (!Cat_Root.folderError.isEmpty())
        lines << folderErrorText(Cat_Root, catalogue);
    if (!Cat_Root.problems.empty())
        lines << catalogue.text(2210);
    // Each problem goes through CatalogProblem::text, so an entry 0 problem shows the decoder's
    // reason as it stands.
    for (const CatalogProblem& problem : Cat_Root.problems)
        lines << problem.fileName + QStringLiteral(": ") + problem.text(catalogue);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace lumicor::profinet
