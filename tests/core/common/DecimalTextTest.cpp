/*
 * parseDecimal must give the same answer for UTF-8 bytes and for QString text: outer blanks are
 * trimmed, while inner blanks, stray characters and wide digits are refused. The 18-digit case
 * reads, but the 19-digit one is refused even though it fits in qint64.
 */
#include "core/common/DecimalText.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Attribute bytes and QString text read alike, Unicode blanks around the digits included.
TEST(DecimalText, BytesAndTextReadAlike)
{
    const struct {
        const char* utf8;
        // An empty optional means the text is refused.
        std::optional<qint64> value;
    } cases[] = {
        {"1883", 1883},          {" -12\t", -12},       {"+7", 7},           {"007", 7},
        {"\xC2\xA0" "5\xE3\x80\x80", 5},                {"", std::nullopt},  {"  ", std::nullopt},
        {"1 2", std::nullopt},   {"x1", std::nullopt},  {"-", std::nullopt}, {"\xEF\xBC\x95", std::nullopt},
        {"999999999999999999", 999999999999999999},     {"1234567890123456789", std::nullopt},
    };
    // Each case goes through both overloads, so the failure message names the input whose byte and
    // text readings differ.
    for (const auto& c : cases) {
        EXPECT_EQ(parseDecimal(QUtf8StringView(c.utf8)), c.value) << c.utf8;
        EXPECT_EQ(parseDecimal(QString::fromUtf8(c.utf8)), c.value) << c.utf8;
    }
}

}  // namespace
}  // namespace lumicor
