/*
 * Checks the single-byte code page table behind decodeAnsi and encodeAnsi outside Windows: every
 * byte decodes to one character and encodes back to itself, and characters the table lacks become
 * "?".
 */
#include "core/texts/AnsiCodePage.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

struct AnsiCodePage : ::testing::Test {
    // On Windows the conversion follows the machine's code page, so these fixed expectations would
    // not hold there.
    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "Windows uses the machine's own ANSI code page";
#endif
    }
};

// Language files are read and EDE files written with the same table, so every byte comes back.
TEST_F(AnsiCodePage, EveryByteSurvivesARoundTrip)
{
    // All 256 byte values, in order.
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = decodeAnsi(all);
    // One character per byte, so no byte is dropped or split.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeAnsi(text), all);
}

TEST_F(AnsiCodePage, WindowsCharactersAndCharactersOutsideIt)
{
    const struct {
        const char16_t* text;
        QByteArray bytes;
    } cases[] = {
        {u"\u20AC-Z\u00E4hler", "\x80-Z\xE4hler"},
        {u"A\u2013B \u201Equote\u201C Wert\u2026 Brand\u2122", "A\x96" "B \x84quote\x93 Wert\x85 Brand\x99"},
        {u"\u0160\u0153\u0178 \u00FF", "\x8A\x9C\x9F \xFF"},
        {u"\u03A9 \u4E2D", "? ?"},
        {u"\U0001F600!", "?!"},
        {u"\xD800!", "?!"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(encodeAnsi(text), c.bytes) << text.toStdString();
    }
    // Byte 0x81, which has no Windows character, decodes to U+0081, and that is what lets every
    // byte survive the round trip.
    EXPECT_EQ(decodeAnsi("\x80\x9F\xA0\x81"), QString::fromUtf16(u"\u20AC\u0178\u00A0\u0081"));
}

}  // namespace
}  // namespace lumicor
