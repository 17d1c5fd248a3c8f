/*
 * Implements the compile command. After parsing --variant and --no-check and checking the folder,
 * it validates the project files first, as "Update Device" does, when the variant has a
 * compilation path. It then runs the compiler and turns its outcome into an exit status and a
 * message.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/compile/DeviceCompiler.h"
#include "core/project/ProjectCheck.h"

namespace lumicor::cli {

int runCompile(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("compile"), out, err);
    const ParsedArguments parsed = parseArguments(arguments, {QStringLiteral("--variant")}, {QStringLiteral("--no-check")});
    if (!parsed.error.isEmpty() || parsed.positional.size() != 1)
        return report.usageError(usageProblem(parsed, "compile --variant N [--no-check] PROJECT_DIR"));
    const QString projectFolder = parsed.positional.first();
    if (const QString problem = folderProblem(projectFolder); !problem.isEmpty())
        return report.failure(projectFolder + QStringLiteral(": ") + problem);
    const int variant = parsed.variant;
    // As "Update Device": the project's files are checked first, unless the caller checks them.
    if (hasCompilePath(variant) && !parsed.options.contains(QStringLiteral("--no-check"))) {
        const QString fault = firstProjectFault(projectFolder, variant, Catalogue());
        // Only the first fault is reported, and nothing is compiled after it.
        if (!fault.isEmpty())
            return report.failure(fault);
    }
    const CompileResult result = Compile_Device_Files(projectFolder, variant);
    switch (result.outcome) {
    case CompileResult::Outcome::Success:
        return Success;
    case CompileResult::Outcome::NoCompilePath:
        return report.failure(QStringLiteral("variant %1 has no compilation path; nothing was written").arg(variant));
    case CompileResult::Outcome::Failure:
        // Failure leaves the switch to share the final return, which reports the compiler's own
        // message.
        break;
    }
    return report.failure(result.message);
}

}  // namespace lumicor::cli
