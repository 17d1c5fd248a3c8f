/*
 * Turns a command's argument list into options, flags and positional arguments, and checks
 * --variant against the variant table. Every diagnostic and result line is written through Report.
 * parseArguments stops at the first malformed option and leaves the reason in error, and
 * usageProblem turns that reason into the line a usage error prints. printable escapes control
 * characters, and Report passes each line through it before writing, so no argument or cell text
 * reaches the terminal with its control characters intact.
 */
#include "cli/Options.h"

#include "cli/Cli.h"
#include "core/app/ProductVariant.h"

#include <QFileInfo>

namespace lumicor::cli {
namespace {

const QString variantOption = QStringLiteral("--variant");

// The variant a --variant value names; -1 when it is not a number of the variant table.
int variantOf(const QString& text)
{
    // The round trip through QString::number accepts only the plain decimal form: "05" parses to 5
    // but prints back as "5", so it is refused with -1.
    bool number = false;
    const int value = text.toInt(&number);
    return number && text == QString::number(value) && variantInfo(value).known ? value : -1;
}

QString escaped(QChar c)
{
    switch (c.unicode()) {
    case '\t':
        return QStringLiteral("\\t");
    case '\r':
        return QStringLiteral("\\r");
    case '\n':
        return QStringLiteral("\\n");
    default:
        // Any other control character becomes \x and at least two upper-case hex digits, so U+001B
        // gives \x1B and U+0085 gives \x85. Every escaped code is below 0xA0, so two digits always
        // suffice.
        return QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
}

}  // namespace

ParsedArguments parseArguments(const QStringList& arguments, const QStringList& valueOptions, const QStringList& flags)
{
    ParsedArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Anything not starting with "--" is positional, including a lone "-".
        if (!argument.startsWith(QLatin1String("--"))) {
            parsed.positional << argument;
            continue;
        }
        if (!valueOptions.contains(argument) && !flags.contains(argument)) {
            parsed.error = QStringLiteral("unknown option %1").arg(argument);
            return parsed;
        }
        // The duplicate check comes before the flag branch, so a repeated flag is refused as well.
        if (parsed.options.contains(argument)) {
            parsed.error = QStringLiteral("option %1 given more than once").arg(argument);
            return parsed;
        }
        if (flags.contains(argument)) {
            parsed.options.insert(argument, QString());
            continue;
        }
        if (i + 1 >= arguments.size()) {
            parsed.error = QStringLiteral("option %1 needs a value").arg(argument);
            return parsed;
        }
        // ++i takes the next argument as the value even when it starts with "--": "--variant --x"
        // gives --variant the value "--x".
        parsed.options.insert(argument, arguments.at(++i));
    }
    // Only commands that list --variant require it. After an earlier error the function has
    // already returned, so variant stays -1.
    if (valueOptions.contains(variantOption)) {
        if (!parsed.options.contains(variantOption)) {
            parsed.error = QStringLiteral("--variant is required");
            return parsed;
        }
        const QString value = parsed.options.value(variantOption);
        parsed.variant = variantOf(value);
        if (parsed.variant < 0)
            parsed.error = QStringLiteral("--variant %1 is not a variant (0 to 27, 100 to 131)").arg(printable(value));
    }
    return parsed;
}

QString usageProblem(const ParsedArguments& parsed, const char* usage)
{
    // An empty error means the parse succeeded but the caller rejected the shape, for example a
    // wrong positional count, so the usage line is shown instead.
    return parsed.error.isEmpty() ? QStringLiteral("usage: ") + QLatin1String(usage) : parsed.error;
}

QString folderProblem(const QString& path)
{
    const QFileInfo folder(path);
    if (!folder.exists())
        return QStringLiteral("no such folder");
    return folder.isDir() ? QString() : QStringLiteral("not a folder");
}

QString printable(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // C0 controls, DEL and the C1 range 0x80 to 0x9F are escaped. Every other character,
        // including non-ASCII letters, passes unchanged.
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        result += control ? escaped(c) : QString(c);
    }
    return result;
}

void Report::error(const QString& message)
{
    // Blank or whitespace-only lines are dropped, so a message ending in a newline prints no empty
    // prefixed line.
    for (const QString& line : message.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            err_ << "lumicor-cli " << command_ << ": " << printable(line) << "\n";
    }
}

int Report::failure(const QString& message)
{
    error(message);
    return Failure;
}

int Report::usageError(const QString& message)
{
    error(message);
    return UsageError;
}

void Report::print(const QString& line)
{
    out_ << printable(line) << "\n";
}

}  // namespace lumicor::cli
