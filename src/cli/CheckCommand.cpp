/*
 * Implements the check command. It parses --variant and --strict and runs the project check for
 * that variant, printing one line per file. It then prints the data map's warnings, and both feed
 * into the exit status.
 */
#include "core/project/ProjectCheck.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/MapWarnings.h"
#include "cli/Options.h"

namespace lumicor::cli {

int runCheck(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("check"), out, err);
    const ParsedArguments parsed =
        parseArguments(arguments, {QStringLiteral("--variant")}, {QStringLiteral("--strict")});
    if (!parsed.error.isEmpty() || parsed.positional.size() != 1)
        return report.usageError(usageProblem(parsed, "check --variant N [--strict] PROJECT_DIR"));
    const QString& folder = parsed.positional.first();
    if (const QString problem = folderProblem(folder); !problem.isEmpty())
        return report.failure(folder + QStringLiteral(": ") + problem);
    const Catalogue catalogue;
    bool allPass = true;
    // Every result is printed even after a failure, so a single run lists all failing files.
    for (const ProjectCheckResult& result : checkProject(folder, parsed.variant, catalogue)) {
        report.print(result.fileName + QStringLiteral(": ")
                     + (result.message.isEmpty() ? QStringLiteral("ok") : result.message));
        allPass = allPass && result.message.isEmpty();
    }
    // The data map's faults do not stop a save or a compilation: they are warnings, which
    // --strict makes fail the check.
    const int warnings = printMapWarnings(folder, parsed.variant, out);
    const bool strict = parsed.options.contains(QStringLiteral("--strict"));
    // For example, all files pass with two warnings: Success without --strict, Failure with it;
    // any failing file gives Failure either way.
    return allPass && !(strict && warnings > 0) ? Success : Failure;
}

}  // namespace lumicor::cli
