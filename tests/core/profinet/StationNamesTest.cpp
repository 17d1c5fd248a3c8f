/*
 * Tests the Name of Station rules, the preset names proposed for a new device, and the warnings
 * for names and IP addresses used twice. The networks under test are built by networkNamed.
 */
#include "NetworkTestDevice.h"

#include "core/profinet/network/StationNames.h"

#include <gtest/gtest.h>

namespace lumicor::profinet {
namespace {

// addresses.value(index) gives an empty string past the end of the list, so addresses may be
// shorter than names or left out entirely.
ProfinetNetwork networkNamed(const QStringList& names, const QStringList& addresses = {})
{
    ProfinetNetwork network;
    for (qsizetype index = 0; index < names.size(); ++index) {
        network.push_back(std::make_unique<TPROFINET_Device>());
        network.back()->FNameOfStation = names[index];
        network.back()->FIPAddress = addresses.value(index);
    }
    return network;
}

// The cases accept lowercase letters, digits, hyphens and dots between labels. They reject upper
// case, underscores, non-ASCII letters, a leading or trailing hyphen, a trailing dot, a double dot
// and the empty name. 63 characters pass; 64 do not.
TEST(StationNames, NamingRules)
{
    const struct {
        const char* name;
        bool follows;
    } cases[] = {
        {"plc-1", true},       {"line2.conveyor", true}, {"a", true},           {"", false},
        {"PLC-1", false},      {"-plc", false},          {"plc-", false},       {"line..x", false},
        {"plc_1", false},      {"plc.", false},          {"ä-device", false},
    };
    for (const auto& example : cases)
        EXPECT_EQ(followsNamingRules(QString::fromUtf8(example.name)), example.follows) << example.name;
    EXPECT_TRUE(followsNamingRules(QString(63, QLatin1Char('a'))));
    EXPECT_FALSE(followsNamingRules(QString(64, QLatin1Char('a'))));
}

TEST(StationNames, PresetNamesFollowTheRulesAndAreUnique)
{
    const ProfinetNetwork network = networkNamed({"ertec200", "ertec200-2", "io"});
    const struct {
        QStringList candidates;
        const char* preset;
    } cases[] = {
        {{"ERTEC200"}, "ertec200-3"},
        {{"", "dns-name", "Head"}, "dns-name"},
        {{"", "", "Drive G120 (PN)"}, "drive-g120-pn"},
        {{"-x.--.Y-"}, "x.y"},
        {{"", ""}, "device"},
        {{"io"}, "io-2"},
        {{QString(40, QLatin1Char('b'))}, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
    };
    for (const auto& example : cases)
        EXPECT_EQ(presetNameOfStation(example.candidates, network), QLatin1String(example.preset))
            << example.candidates.join('|').toStdString();
    const ProfinetNetwork longNames = networkNamed({QString(31, QLatin1Char('c'))});
    const QString second = presetNameOfStation({QString(31, QLatin1Char('c'))}, longNames);
    // When the 31-character name is taken, the suffix -2 needs two characters, so the base is cut
    // to 29 and the result stays at 31.
    EXPECT_EQ(second, QString(29, QLatin1Char('c')) + QStringLiteral("-2"));
}

TEST(StationNames, NamesAndAddressesUsedTwiceAreWarnedAbout)
{
    const Catalogue catalogue;
    const ProfinetNetwork network =
        networkNamed({"io-1", "IO_2", "io-1", "io-4"}, {"192.168.1.10", "", "192.168.1.10", ""});
    // Devices are numbered from 0 in the messages: io-1 at index 0 is also used at index 2.
    EXPECT_EQ(nameOfStationWarnings(network, 0, catalogue),
              QStringList{"The Name of Station \"io-1\" is also used by the Device # 2."});
    EXPECT_TRUE(nameOfStationWarnings(network, 1, catalogue).at(0).startsWith(
        "The Name of Station \"IO_2\" does not follow the PROFINET rules"));
    EXPECT_TRUE(nameOfStationWarnings(network, 3, catalogue).isEmpty());
    EXPECT_EQ(ipAddressWarnings(network, 2, catalogue),
              QStringList{"The IP Address 192.168.1.10 is also used by the Device # 0."});
    // Indexes 1 and 3 both have empty addresses, yet neither gets a warning.
    EXPECT_TRUE(ipAddressWarnings(network, 1, catalogue).isEmpty()) << "empty addresses are not compared";
}

}  // namespace
}  // namespace lumicor::profinet
