/*
 * Tests the engineering-unit tables: descriptions for codes 0 to 236, the grouping of the codes
 * into 23 picker categories, and the texts and labels the picker shows. Codes out of range and
 * texts that are not numbers fall back to "unknown".
 */
#include "core/fieldtables/EngineeringUnits.h"
#include "core/texts/Catalogue.h"

#include <gtest/gtest.h>
#include <set>

namespace lumicor {
namespace {

TEST(EngineeringUnits, DescriptionsCoverEveryCodeButOne)
{
    int known = 0;
    // Counts the codes with a known description: 236 of the 237 codes have one, and code 207 is
    // the one without.
    for (int code = 0; code <= 236; ++code)
        known += unitDescription(code) != QLatin1String("unknown");
    EXPECT_EQ(known, 236);
    EXPECT_EQ(unitDescription(207), "unknown");
    EXPECT_EQ(unitDescription(-1), "unknown");
    EXPECT_EQ(unitDescription(237), "unknown");
    EXPECT_EQ(unitDescription(0), "square-meters");
    EXPECT_EQ(unitDescription(51), "housepower");
    EXPECT_EQ(unitDescription(236), "minutes-per-degree-kelvin");
}

TEST(EngineeringUnits, CategoriesHoldEveryCodeOnce)
{
    const auto& categories = unitCategories();
    ASSERT_EQ(categories.size(), 23u);
    const Catalogue english;
    EXPECT_EQ(english.text(categories.front().name), "Acceleration");
    EXPECT_EQ(english.text(categories.back().name), "Other");
    EXPECT_EQ(categories.back().codes.size(), 59u);
    std::multiset<int> codes;
    for (const UnitCategory& category : categories)
        codes.insert(category.codes.begin(), category.codes.end());
    // With 237 entries and a count of one for each code, no code is missing, repeated or out of
    // range.
    ASSERT_EQ(codes.size(), 237u);
    for (int code = 0; code <= 236; ++code)
        EXPECT_EQ(codes.count(code), 1u) << code;
}

TEST(EngineeringUnits, PickerTextsAndLabels)
{
    EXPECT_EQ(unitCodeAt(16, 2), 181);  // Temperature, third unit
    EXPECT_EQ(unitLabel("181"), "-> degrees-Kelvin-per-hour");
    // An item's text can differ from its label: 172 shows one spelling in the list and another in
    // the label, and 207 has an item text but the label "unknown".
    EXPECT_EQ(unitItemText(172), "ohms-meters");
    EXPECT_EQ(unitLabel("172"), "-> ohm-meters");
    EXPECT_EQ(unitItemText(207), "per-mille");
    EXPECT_EQ(unitLabel("207"), "-> unknown");
    EXPECT_EQ(unitItemText(139), "megajoules-per-square-meter");
    EXPECT_EQ(unitItemText(140), "megajoules-per-square-foot");
    EXPECT_EQ(unitLabel("abc"), "-> unknown");
    EXPECT_EQ(unitLabel("62"), "-> degrees-Celsius");
    EXPECT_EQ(unitCodeAt(0, -1), 0) << "no unit selected";
    // Category 23 is one past the last of the 23 categories, so it gives 0, as no selection does.
    EXPECT_EQ(unitCodeAt(23, 0), 0);
}

}  // namespace
}  // namespace lumicor
