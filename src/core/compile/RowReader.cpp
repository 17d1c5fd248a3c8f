#include "core/compile/RowReader.h"

#include "core/compile/CompileError.h"
#include "core/common/DecimalText.h"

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
    const pugi::xml_attribute found = row_.attribute(attribute);
    if (!found)
        throw CompileError(QStringLiteral("%1: the attribute %2 is missing").arg(location(), QLatin1String(attribute)));
    return QString::fromUtf8(found.value());
}

QString RowReader::optional(const char* attribute, const QString& fallback) const
{
    const pugi::xml_attribute found = row_.attribute(attribute);
    return found ? QString::fromUtf8(found.value()) : fallback;
}

qint64 RowReader::requiredNumber(const char* attribute) const
{
    return toNumber(attribute, required(attribute));
}

qint64 RowReader::optionalNumber(const char* attribute, qint64 fallback) const
{
    const QString text = optional(attribute);
    return text.trimmed().isEmpty() ? fallback : toNumber(attribute, text);
}

qint64 RowReader::presentNumber(const char* attribute, qint64 fallback) const
{
    const QString text = required(attribute);
    return text.trimmed().isEmpty() ? fallback : toNumber(attribute, text);
}

QString RowReader::location() const
{
    const QString list = listName_.isEmpty() ? QString() : QStringLiteral(", list %1").arg(listName_);
    return QStringLiteral("%1%2, row %3").arg(fileName_, list).arg(rowNumber_);
}

qint64 RowReader::toNumber(const char* attribute, const QString& text) const
{
    const std::optional<qint64> value = parseDecimal(text);
    if (!value)
        throw CompileError(QStringLiteral("%1: the attribute %2 %3 (\"%4\")")
                               .arg(location(), QLatin1String(attribute), decimalFault(text), text));
    return *value;
}

}  // namespace lumicor
