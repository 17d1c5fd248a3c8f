#include "core/project/ProjectCheck.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"

namespace lumicor::cli {

int runCheck(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const ParsedArguments parsed = parseArguments(arguments, {QStringLiteral("--variant")});
    bool variantOk = false;
    const int variant = parsed.options.value(QStringLiteral("--variant")).toInt(&variantOk);
    if (!parsed.error.isEmpty() || !variantOk || parsed.positional.size() != 1) {
        err << "lumicor-cli check: " << usageProblem(parsed, "check --variant N PROJECT_DIR") << "\n";
        return UsageError;
    }
    const Catalogue catalogue;
    bool allPass = true;
    for (const ProjectCheckResult& result : checkProject(parsed.positional.first(), variant, catalogue)) {
        out << result.fileName << ": " << (result.message.isEmpty() ? QStringLiteral("ok") : result.message) << "\n";
        allPass = allPass && result.message.isEmpty();
    }
    return allPass ? Success : Failure;
}

}  // namespace lumicor::cli
