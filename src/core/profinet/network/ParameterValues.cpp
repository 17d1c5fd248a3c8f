/*
 * Checks parameter values against what their data type and description allow, and words the
 * faults. typeRule maps each data type to a kind and, for whole numbers, a range. valueAllowed
 * applies that kind's test and adds the allowed-value ranges and the discrete choices where they
 * exist. allowedText describes the same limits for the messages, and storedValueFault adds the
 * case of a numeric parameter with no value.
 */
#include "core/profinet/network/ParameterValues.h"

#include "core/profinet/gsdml/GsdmlNumbers.h"
#include "core/tables/RowFault.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace lumicor::profinet {
namespace {

// Catalogue entries for the messages built below.
constexpr int valueNotAllowed = 2126;
constexpr int aNumber = 2127;
constexpr int textOfAtMost = 2128;
constexpr int bytesOfAtMost = 2129;
constexpr int noValue = 2130;

// Unchecked covers data types typeRule does not know; any value passes for them.
enum class ValueKind { Whole, Real, Text, Octets, Unchecked };

struct TypeRule {
    ValueKind kind = ValueKind::Unchecked;
    qint64 low = 0;
    qint64 high = 0;
};

// The type's limits widened to qint64. For Unsigned64 the top is cut to the largest qint64, so
// values above it count as out of range.
template <class Number>
TypeRule wholeRange()
{
    return {ValueKind::Whole, qint64(std::numeric_limits<Number>::min()),
            qint64(std::min<quint64>(std::numeric_limits<Number>::max(), quint64(std::numeric_limits<qint64>::max())))};
}

TypeRule typeRule(const TParam& parameter)
{
    const QString& type = parameter.FDataType;
    if (type == QLatin1String("Bit") || type == QLatin1String("Boolean"))
        return {ValueKind::Whole, 0, 1};
    if (type == QLatin1String("BitArea")) {
        // The width is held to 1..62 bits so the shift cannot overflow: a BitLength of 3 allows
        // 0..7, and one of 0 allows 0..1.
        const int bits = std::clamp(parameter.FBitLength, 1, 62);
        return {ValueKind::Whole, 0, (qint64(1) << bits) - 1};
    }
    if (type == QLatin1String("Integer8"))
        return wholeRange<qint8>();
    if (type == QLatin1String("Integer16"))
        return wholeRange<qint16>();
    if (type == QLatin1String("Integer32"))
        return wholeRange<qint32>();
    if (type == QLatin1String("Integer64"))
        return wholeRange<qint64>();
    if (type == QLatin1String("Unsigned8"))
        return wholeRange<quint8>();
    if (type == QLatin1String("Unsigned16"))
        return wholeRange<quint16>();
    if (type == QLatin1String("Unsigned32"))
        return wholeRange<quint32>();
    if (type == QLatin1String("Unsigned64"))
        return wholeRange<quint64>();
    if (type == QLatin1String("Float32") || type == QLatin1String("Float64"))
        return {ValueKind::Real};
    if (type == QLatin1String("VisibleString") || type == QLatin1String("UnicodeString8")
        || type == QLatin1String("61131_STRING") || type == QLatin1String("61131_WSTRING"))
        return {ValueKind::Text};
    if (type == QLatin1String("OctetString"))
        return {ValueKind::Octets};
    return {};
}

std::optional<double> realNumber(const QString& text)
{
    bool ok = false;
    // The C locale fixes the decimal point as a dot whatever the user's locale; infinities and NaN
    // count as no number.
    const double value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// One piece of an allowed-values text: a number or a range "low..high".
struct AllowedRange {
    double low = 0;
    double high = 0;
};

// Allowed values are parsed in the parameter's own kind: as reals for Real, otherwise as whole
// numbers.
std::optional<double> numberOf(ValueKind kind, const QString& text)
{
    if (kind == ValueKind::Real)
        return realNumber(text);
    const std::optional<qint64> whole = gsdml::parseWholeNumber(text);
    return whole ? std::optional<double>(double(*whole)) : std::nullopt;
}

// The ranges of the parameter's allowed values; pieces that are not numbers are left out, and
// no piece at all leaves the type's range alone.
std::vector<AllowedRange> allowedRanges(const TParam& parameter, ValueKind kind)
{
    std::vector<AllowedRange> ranges;
    for (const QString& piece : parameter.FAllowedValues.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype dots = piece.indexOf(QLatin1String(".."));
        // A piece without dots is a range of one value: "1 3..5" gives 1..1 and 3..5, and a
        // reversed piece such as 5..3 is dropped.
        const QString lowText = dots < 0 ? piece : piece.left(dots);
        const QString highText = dots < 0 ? piece : piece.mid(dots + 2);
        const std::optional<double> low = numberOf(kind, lowText);
        const std::optional<double> high = numberOf(kind, highText);
        if (low && high && *low <= *high)
            ranges.push_back({*low, *high});
    }
    return ranges;
}

bool withinAllowed(const std::vector<AllowedRange>& ranges, double value)
{
    // No usable range means no limit beyond the type's own.
    if (ranges.empty())
        return true;
    for (const AllowedRange& range : ranges) {
        if (value >= range.low && value <= range.high)
            return true;
    }
    return false;
}

// Whether a whole number is one the parameter allows (type range, allowed values, choices).
bool wholeAllowed(const TParam& parameter, const TypeRule& rule, qint64 value)
{
    // Checked in order: the type's range, the allowed ranges, then membership among the discrete
    // items when there are any. Example: Unsigned8 with choices 0 and 2 rejects 1 even though 1
    // lies in the type's range.
    if (value < rule.low || value > rule.high || !withinAllowed(allowedRanges(parameter, rule.kind), double(value)))
        return false;
    if (parameter.DiscreteList.empty())
        return true;
    for (const TDiscreteItem& item : parameter.DiscreteList) {
        if (item.FValue == value)
            return true;
    }
    return false;
}

bool octetsAllowed(const TParam& parameter, const QString& value)
{
    // A blank value passes. Otherwise each comma-separated piece must be a whole number 0..255,
    // and when FLength is positive there may be at most FLength pieces; with FLength 2, "1, 255"
    // passes and "1,2,3" fails.
    if (value.trimmed().isEmpty())
        return true;
    const QStringList bytes = value.split(QLatin1Char(','));
    if (parameter.FLength > 0 && bytes.size() > parameter.FLength)
        return false;
    for (const QString& byte : bytes) {
        const std::optional<qint64> number = gsdml::parseWholeNumber(byte.trimmed());
        if (!number || *number < 0 || *number > 255)
            return false;
    }
    return true;
}

bool valueAllowed(const TParam& parameter, const TypeRule& rule, const QString& value)
{
    switch (rule.kind) {
    case ValueKind::Whole: {
        const std::optional<qint64> number = gsdml::parseWholeNumber(value.trimmed());
        return number && wholeAllowed(parameter, rule, *number);
    }
    case ValueKind::Real: {
        const std::optional<double> number = realNumber(value.trimmed());
        return number && withinAllowed(allowedRanges(parameter, rule.kind), *number);
    }
    // The length counts QString units and limits only when FLength is positive.
    case ValueKind::Text: return parameter.FLength <= 0 || value.size() <= parameter.FLength;
    case ValueKind::Octets: return octetsAllowed(parameter, value);
    case ValueKind::Unchecked: return true;
    }
    return true;
}

// What the parameter allows, for the messages.
QString allowedText(const TParam& parameter, const TypeRule& rule, const Catalogue& catalogue)
{
    // Discrete items are described by the choices allowedChoices keeps, ahead of any range.
    if (!parameter.DiscreteList.empty())
        return allowedChoices(parameter).join(QStringLiteral(", "));
    switch (rule.kind) {
    case ValueKind::Whole:
        // Without usable allowed ranges the type's own limits are shown, for example 0..255 for
        // Unsigned8. With them, the allowed-values text is shown with its spacing simplified.
        return allowedRanges(parameter, rule.kind).empty() ? QStringLiteral("%1..%2").arg(rule.low).arg(rule.high)
                                                           : parameter.FAllowedValues.simplified();
    case ValueKind::Real:
        return allowedRanges(parameter, rule.kind).empty() ? catalogue.text(aNumber)
                                                           : parameter.FAllowedValues.simplified();
    case ValueKind::Text: return formatFields(catalogue.text(textOfAtMost), {QString::number(parameter.FLength)});
    case ValueKind::Octets: return formatFields(catalogue.text(bytesOfAtMost), {QString::number(parameter.FLength)});
    case ValueKind::Unchecked: break;
    }
    return {};
}

}  // namespace

QString shownValue(const TParam& parameter)
{
    // With discrete items the stored number is shown as its item's text; a value that is not a
    // whole number shows as empty.
    if (parameter.DiscreteList.empty() || parameter.FValue.isEmpty())
        return parameter.FValue;
    const std::optional<qint64> value = gsdml::parseWholeNumber(parameter.FValue.trimmed());
    return value ? parameter.GetDiscreteByValue(qint32(*value)) : QString();
}

QStringList allowedChoices(const TParam& parameter)
{
    const TypeRule rule = typeRule(parameter);
    QStringList choices;
    for (const TDiscreteItem& item : parameter.DiscreteList) {
        // For whole kinds only items that the type range and allowed values accept are offered;
        // for other kinds every item is.
        if (rule.kind != ValueKind::Whole || wholeAllowed(parameter, rule, item.FValue))
            choices << item.FText;
    }
    return choices;
}

QString parameterValueFault(const TParam& parameter, const QString& value, const Catalogue& catalogue)
{
    const TypeRule rule = typeRule(parameter);
    if (valueAllowed(parameter, rule, value))
        return {};
    return formatFields(catalogue.text(valueNotAllowed),
                        {value, parameter.FName, allowedText(parameter, rule, catalogue)});
}

QString storedValueFault(const TParam& parameter, const Catalogue& catalogue)
{
    const TypeRule rule = typeRule(parameter);
    // An empty value is its own fault only for numeric kinds. Empty text or bytes fall through to
    // the usual check, which passes them.
    if (parameter.FValue.trimmed().isEmpty() && (rule.kind == ValueKind::Whole || rule.kind == ValueKind::Real))
        return formatFields(catalogue.text(noValue), {parameter.FName, allowedText(parameter, rule, catalogue)});
    return parameterValueFault(parameter, parameter.FValue, catalogue);
}

}  // namespace lumicor::profinet
