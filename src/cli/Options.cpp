#include "cli/Options.h"

namespace lumicor::cli {

ParsedArguments parseArguments(const QStringList& arguments, const QStringList& valueOptions, const QStringList& flags)
{
    ParsedArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!argument.startsWith(QLatin1String("--"))) {
            parsed.positional << argument;
            continue;
        }
        if (flags.contains(argument)) {
            parsed.options.insert(argument, QString());
            continue;
        }
        if (!valueOptions.contains(argument)) {
            parsed.error = QStringLiteral("unknown option %1").arg(argument);
            return parsed;
        }
        if (i + 1 >= arguments.size()) {
            parsed.error = QStringLiteral("option %1 needs a value").arg(argument);
            return parsed;
        }
        parsed.options.insert(argument, arguments.at(++i));
    }
    return parsed;
}

}  // namespace lumicor::cli
