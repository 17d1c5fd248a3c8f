#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/compile/DeviceCompiler.h"
#include "core/project/ProjectCheck.h"

#include <QFileInfo>

namespace lumicor::cli {

int runCompile(const QStringList& arguments, QTextStream&, QTextStream& err)
{
    const ParsedArguments parsed = parseArguments(arguments, {QStringLiteral("--variant")}, {QStringLiteral("--no-check")});
    bool variantOk = false;
    const int variant = parsed.options.value(QStringLiteral("--variant")).toInt(&variantOk);
    if (!parsed.error.isEmpty() || !variantOk || parsed.positional.size() != 1) {
        err << "lumicor-cli compile: usage: compile --variant N [--no-check] PROJECT_DIR\n";
        return UsageError;
    }
    const QString projectFolder = parsed.positional.first();
    if (!QFileInfo(projectFolder).isDir()) {
        err << "lumicor-cli compile: " << projectFolder << " is not a folder\n";
        return Failure;
    }
    // As "Update Device": the project's files are checked first, unless the caller checks them.
    if (hasCompilePath(variant) && !parsed.options.contains(QStringLiteral("--no-check"))) {
        const QString fault = firstProjectFault(projectFolder, variant, Catalogue());
        if (!fault.isEmpty()) {
            err << fault << "\n";
            return Failure;
        }
    }
    const CompileResult result = Compile_Device_Files(projectFolder, variant);
    switch (result.outcome) {
    case CompileResult::Outcome::Success:
        return Success;
    case CompileResult::Outcome::NoCompilePath:
        err << "lumicor-cli compile: variant " << variant << " has no compilation path; nothing was written\n";
        return Failure;
    case CompileResult::Outcome::Failure:
        break;
    }
    err << result.message << "\n";
    return Failure;
}

}  // namespace lumicor::cli
