/*
 * Tests the JSON writer behind the compiled documents. It covers string escaping into pure ASCII,
 * compact output of value trees in insertion order and the CR LF that ends a whole document. It
 * also covers the parsing of integer text, whose errors carry a source description supplied by the
 * caller. compact() renders a value through writeCompact into a fresh buffer, so trees can be
 * compared as bytes.
 */
#include "core/compile/CompileError.h"
#include "core/compile/Json.h"
#include "core/compile/JsonNumberText.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

QByteArray compact(const JsonValue& value)
{
    QByteArray out;
    value.writeCompact(out);
    return out;
}

TEST(JsonWriter, EscapesStringsToPureAscii)
{
    const struct {
        QString text;
        const char* written;
    } cases[] = {
        {QStringLiteral("plain text"), R"("plain text")"},
        {QStringLiteral("a\"b"), R"("a\"b")"},
        {QStringLiteral("/api/values"), R"("\/api\/values")"},
        {QStringLiteral("c:\\dir"), R"("c:\\dir")"},
        {QString(QChar(8)) + QChar(9) + QChar(10) + QChar(12) + QChar(13), R"("\b\t\n\f\r")"},
        {QString(QChar(0)) + QChar(1) + QChar(31), R"("\u0000\u0001\u001F")"},
        {QString(QChar(127)), "\"\x7F\""},
        {QString(QChar(0x80)), R"("\u0080")"},
        {QStringLiteral("\u00E9\u20AC"), R"("\u00E9\u20AC")"},
        // A character outside the basic plane is written as its two UTF-16 code units.
        {QString::fromUcs4(U"\U0001F600"), R"("\uD83D\uDE00")"},
        // The two characters backslash and n of a certificate become \\n.
        {QStringLiteral("A\\nB"), R"("A\\nB")"},
    };
    for (const auto& c : cases) {
        QByteArray out;
        writeJsonString(c.text, out);
        EXPECT_EQ(out, QByteArray(c.written)) << c.written;
    }
}

TEST(JsonWriter, WritesCompactTreesInInsertionOrderWithCrLf)
{
    JsonValue root = JsonValue::object();
    // Keys keep the order of the add calls rather than a sorted order, so z comes before a/b, and
    // keys are escaped like any string.
    root.add("z", JsonValue::number(-5))
        .add("a/b", JsonValue::array().append(JsonValue::boolean(true)).append(JsonValue::boolean(false)).append(JsonValue::null()))
        .add("empty", JsonValue::object())
        .add("list", JsonValue::array())
        .add("text", JsonValue::string(QString()));
    EXPECT_EQ(compact(root), QByteArray(R"({"z":-5,"a\/b":[true,false,null],"empty":{},"list":[],"text":""})"));
    // A whole document is the compact text followed by CR LF.
    EXPECT_EQ(jsonDocumentBytes(root), compact(root) + "\r\n");
}

TEST(JsonWriter, NumberFromTextIsCanonicalOrAnErrorNamingTheSource)
{
    // Blanks around the digits, a plus sign and leading zeros are dropped, and -0 is written as 0.
    const struct {
        const char* text;
        const char* written;
    } valid[] = {{"1883", "1883"}, {"01883", "1883"}, {"+5", "5"}, {" 7 ", "7"}, {"-1", "-1"}, {"-0", "0"}};
    for (const auto& c : valid) {
        const JsonValue number = numberFromText(QString::fromLatin1(c.text), [] { return QStringLiteral("here"); });
        EXPECT_EQ(compact(number), QByteArray(c.written)) << c.text;
    }

    // Only an optional sign followed directly by decimal digits is accepted, so fractions,
    // exponents, hex prefixes, trailing letters and a blank after the sign are refused.
    // 1234567890123456789 is already out of range, although it fits in 64 bits.
    const struct {
        const char* text;
        const char* fault;
    } refused[] = {{"", "is not a number"},    {" ", "is not a number"},   {"abc", "is not a number"},
                   {"1.5", "is not a number"}, {"1e3", "is not a number"}, {"0x10", "is not a number"},
                   {"12a", "is not a number"}, {"+", "is not a number"},   {"- 1", "is not a number"},
                   {"1234567890123456789", "is out of range"},
                   {"9223372036854775807", "is out of range"},
                   {"-99999999999999999999", "is out of range"}};
    for (const auto& c : refused) {
        try {
            numberFromText(QString::fromLatin1(c.text),
                           [] { return QStringLiteral("MQTT_Set_Topic.xml, list MQTT_Publish, row 2, attribute QoS"); });
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CompileError& error) {
            // The message is the lambda's source text, a colon, the input in quotes and then the
            // fault.
            EXPECT_EQ(error.message(), QStringLiteral("MQTT_Set_Topic.xml, list MQTT_Publish, row 2, attribute QoS: \"%1\" %2")
                                           .arg(QString::fromLatin1(c.text), QLatin1String(c.fault)));
        }
    }
}

}  // namespace
}  // namespace lumicor
