/*
 * Implements the ede command. It checks the options, the project folder, the variant and the
 * output target in that order, and the first failing check ends the run with a usage error or a
 * failure. It then builds an EdeExportInput and writes the file through exportEdeFile. After a
 * successful write, findings from the export go to the error stream as warnings and the written
 * path goes to the output stream.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/app/ProjectFiles.h"
#include "core/fieldtables/BacnetEde.h"
#include "core/fieldtables/FieldTableChecks.h"

#include <QDir>

namespace lumicor::cli {

int runEde(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("ede"), out, err);
    const ParsedArguments parsed =
        parseArguments(arguments, {QStringLiteral("--variant"), QStringLiteral("--time"), QStringLiteral("--layout")});
    // Exactly two positionals are required: the project folder first, then the output file.
    if (!parsed.error.isEmpty() || parsed.positional.size() != 2) {
        return report.usageError(usageProblem(
            parsed, "ede --variant N PROJECT_DIR OUT_FILE [--time \"hh:mm:ss dd/mm/yyyy\"] [--layout classic|standard]"));
    }
    const QString time = parsed.options.value(QStringLiteral("--time"));
    // The time is checked only when given. It must parse with the Qt pattern hh:mm:ss dd/MM/yyyy,
    // where MM is the month, so an hour of 25 or a thirteenth month is refused.
    if (parsed.options.contains(QStringLiteral("--time"))
        && !QDateTime::fromString(time, QStringLiteral("hh:mm:ss dd/MM/yyyy")).isValid())
        return report.usageError(QStringLiteral("--time %1 is not a time of the form hh:mm:ss dd/mm/yyyy").arg(time));
    // An absent --layout means classic; any value other than the two names is refused.
    const QString layout = parsed.options.value(QStringLiteral("--layout"), QStringLiteral("classic"));
    if (layout != QLatin1String("classic") && layout != QLatin1String("standard"))
        return report.usageError(QStringLiteral("unknown layout '%1' (classic or standard)").arg(layout));
    const QString& given = parsed.positional[0];
    if (const QString problem = folderProblem(given); !problem.isEmpty())
        return report.failure(given + QStringLiteral(": ") + problem);
    // The variant check comes after the folder check, so an unusable folder is reported first.
    if (!hasBacnetSlaveWindow(parsed.variant))
        return report.failure(QStringLiteral("variant %1 has no BACnet objects to describe").arg(parsed.variant));
    const QString folder = QDir(given).absolutePath();
    const QString& outFile = parsed.positional[1];
    // The target is checked against the absolute folder path before anything is written.
    if (const QString refusal = exportTargetRefusal(folder, outFile, Catalogue()); !refusal.isEmpty())
        return report.failure(QStringLiteral("cannot write %1: %2").arg(outFile, refusal));
    // The configuration's name is the name of its folder.
    const EdeExportInput input{folder, QDir(folder).dirName(), parsed.variant,
                               time.isEmpty() ? edeTimestamp(QDateTime::currentDateTime()) : time,
                               layout == QLatin1String("standard") ? EdeLayout::Standard : EdeLayout::Classic};
    // Findings are collected during the export but are printed only when the export returned no
    // error.
    std::vector<EdeFinding> findings;
    if (const QString error = exportEdeFile(input, outFile, Catalogue(), &findings); !error.isEmpty())
        return report.failure(error);
    // Each finding line is passed through printable before it reaches the error stream.
    for (const QString& line : edeFindingLines(findings, Catalogue()))
        report.error(QStringLiteral("warning: ") + printable(line));
    report.print(outFile);
    return Success;
}

}  // namespace lumicor::cli
