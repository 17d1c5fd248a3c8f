#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/fieldtables/BacnetEde.h"

#include <QDir>

namespace lumicor::cli {

int runEde(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const ParsedArguments parsed =
        parseArguments(arguments, {QStringLiteral("--variant"), QStringLiteral("--time"), QStringLiteral("--layout")});
    bool variantOk = false;
    const int variant = parsed.options.value(QStringLiteral("--variant")).toInt(&variantOk);
    const QString timeFormat = QStringLiteral("hh:mm:ss dd/MM/yyyy");
    const QString time = parsed.options.value(QStringLiteral("--time"));
    const bool timeOk = !parsed.options.contains(QStringLiteral("--time"))
        || QDateTime::fromString(time, timeFormat).isValid();
    const QString layout = parsed.options.value(QStringLiteral("--layout"), QStringLiteral("classic"));
    if (layout != QLatin1String("classic") && layout != QLatin1String("standard")) {
        err << "lumicor-cli ede: unknown layout '" << layout << "' (classic or standard)\n";
        return UsageError;
    }
    if (!parsed.error.isEmpty() || !variantOk || !timeOk || parsed.positional.size() != 2) {
        err << "lumicor-cli ede: "
            << usageProblem(parsed, "ede --variant N PROJECT_DIR OUT_FILE [--time \"hh:mm:ss dd/mm/yyyy\"] "
                                    "[--layout classic|standard]")
            << "\n";
        return UsageError;
    }
    const QString folder = QDir(parsed.positional[0]).absolutePath();
    if (!QDir(folder).exists()) {
        err << "lumicor-cli ede: no project folder " << parsed.positional[0] << "\n";
        return Failure;
    }
    // The configuration's name is the name of its folder.
    const EdeExportInput input{folder, QDir(folder).dirName(), variant,
                               time.isEmpty() ? edeTimestamp(QDateTime::currentDateTime()) : time,
                               layout == QLatin1String("standard") ? EdeLayout::Standard : EdeLayout::Classic};
    const QString error = exportEdeFile(input, parsed.positional[1], Catalogue());
    if (!error.isEmpty()) {
        err << "lumicor-cli ede: " << error << "\n";
        return Failure;
    }
    out << parsed.positional[1] << "\n";
    return Success;
}

}  // namespace lumicor::cli
