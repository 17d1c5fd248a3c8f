#include "core/project/ProjectCheck.h"
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/MapWarnings.h"
#include "cli/Options.h"

namespace lumicor::cli {

int runCheck(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const ParsedArguments parsed =
        parseArguments(arguments, {QStringLiteral("--variant")}, {QStringLiteral("--strict")});
    bool variantOk = false;
    const int variant = parsed.options.value(QStringLiteral("--variant")).toInt(&variantOk);
    if (!parsed.error.isEmpty() || !variantOk || parsed.positional.size() != 1) {
        err << "lumicor-cli check: " << usageProblem(parsed, "check --variant N [--strict] PROJECT_DIR") << "\n";
        return UsageError;
    }
    const Catalogue catalogue;
    bool allPass = true;
    for (const ProjectCheckResult& result : checkProject(parsed.positional.first(), variant, catalogue)) {
        out << result.fileName << ": " << (result.message.isEmpty() ? QStringLiteral("ok") : result.message) << "\n";
        allPass = allPass && result.message.isEmpty();
    }
    // The data map's faults do not stop a save or a compilation: they are warnings, which
    // --strict makes fail the check.
    const int warnings = printMapWarnings(parsed.positional.first(), variant, out);
    const bool strict = parsed.options.contains(QStringLiteral("--strict"));
    return allPass && !(strict && warnings > 0) ? Success : Failure;
}

}  // namespace lumicor::cli
