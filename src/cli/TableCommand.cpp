#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/common/AtomicSave.h"
#include "core/project/ProjectTables.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace lumicor::cli {
namespace {

const char* const usage = "table export|import --variant N PROJECT_DIR TABLE FILE.csv";

void printTableHelp(QTextStream& out)
{
    out << "Usage: lumicor-cli table export --variant N PROJECT_DIR TABLE OUT.csv\n"
           "       lumicor-cli table import --variant N PROJECT_DIR TABLE IN.csv\n\n"
           "Exports a rule table of the project as CSV (UTF-8 with a byte-order mark, ';' separated, a header\n"
           "row of the column titles), or imports one: ';', ',' or tab separated, columns matched by title.\n"
           "An import saves the project file only when every row passes the checks of the table's window.\n\n"
           "Tables:\n";
    qsizetype width = 0;
    for (const ProjectTable& table : projectTables())
        width = std::max(width, table.name.size());
    for (const ProjectTable& table : projectTables())
        out << "  " << table.name.leftJustified(width) << "  " << table.fileName << "\n";
    out << "\nbroker-users and bridges have one line per topic, the user's (bridge's) cells repeated on each.\n";
}

void printNotes(QTextStream& err, const QString& action, const QStringList& notes)
{
    for (const QString& note : notes)
        err << "lumicor-cli table " << action << ": " << note << "\n";
}

int exportTable(const ProjectTable& table, const QString& folder, const QString& outFile, QTextStream& out,
                QTextStream& err)
{
    const Catalogue catalogue;
    const CsvExchange result = table.exportCsv(folder, catalogue);
    printNotes(err, QStringLiteral("export"), result.notes);
    if (!result.error.isEmpty()) {
        err << "lumicor-cli table export: " << result.error << "\n";
        return Failure;
    }
    const SaveResult saved = saveFileAtomically(outFile, result.csv);
    if (!saved.ok) {
        err << "lumicor-cli table export: cannot write " << outFile << ": " << saved.error << "\n";
        return Failure;
    }
    out << outFile << "\n";
    return Success;
}

int importTable(const ProjectTable& table, int variant, const QString& folder, const QString& inFile,
                QTextStream& out, QTextStream& err)
{
    QFile file(inFile);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "lumicor-cli table import: cannot read " << inFile << ": " << file.errorString() << "\n";
        return Failure;
    }
    const Catalogue catalogue;
    const CsvExchange result = table.importCsv(folder, variant, file.readAll(), catalogue);
    printNotes(err, QStringLiteral("import"), result.notes);
    if (!result.error.isEmpty()) {
        err << "lumicor-cli table import: " << inFile << ": " << result.error << "\n";
        return Failure;
    }
    out << QDir(folder).filePath(table.fileName) << "\n";
    return Success;
}

}  // namespace

int runTable(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.value(0) == QLatin1String("--help") || arguments.value(0) == QLatin1String("-h")) {
        printTableHelp(out);
        return Success;
    }
    const QString action = arguments.value(0);
    const ParsedArguments parsed = parseArguments(arguments.mid(1), {QStringLiteral("--variant")});
    bool variantOk = false;
    const int variant = parsed.options.value(QStringLiteral("--variant")).toInt(&variantOk);
    const bool known = action == QLatin1String("export") || action == QLatin1String("import");
    if (!known || !parsed.error.isEmpty() || !variantOk || parsed.positional.size() != 3) {
        err << "lumicor-cli table: usage: " << usage << " (see table --help)\n";
        return UsageError;
    }
    const QString& name = parsed.positional[1];
    const ProjectTable* table = findProjectTable(name);
    if (!table) {
        err << "lumicor-cli table: unknown table '" << name << "' (see table --help)\n";
        return UsageError;
    }
    const QString folder = parsed.positional[0];
    if (!QDir(folder).exists()) {
        err << "lumicor-cli table " << action << ": no project folder " << folder << "\n";
        return Failure;
    }
    if (!tableAppliesTo(*table, variant)) {
        err << "lumicor-cli table " << action << ": variant " << variant << " has no table " << name << "\n";
        return Failure;
    }
    if (action == QLatin1String("export"))
        return exportTable(*table, folder, parsed.positional[2], out, err);
    return importTable(*table, variant, folder, parsed.positional[2], out, err);
}

}  // namespace lumicor::cli
