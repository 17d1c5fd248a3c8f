/*
 * Checks productCodeList, which returns the product codes offered for a variant number, and the
 * reading of a code into cellular, eSim and VPN options and into whether it counts as BACnet/IP.
 * One test compares list sizes, first items and a sixth or last item, and expects empty lists for
 * variants that have no codes. The other passes codes, including padded lower-case text and an
 * empty string, through GetOptionsFormProductCode and isBacnetIp.
 */
#include "core/settings/ProductCode.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(ProductCode, ListsPerVariant)
{
    struct Case {
        int variant;
        qsizetype size;
        const char* first;
        const char* sixth;  // or the last of a five-item list
    };
    const Case cases[] = {
        {7, 5, "GW52M07-B2", "GW52M07-N5T-E-VPN-B2"},
        {9, 10, "GW52M09-IP-B2", "GW52M09-MSTP-B2"},
        {105, 10, "GW52R14-IP-B2", "GW52R14-MSTP-B2"},
        {106, 10, "GW52R16-IP-B2", "GW52R16-MSTP-B2"},
        {100, 10, "GW52R04-2-B2", "GW52R04-5-B2"},
        {117, 10, "GW52R41-2-B2", "GW52R41-5-B2"},
        {103, 5, "GW52R10-B2", "GW52R10-N5T-E-VPN-B2"},
        {131, 5, "GW52R69-B2", "GW52R69-N5T-E-VPN-B2"},
    };
    for (const Case& c : cases) {
        const QStringList codes = productCodeList(c.variant);
        ASSERT_EQ(codes.size(), c.size) << c.variant;
        EXPECT_EQ(codes.first(), QLatin1String(c.first)) << c.variant;
        // Index min(5, size - 1) picks the sixth item of a ten-item list and item 4, the last, of
        // a five-item list.
        EXPECT_EQ(codes.value(std::min<qsizetype>(5, c.size - 1)), QLatin1String(c.sixth)) << c.variant;
    }
    EXPECT_EQ(productCodeList(9).value(4), QStringLiteral("GW52M09-IP-N5T-E-VPN-B2"));
    EXPECT_EQ(productCodeList(7).value(3), QStringLiteral("GW52M07-N5T-VPN-B2"));
    // Variants outside the code-bearing set, including 0 and 132 at the edges, give empty lists
    // rather than failing.
    for (const int none : {0, 6, 8, 23, 27, 99, 132})
        EXPECT_TRUE(productCodeList(none).isEmpty()) << none;
}

TEST(ProductCode, OptionsAndBacnetType)
{
    struct Case {
        const char* code;
        bool cellular, eSim, vpn, bacnetIp;
    };
    // The padded lower-case code still yields cellular and eSim, yet isBacnetIp gives false for
    // it; empty text gives false for every flag.
    const Case cases[] = {
        {"GW52M09-IP-N5T-E-VPN-B2", true, true, true, true},
        {"GW52M09-MSTP-B2", false, false, false, false},
        {"GW52M07-N5T-VPN-B2", true, false, true, false},
        {" gw52m09-ip-n5t-e-b2 ", true, true, false, false},
        {"", false, false, false, false},
    };
    for (const Case& c : cases) {
        const ProductOptions options = GetOptionsFormProductCode(QLatin1String(c.code));
        EXPECT_EQ(options.cellular, c.cellular) << c.code;
        EXPECT_EQ(options.eSim, c.eSim) << c.code;
        EXPECT_EQ(options.vpn, c.vpn) << c.code;
        EXPECT_EQ(isBacnetIp(QLatin1String(c.code)), c.bacnetIp) << c.code;
    }
}

}  // namespace
}  // namespace lumicor
