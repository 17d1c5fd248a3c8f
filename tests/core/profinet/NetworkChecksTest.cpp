/*
 * Tests networkFaults, which checks a whole network and returns one message per fault. Each
 * message is prefixed with the device number and station name, and with slot and subslot where the
 * fault lies in a parameter. Parameter values are checked against what the parameter allows.
 * Station names are checked against the PROFINET naming rules, and both names and IP addresses are
 * checked for use by more than one device.
 */
#include "NetworkTestDevice.h"

#include "core/profinet/network/NetworkChecks.h"

#include <gtest/gtest.h>

namespace lumicor::profinet {
namespace {

using testing::networkTestDevice;
using testing::networkTestGsdml;
using testing::slotNumbered;

TEST(NetworkChecks, ParameterValuesThatAreEmptyOrNotAllowedAreFaults)
{
    const Catalogue catalogue;
    ProfinetNetwork network;
    // Two devices, so a fault in the second shows up as device #1 with its own station name.
    for (const char* station : {"io-1", "io-2"}) {
        network.push_back(networkTestDevice(networkTestGsdml()));
        network.back()->FNameOfStation = QLatin1String(station);
    }
    EXPECT_TRUE(networkFaults(network, catalogue).isEmpty()) << "the defaults are allowed";

    // Slot 2 holds module A with the parameter submodule in subslot 3 (a bit area of 2 bits).
    TParam& bits = slotNumbered(*network[1], 2)->SubSlotList[2].ParametersList[0].Parameters_List[0];
    // An empty fault text marks a value that must give no fault at all. Otherwise the single fault
    // must contain the text, which lets the "abc" case check only the middle of the message.
    const struct {
        const char* value;
        const char* fault;
    } cases[] = {
        {"3", ""},
        {"4", "The device #1 (\"io-2\"), slot 2, subslot 3: The value \"4\" is not allowed for the parameter \"Mode\". "
              "It allows: 0..3"},
        {"abc", "The value \"abc\" is not allowed"},
        {"", "The device #1 (\"io-2\"), slot 2, subslot 3: The parameter \"Mode\" has no value. It allows: 0..3"},
    };
    for (const auto& example : cases) {
        bits.FValue = QLatin1String(example.value);
        const QStringList faults = networkFaults(network, catalogue);
        if (*example.fault == 0) {
            EXPECT_TRUE(faults.isEmpty()) << example.value;
            continue;
        }
        // Exactly one fault is expected, since the first device keeps its defaults.
        ASSERT_EQ(faults.size(), 1) << example.value;
        EXPECT_TRUE(faults[0].contains(QLatin1String(example.fault))) << faults[0].toStdString();
    }
}

TEST(NetworkChecks, NamesAndAddressesAreCheckedAsTheWindowWarns)
{
    ProfinetNetwork network;
    // The first and third devices share a name. All three get one address, which is then changed
    // on device 1, so devices 0 and 2 share it.
    for (const char* station : {"io-1", "IO_2", "io-1"}) {
        network.push_back(networkTestDevice(networkTestGsdml()));
        network.back()->FNameOfStation = QLatin1String(station);
        network.back()->FIPAddress = QStringLiteral("192.168.1.7");
    }
    network[1]->FIPAddress = QStringLiteral("192.168.1.8");
    // Faults come in device order, with each device's name check before its address check. A clash
    // is reported on both devices, each message naming the other. IO_2 breaks the rules with upper
    // case and an underscore.
    EXPECT_EQ(networkFaults(network, Catalogue()),
              (QStringList{
                  "The device #0 (\"io-1\"): The Name of Station \"io-1\" is also used by the Device # 2.",
                  "The device #0 (\"io-1\"): The IP Address 192.168.1.7 is also used by the Device # 2.",
                  "The device #1 (\"IO_2\"): The Name of Station \"IO_2\" does not follow the PROFINET rules: lower-case "
                  "letters, digits, \"-\" and \".\"; labels of 1 to 63 characters separated by \".\", not starting or "
                  "ending with \"-\".",
                  "The device #2 (\"io-1\"): The Name of Station \"io-1\" is also used by the Device # 0.",
                  "The device #2 (\"io-1\"): The IP Address 192.168.1.7 is also used by the Device # 0.",
              }));
}

}  // namespace
}  // namespace lumicor::profinet
