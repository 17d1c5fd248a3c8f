/*
 * Wraps one XML row with its file, list and row number, so each failure throws a CompileError that
 * begins with location(). The text readers return attribute values decoded as UTF-8. The number
 * readers differ only in how they treat a missing or blank attribute; all go through the private
 * number(), which parses the raw bytes and throws for anything that is not a decimal integer.
 */
#include "core/compile/RowReader.h"

#include "core/common/DecimalText.h"
#include "core/compile/CompileError.h"

namespace lumicor {

RowReader::RowReader(pugi::xml_node row, QString fileName, QString listName, int rowNumber)
    : row_(row), fileName_(std::move(fileName)), listName_(std::move(listName)), rowNumber_(rowNumber)
{
}

bool RowReader::has(const char* attribute) const
{
    return row_.attribute(attribute);
}

QString RowReader::required(const char* attribute) const
{
    requirePresent(attribute);
    return QString::fromUtf8(row_.attribute(attribute).value());
}

QString RowReader::optional(const char* attribute, const QString& fallback) const
{
    const pugi::xml_attribute found = row_.attribute(attribute);
    return found ? QString::fromUtf8(found.value()) : fallback;
}

qint64 RowReader::requiredNumber(const char* attribute) const
{
    requirePresent(attribute);
    // requirePresent has passed, and number() without a blank fallback returns a value or throws,
    // so the dereference is reached only with a value.
    return *number(attribute);
}

qint64 RowReader::optionalNumber(const char* attribute, qint64 fallback) const
{
    // A blank attribute such as count=" " gives the fallback, while count="x" throws.
    return has(attribute) ? number(attribute, fallback).value_or(fallback) : fallback;
}

qint64 RowReader::presentNumber(const char* attribute, qint64 fallback) const
{
    requirePresent(attribute);
    return number(attribute, fallback).value_or(fallback);
}

QString RowReader::location() const
{
    // With no list name the list part is dropped: "File.xml, row 3".
    const QString list = listName_.isEmpty() ? QString() : QStringLiteral(", list %1").arg(listName_);
    return QStringLiteral("%1%2, row %3").arg(fileName_, list).arg(rowNumber_);
}

void RowReader::requirePresent(const char* attribute) const
{
    if (!has(attribute))
        throw CompileError(QStringLiteral("%1: the attribute %2 is missing").arg(location(), QLatin1String(attribute)));
}

std::optional<qint64> RowReader::number(const char* attribute, std::optional<qint64> blankFallback) const
{
    // Read from the attribute's bytes: the numbers of a table of thousands of rows build no texts.
    const std::optional<qint64> value = parseDecimal(QUtf8StringView(row_.attribute(attribute).value()));
    if (value)
        return value;
    // The text is built only after a failed parse, for the blank test and the message.
    const QString text = optional(attribute);
    // Whitespace-only text counts as blank.
    if (blankFallback && text.trimmed().isEmpty())
        return blankFallback;
    throw CompileError(QStringLiteral("%1: the attribute %2 %3 (\"%4\")")
                           .arg(location(), QLatin1String(attribute), decimalFault(text), text));
}

}  // namespace lumicor
