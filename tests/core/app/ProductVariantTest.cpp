/*
 * Tests the product variant table: each variant's codes, window title and description, which
 * values are known, and how many steps each variant has. Strings are compared exactly, including
 * trailing spaces and double spaces. Values outside 0 to 27 and 100 to 131 must give empty
 * strings, three steps and no step row.
 */
#include "core/app/ProductVariant.h"
#include "core/app/Version.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

struct VariantCase {
    int variant;
    const char* code;
    const char* title;
    const char* description;
};

TEST(ProductVariant, CodesTitlesAndDescriptions)
{
    // The expected titles keep their trailing space, and variant 130 has two spaces after "MQTT",
    // so a trimmed or reformatted table fails.
    const VariantCase cases[] = {
        {9, "CF52M09", "Ombrix - Configurator CF52M09 - BACnet Slave / MQTT Broker ", "BACnet Slave / MQTT Broker - Converter"},
        {0, "CF52M00", "Ombrix - Configurator CF52M00 - MQTT Broker ", "MQTT Broker"},
        {130, "CF52R67", "Ombrix - Configurator CF52R67 - MQTT  / HTTP/REST Server ", "MQTT  / HTTP/REST Server - Converter"},
        {106, "CF52R16", "Ombrix - Configurator CF52R16 - BACnet Slave / HTTP/REST Server ",
         "BACnet Slave / HTTP/REST Server - Converter"},
        {107, "CF52R21", "Ombrix - Configurator CF52R21 - CAN / HTTP/REST Server ", "CAN / HTTP/REST Server - Converter"},
        {131, "CF52R69", "Ombrix - Configurator CF52R69 - MQTT Broker / HTTP/REST Server ",
         "MQTT Broker / HTTP/REST Server - Converter"},
    };
    for (const VariantCase& c : cases) {
        const VariantInfo info = variantInfo(c.variant);
        EXPECT_TRUE(info.known) << c.variant;
        EXPECT_EQ(info.configuratorCode, QString::fromLatin1(c.code)) << c.variant;
        EXPECT_EQ(info.windowTitle, QString::fromLatin1(c.title)) << c.variant;
        EXPECT_EQ(info.description, QString::fromLatin1(c.description)) << c.variant;
        // Every variant reports the same build version, which comes from LUMICOR_VERSION.
        EXPECT_EQ(info.softwareVersion, QStringLiteral(LUMICOR_VERSION));
    }
    EXPECT_EQ(variantInfo(9).hardwareCode, QStringLiteral("GW52M09"));
    EXPECT_EQ(variantInfo(103).manualCode, QStringLiteral("UM52R10"));
}

TEST(ProductVariant, EveryTableValueIsKnownAndNothingElse)
{
    // The sweep goes past both ends of each known range, including negative values and values up
    // to 259.
    for (int variant = -5; variant < 260; ++variant) {
        const bool inTable = (variant >= 0 && variant <= 27) || (variant >= 100 && variant <= 131);
        const VariantInfo info = variantInfo(variant);
        EXPECT_EQ(info.known, inTable) << variant;
        if (!inTable) {
            EXPECT_TRUE(info.windowTitle.isEmpty());
            EXPECT_TRUE(info.configuratorCode.isEmpty());
            EXPECT_EQ(stepCount(variant), 3);
            EXPECT_FALSE(hasStepRow(variant));
        }
    }
}

TEST(ProductVariant, StepCountsFollowTheStepTable)
{
    // The pairs are variant and step count; 1, 28 and 99 show the fallback count of 3.
    const std::pair<int, int> counts[] = {{9, 8}, {0, 6}, {7, 6}, {23, 6}, {27, 7}, {100, 4}, {102, 4}, {104, 4},
                                          {111, 4}, {114, 4}, {127, 4}, {101, 5}, {103, 5}, {105, 5}, {106, 6},
                                          {107, 6}, {108, 8}, {110, 6}, {124, 6}, {1, 3}, {28, 3}, {99, 3}};
    for (const auto& [variant, steps] : counts)
        EXPECT_EQ(stepCount(variant), steps) << variant;
    const std::vector<StepButton> nine = middleSteps(9);
    // Variant 9 has 8 steps, and 5 of them are middle steps; its last two are the BACnet access
    // and EDE file steps.
    ASSERT_EQ(nine.size(), 5u);
    EXPECT_EQ(nine[3], StepButton::BacnetSetAccess);
    EXPECT_EQ(nine[4], StepButton::BacnetEdeFile);
}

}  // namespace
}  // namespace lumicor
