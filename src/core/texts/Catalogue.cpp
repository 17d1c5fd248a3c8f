/*
 * Holds the user-visible texts as a vector of Size strings. The built-in English table is read
 * once from a resource and kept in a static. Each Catalogue starts as a copy of that table.
 * loadLanguage() resets the copy to the built-in table, lays one language file over it, and then
 * makes sure the locale entry holds a value.
 */
#include "core/texts/Catalogue.h"

#include "core/common/FileRead.h"
#include "core/texts/LanguageFile.h"
#include "core/texts/LanguageFolders.h"
#include "core/texts/LanguageLocale.h"

#include <QFile>
#include <QFileInfo>

namespace lumicor {
namespace {

// Undoes the escapes of the built-in text table: "\\", "\t" and "\n".
QString unescape(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash followed by any other character yields that character, so "\\" gives "\". A
        // backslash at the very end of the text is kept as it is.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            result.append(next == QLatin1Char('t') ? QChar('\t') : next == QLatin1Char('n') ? QChar('\n') : next);
        } else {
            result.append(c);
        }
    }
    return result;
}

std::vector<QString> readBuiltInTable()
{
    // Every index starts as a single blank, the same text that text() gives for an index out of
    // range. An index the resource leaves out therefore stays blank.
    std::vector<QString> entries(Catalogue::Size, QStringLiteral(" "));
    QFile file(QStringLiteral(":/texts/english.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The built-in text table is missing from the program");
    const QString table = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(table).split(u'\n')) {
        // Dropping a trailing carriage return lets the resource use either CRLF or LF line ends.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        // Blank lines, lines starting with "#" and lines with no tab are skipped.
        if (line.isEmpty() || line.startsWith(u'#') || tab < 0)
            continue;
        bool ok = false;
        const int index = line.left(tab).toInt(&ok);
        // An index that does not parse or lies outside 0..Size-1 is ignored. When an index appears
        // twice, the later line wins.
        if (ok && index >= 0 && index < Catalogue::Size)
            entries[static_cast<size_t>(index)] = unescape(line.mid(tab + 1));
    }
    return entries;
}

}  // namespace

const std::vector<QString>& Catalogue::builtIn()
{
    // The function-local static reads the resource only on the first call, and C++ makes that
    // initialisation thread-safe.
    static const std::vector<QString> table = readBuiltInTable();
    return table;
}

Catalogue::Catalogue() : entries_(builtIn()) {}

const QString& Catalogue::text(int index) const
{
    static const QString blank = QStringLiteral(" ");
    if (index < 0 || index >= Size)
        return blank;
    return entries_[static_cast<size_t>(index)];
}

void Catalogue::resetToBuiltIn()
{
    entries_ = builtIn();
}

bool Catalogue::applyLanguageFile(const QString& path, const QString& languageFolder)
{
    const FileRead read = readFileInside(path, languageFolder, readLimit::languageFile);
    if (!read)
        return false;
    // The language text is applied on top of the current entries.
    applyLanguageText(decodeLanguageBytes(read.bytes), entries_);
    return true;
}

QString Catalogue::loadLanguage(const QStringList& languageFolders, const QString& languageName)
{
    resetToBuiltIn();
    // The reference is taken after the reset, which replaces entries_, so it refers to the
    // refilled vector.
    QString& locale = entries_[static_cast<size_t>(LocaleEntry)];
    locale.clear();  // tells whether the file names its locale
    QString loaded = QStringLiteral("English");
    const QString requested = firstFileIn(languageFolders, languageName + QStringLiteral(".lng"));
    if (!requested.isEmpty()) {
        // A file that exists but cannot be opened leaves the English texts in place.
        applyLanguageFile(requested, QFileInfo(requested).absolutePath());
        // The requested name is returned even when its file could not be read.
        loaded = languageName;
    } else {
        const QString english = firstFileIn(languageFolders, QStringLiteral("English.lng"));
        if (!english.isEmpty())
            applyLanguageFile(english, QFileInfo(english).absolutePath());
    }
    // A locale that is empty or only blanks falls back first to knownLocale() for the loaded
    // language.
    if (locale.trimmed().isEmpty())
        locale = knownLocale(loaded);
    // If that also gives nothing, the built-in table's locale entry is used.
    if (locale.isEmpty())
        locale = builtIn()[static_cast<size_t>(LocaleEntry)];
    return loaded;
}

}  // namespace lumicor
