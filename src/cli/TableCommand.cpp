/*
 * Implements the table command. runTable checks, in order, the action, the argument shape, the
 * table name, the project folder and whether the variant has that table, then hands off to
 * exportTable or importTable. Export stops at any refusal exportTargetRefusal gives, converts the
 * table to records, builds CSV or workbook bytes chosen by the file name and saves them. Import
 * reads the file under the CSV size limit, parses it by its name and lets the table check and save
 * it. Both print the table's notes to standard error before judging the error, and print the
 * written path on success.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/app/ProjectFiles.h"
#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/project/ProjectTables.h"

#include <QDir>
#include <algorithm>

namespace lumicor::cli {
namespace {

const char* const usage = "table export|import --variant N PROJECT_DIR TABLE FILE.csv|FILE.xlsx [--allow-empty]";

// Notes go to standard error with the command prefix, even when the command succeeds.
void printNotes(Report& report, const QStringList& notes)
{
    for (const QString& note : notes)
        report.error(note);
}

int exportTable(const ProjectTable& table, const QString& folder, const QString& outFile, Report& report)
{
    const Catalogue catalogue;
    // The target is checked before anything is exported, so nothing is built for a refused path.
    if (const QString refusal = exportTargetRefusal(folder, outFile, catalogue); !refusal.isEmpty())
        return report.failure(QStringLiteral("cannot write %1: %2").arg(outFile, refusal));
    const CsvExchange result = table.exportCsv(folder, catalogue);
    // Notes are printed before the error check, so warnings still appear when the export fails.
    printNotes(report, result.notes);
    if (!result.error.isEmpty())
        return report.failure(result.error);
    QString error;
    const QByteArray bytes = sheetFileBytes(result.records, sheetFormatOf(outFile), table.name, error);
    if (!error.isEmpty())
        return report.failure(QStringLiteral("cannot make the workbook %1: %2").arg(outFile, error));
    const SaveResult saved = saveFileAtomically(outFile, bytes);
    if (!saved.ok)
        return report.failure(QStringLiteral("cannot write %1: %2").arg(outFile, saved.error));
    report.print(outFile);
    return Success;
}

int importTable(const ProjectTable& table, const ParsedArguments& parsed, Report& report)
{
    // runTable guarantees exactly three positional arguments: 0 is the folder, 1 the table name
    // and 2 the file.
    const QString& folder = parsed.positional[0];
    const QString& inFile = parsed.positional[2];
    const FileRead read = readRegularFile(inFile, readLimit::csv);
    if (!read)
        return report.failure(QStringLiteral("cannot read %1: %2").arg(inFile, read.error));
    const Catalogue catalogue;
    // Only import lists --allow-empty as a flag, so for export this option is never present.
    const CsvImportOptions options{parsed.options.contains(QStringLiteral("--allow-empty"))};
    const CsvExchange result =
        table.importCsv(folder, parsed.variant, readSheetFile(read.bytes, sheetFormatOf(inFile)), catalogue, options);
    printNotes(report, result.notes);
    // refusedEmpty is tested before the general error so the message can point at --allow-empty.
    if (result.refusedEmpty)
        return report.failure(inFile + QStringLiteral(": ") + result.error + QStringLiteral(" (--allow-empty empties it)"));
    if (!result.error.isEmpty())
        return report.failure(inFile + QStringLiteral(": ") + result.error);
    // On success the path printed is the project's own table file, not the imported file.
    report.print(QDir(folder).filePath(table.fileName));
    return Success;
}

}  // namespace

void printTableHelp(QTextStream& out)
{
    out << "Usage: lumicor-cli table export --variant N PROJECT_DIR TABLE OUT.csv|OUT.xlsx\n"
           "       lumicor-cli table import --variant N PROJECT_DIR TABLE IN.csv|IN.xlsx [--allow-empty]\n\n"
           "Exports a rule table of the project as CSV (UTF-8 with a byte-order mark, ';' separated, a header\n"
           "row of the column titles) or, for a name ending in .xlsx, as an Excel workbook (one sheet, every\n"
           "cell text), or imports one: CSV ';', ',' or tab separated, or the first sheet of a workbook;\n"
           "columns matched by title. A cell beginning with =, +, -, @ is written to CSV after a \"'\".\n"
           "An import saves the project file only when every row passes the checks of the table's window;\n"
           "a file without rows is refused unless --allow-empty is given. An export is never written over\n"
           "the project's own files or into its bin, Certificates or GSDML folder.\n\n"
           "Tables:\n";
    // The width is that of the longest table name, so the file names line up in one column.
    qsizetype width = 0;
    for (const ProjectTable& table : projectTables())
        width = std::max(width, table.name.size());
    for (const ProjectTable& table : projectTables())
        out << "  " << table.name.leftJustified(width) << "  " << table.fileName << "\n";
    out << "\nbroker-users and bridges have one line per topic, the user's (bridge's) cells repeated on each.\n";
}

int runTable(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // With no arguments, value(0) is empty, which counts as an unknown action and leads to a usage
    // error.
    const QString action = arguments.value(0);
    const bool known = action == QLatin1String("export") || action == QLatin1String("import");
    // The action appears in the prefix only when it is known, so an unknown word is never echoed
    // into every line.
    Report report(known ? QStringLiteral("table ") + action : QStringLiteral("table"), out, err);
    // Export takes no flags, so --allow-empty given to export is reported as an unknown option.
    const QStringList flags =
        action == QLatin1String("import") ? QStringList{QStringLiteral("--allow-empty")} : QStringList{};
    const ParsedArguments parsed = parseArguments(arguments.mid(1), {QStringLiteral("--variant")}, flags);
    // Parsing runs even for an unknown action, and usageProblem shows its error if it has one. For
    // example, "import --variant 9 P T" parses cleanly with two positionals and prints the usage
    // line.
    if (!known || !parsed.error.isEmpty() || parsed.positional.size() != 3)
        return report.usageError(usageProblem(parsed, usage) + QStringLiteral(" (see table --help)"));
    const QString& name = parsed.positional[1];
    const ProjectTable* table = findProjectTable(name);
    // A bad table name is a usage error (status 2), while the folder and variant checks below
    // report failures (status 1).
    if (!table)
        return report.usageError(QStringLiteral("unknown table '%1' (see table --help)").arg(name));
    const QString& folder = parsed.positional[0];
    if (const QString problem = folderProblem(folder); !problem.isEmpty())
        return report.failure(folder + QStringLiteral(": ") + problem);
    if (!tableAppliesTo(*table, parsed.variant))
        return report.failure(QStringLiteral("variant %1 has no table %2").arg(parsed.variant).arg(name));
    if (action == QLatin1String("export"))
        return exportTable(*table, folder, parsed.positional[2], report);
    return importTable(*table, parsed, report);
}

}  // namespace lumicor::cli
