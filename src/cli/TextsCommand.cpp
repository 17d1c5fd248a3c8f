#include "cli/Commands.h"
#include "cli/Cli.h"
#include "cli/Options.h"
#include "core/texts/Catalogue.h"

namespace lumicor::cli {
namespace {

QString escaped(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    result.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    result.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return result;
}

}  // namespace

int runTexts(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const ParsedArguments parsed =
        parseArguments(arguments, {QStringLiteral("--language"), QStringLiteral("--language-dir")});
    if (!parsed.error.isEmpty() || !parsed.positional.isEmpty()) {
        err << "lumicor-cli texts: " << (parsed.error.isEmpty() ? QStringLiteral("unexpected argument") : parsed.error)
            << "\n";
        return UsageError;
    }
    Catalogue catalogue;
    if (parsed.options.contains(QStringLiteral("--language"))) {
        catalogue.loadLanguage(parsed.options.value(QStringLiteral("--language-dir"), QStringLiteral(".")),
                               parsed.options.value(QStringLiteral("--language")));
    }
    for (int index = 0; index < Catalogue::Size; ++index)
        out << index << '\t' << escaped(catalogue.text(index)) << '\n';
    return Success;
}

}  // namespace lumicor::cli
