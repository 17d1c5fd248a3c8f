/*
 * Implements the catalogue command. It loads the PROFINET catalogue from one folder and prints it
 * as an indented tree. It then prints the number of problems and one English line per problem.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/profinet/catalogue/CatalogDisplay.h"
#include "core/profinet/catalogue/CatalogLoad.h"


namespace lumicor::cli {
namespace {

using namespace lumicor::profinet;

// Works depth first and indents each level two more spaces: a top node prints flush left, its
// children with two spaces, their children with four.
void printNodes(const std::vector<CatalogNode>& nodes, int level, QTextStream& out)
{
    for (const CatalogNode& node : nodes) {
        out << QString(level * 2, QLatin1Char(' ')) << node.text << "\n";
        printNodes(node.children, level + 1, out);
    }
}

}  // namespace

int runCatalogue(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("catalogue"), out, err);
    // Exactly one argument is allowed, and one starting with '-' is refused so that an option is
    // never taken for a folder.
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-')))
        return report.usageError(QStringLiteral("usage: catalogue DIR"));
    const QString folder = arguments.first();
    if (const QString problem = folderProblem(folder); !problem.isEmpty())
        return report.failure(folder + QStringLiteral(": ") + problem);
    TCat_Root catalog;
    loadCatalogFolder(catalog, folder);
    printNodes(Show_Catalog(catalog), 0, out);
    out << "Problems: " << catalog.problems.size() << "\n";
    const Catalogue english;
    for (const CatalogProblem& problem : catalog.problems)
        out << "  " << problem.fileName << ": " << problem.text(english) << "\n";
    // Problems with single files are only listed; the status is Failure only for an error with the
    // whole folder, reported after the listing.
    if (!catalog.folderError.isEmpty()) {
        err << "lumicor-cli catalogue: " << catalog.folderError << "\n";
        return Failure;
    }
    return Success;
}

}  // namespace lumicor::cli
