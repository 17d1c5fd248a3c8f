/*
 * Prints every catalogue text, one per line, as its index, a tab and the text with backslash, tab
 * and newline escaped. The texts are either the built-in English or a language loaded from a .lng
 * file. The language folders come from --language-dir or from the program's data-folder rule. A
 * requested language other than English must exist there, otherwise the command fails and lists
 * the languages it can offer.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/app/DataFolders.h"
#include "core/texts/Catalogue.h"
#include "core/texts/LanguageFolders.h"
#include "core/update/LanguagePages.h"

#include <QCoreApplication>
#include <QDir>

namespace lumicor::cli {
namespace {

QString escaped(const QString& text)
{
    QString result = text;
    // Backslashes are doubled first. Doing it after the other two would double the backslash each
    // of them adds, turning a tab into "\\t".
    result.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    result.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    result.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return result;
}

// Where the languages are looked up: the folder given, or the program's own rule (the user's
// language folder, then the one shipped with the program).
QStringList languageFolders(const ParsedArguments& parsed)
{
    if (parsed.options.contains(QStringLiteral("--language-dir")))
        return {parsed.options.value(QStringLiteral("--language-dir"))};
    // applicationDirPath needs a QCoreApplication instance, so without one the current directory
    // stands in as the program's folder.
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return dataFoldersFor(program).languageFolders();
}

// The languages the folders offer: their language files, and the built-in English.
QStringList availableLanguages(const QStringList& folders)
{
    LanguagePages pages;
    pages.load(folders);
    QStringList names{QStringLiteral("English")};
    // A language found in several folders is listed once, and an English.lng file does not add a
    // second English.
    for (const QString& file : pages.files()) {
        if (!names.contains(languageNameOf(file)))
            names << languageNameOf(file);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

}  // namespace

int runTexts(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("texts"), out, err);
    const ParsedArguments parsed =
        parseArguments(arguments, {QStringLiteral("--language"), QStringLiteral("--language-dir")});
    if (!parsed.error.isEmpty() || !parsed.positional.isEmpty())
        return report.usageError(usageProblem(parsed, "texts [--language NAME] [--language-dir DIR]"));
    Catalogue catalogue;
    if (parsed.options.contains(QStringLiteral("--language"))) {
        const QString language = parsed.options.value(QStringLiteral("--language"));
        const QStringList folders = languageFolders(parsed);
        const bool builtIn = language == QLatin1String("English");
        // A name holding '/' is never looked up as a file, so it cannot name a path below or
        // outside the folders.
        const bool found = !language.contains(QLatin1Char('/'))
            && !firstFileIn(folders, language + QStringLiteral(".lng")).isEmpty();
        if (!builtIn && !found) {
            return report.failure(QStringLiteral("no language %1 in %2; the languages are: %3")
                                      .arg(language, folders.join(QStringLiteral(", ")),
                                           availableLanguages(folders).join(QStringLiteral(", "))));
        }
        catalogue.loadLanguage(folders, language);
    }
    // The indexes run from 0 to Catalogue::Size - 1. The escapes keep each text on one line and
    // stop an embedded tab from looking like the separator.
    for (int index = 0; index < Catalogue::Size; ++index)
        out << index << '\t' << escaped(catalogue.text(index)) << '\n';
    return Success;
}

}  // namespace lumicor::cli
