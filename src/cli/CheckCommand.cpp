#include "core/project/ProjectCheck.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"

namespace lumicor::cli {

int runCheck(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("check"), out, err);
    const ParsedArguments parsed = parseArguments(arguments, {QStringLiteral("--variant")});
    if (!parsed.error.isEmpty() || parsed.positional.size() != 1)
        return report.usageError(usageProblem(parsed, "check --variant N PROJECT_DIR"));
    const QString& folder = parsed.positional.first();
    if (const QString problem = folderProblem(folder); !problem.isEmpty())
        return report.failure(folder + QStringLiteral(": ") + problem);
    const Catalogue catalogue;
    bool allPass = true;
    for (const ProjectCheckResult& result : checkProject(folder, parsed.variant, catalogue)) {
        report.print(result.fileName + QStringLiteral(": ")
                     + (result.message.isEmpty() ? QStringLiteral("ok") : result.message));
        allPass = allPass && result.message.isEmpty();
    }
    return allPass ? Success : Failure;
}

}  // namespace lumicor::cli
