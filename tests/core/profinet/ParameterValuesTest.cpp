/*
 * Checks the parameter value rules: parameterValueFault on typed and range-limited values,
 * allowedChoices on discrete lists, and storedValueFault on parameters with no stored value. Every
 * fault is compared as full text, and an empty string means the value is accepted.
 */
#include "core/profinet/network/ParameterValues.h"

#include <gtest/gtest.h>

namespace lumicor::profinet {
namespace {

// Every parameter is named Speed, which is why each expected message quotes that name. bitLength
// matters only for BitArea, and length only for the string types.
TParam parameter(const char* dataType, const char* allowed = "", int bitLength = 0, int length = 0)
{
    TParam result;
    result.FName = QStringLiteral("Speed");
    result.FDataType = QLatin1String(dataType);
    result.FAllowedValues = QLatin1String(allowed);
    result.FBitLength = bitLength;
    result.FLength = length;
    return result;
}

TEST(ParameterValues, ValuesAreCheckedAgainstTheTypeAndTheAllowedValues)
{
    const Catalogue catalogue;
    // Where allowed is empty, the permitted range comes from the type: Unsigned8 gives 0..255, and
    // BitArea with bit length 3 gives 0..7, the largest 3-bit value. Hex text such as 0x10, which
    // is 16, passes 0..99. An OctetString of length 2 rejects 0x100 as more than one byte and
    // 1,2,3 as three bytes. TimeStamp accepts any text.
    const struct {
        TParam parameter;
        const char* value;
        const char* allows;  // empty when the value is taken
    } cases[] = {
        {parameter("Unsigned8", "0..99"), "99", ""},
        {parameter("Unsigned8", "0..99"), "150", "0..99"},
        {parameter("Unsigned8", "0..99"), "0x10", ""},
        {parameter("Unsigned8"), "256", "0..255"},
        {parameter("Unsigned8"), "-1", "0..255"},
        {parameter("Integer16"), "-5x", "-32768..32767"},
        {parameter("Integer16"), "-5", ""},
        {parameter("Integer32", "1 3 10..12"), "11", ""},
        {parameter("Integer32", "1 3 10..12"), "2", "1 3 10..12"},
        {parameter("Unsigned32"), "4294967295", ""},
        {parameter("Unsigned64"), "9223372036854775807", ""},
        {parameter("Bit"), "2", "0..1"},
        {parameter("BitArea", "", 3), "abc", "0..7"},
        {parameter("BitArea", "", 3), "7", ""},
        {parameter("Float32", "0.5..2.5"), "1.25", ""},
        {parameter("Float32", "0.5..2.5"), "3", "0.5..2.5"},
        {parameter("Float32"), "1e3x", "a number"},
        {parameter("VisibleString", "", 0, 4), "abcd", ""},
        {parameter("VisibleString", "", 0, 4), "abcde", "text of at most 4 characters"},
        {parameter("OctetString", "", 0, 2), "0x01,0xFF", ""},
        {parameter("OctetString", "", 0, 2), "0x01,0x100", "at most 2 bytes, written as 0x01,0x02"},
        {parameter("OctetString", "", 0, 2), "1,2,3", "at most 2 bytes, written as 0x01,0x02"},
        {parameter("TimeStamp"), "whatever", ""},
    };
    for (const auto& example : cases) {
        const QString fault = parameterValueFault(example.parameter, QLatin1String(example.value), catalogue);
        const QString expected =
            *example.allows ? QStringLiteral("The value \"%1\" is not allowed for the parameter \"Speed\". It allows: %2")
                                  .arg(QLatin1String(example.value), QLatin1String(example.allows))
                            : QString();
        EXPECT_EQ(fault, expected) << example.parameter.FDataType.toStdString() << " " << example.value;
    }
}

TEST(ParameterValues, ChoicesAreLimitedToTheAllowedValues)
{
    const Catalogue catalogue;
    // The allowed values 0 and 2 drop Slow (value 1) from the choices. The fault then lists the
    // choice texts, Off and Fast, rather than the numbers.
    TParam mode = parameter("Unsigned8", "0 2");
    mode.DiscreteList = {{0, QStringLiteral("Off")}, {1, QStringLiteral("Slow")}, {2, QStringLiteral("Fast")}};
    EXPECT_EQ(allowedChoices(mode), (QStringList{"Off", "Fast"}));
    EXPECT_EQ(parameterValueFault(mode, QStringLiteral("1"), catalogue),
              QStringLiteral("The value \"1\" is not allowed for the parameter \"Speed\". It allows: Off, Fast"));
    // 3 has no text in the discrete list and lies outside the allowed values, so it is rejected as
    // well.
    EXPECT_EQ(parameterValueFault(mode, QStringLiteral("3"), catalogue).isEmpty(), false);
    EXPECT_EQ(parameterValueFault(mode, QStringLiteral("2"), catalogue), QString());
}

TEST(ParameterValues, AnEmptyStoredNumberIsAFaultAnEmptyTextIsNot)
{
    const Catalogue catalogue;
    // parameter() leaves FValue empty. For a number type that is a fault naming the allowed range;
    // for VisibleString it is not a fault.
    EXPECT_EQ(storedValueFault(parameter("Unsigned16", "0..100"), catalogue),
              QStringLiteral("The parameter \"Speed\" has no value. It allows: 0..100"));
    EXPECT_EQ(storedValueFault(parameter("VisibleString", "", 0, 8), catalogue), QString());
    TParam set = parameter("Unsigned16", "0..100");
    set.FValue = QStringLiteral("100");
    EXPECT_EQ(storedValueFault(set, catalogue), QString());
}

}  // namespace
}  // namespace lumicor::profinet
