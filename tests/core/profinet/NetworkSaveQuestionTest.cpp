/*
 * Tests the texts shown when saving a PROFINET network: the question that lists what a save would
 * drop after a partial load, and the message for a failed write.
 */
#include "core/profinet/network/NetworkSaveQuestion.h"

#include <gtest/gtest.h>

namespace lumicor::profinet {
namespace {

// An empty load gives an empty question. Otherwise the file read error comes first, then each
// skipped device by number. A non-empty station name is quoted in parentheses, and each reason
// ends with a period.
TEST(NetworkSaveQuestion, NamesTheStopAndEveryDeviceLeftOut)
{
    const Catalogue catalogue;
    NetworkLoad load;
    EXPECT_TRUE(droppedDevicesQuestion(load, catalogue).isEmpty());

    // Device 3 has an empty station name, so its line in the message has no parentheses.
    load.skipped.push_back({2, "GSDML-a.xml", "station-a", "the GSDML copy GSDML-a.xml is missing"});
    load.skipped.push_back({3, "GSDML-b.xml", "", "the attribute UpdateTime is missing"});
    load.error = "line 1, column 2: invalid markup";
    EXPECT_EQ(droppedDevicesQuestion(load, catalogue),
              "These devices of the network file could not be loaded; saving now leaves them out:\n"
              "The file PROFINET_Master_Network.xml cannot be read: line 1, column 2: invalid markup.\n"
              "The device #2 (\"station-a\") of PROFINET_Master_Network.xml is left out: the GSDML copy "
              "GSDML-a.xml is missing.\n"
              "The device #3 of PROFINET_Master_Network.xml is left out: the attribute UpdateTime is missing.\n"
              "Save the network without them?");
}

// The failure message puts the network file name before the reason, with no period added.
TEST(NetworkSaveQuestion, SaveFailureNamesTheFile)
{
    EXPECT_EQ(networkSaveFailedMessage("disk full", Catalogue()),
              "The file PROFINET_Master_Network.xml could not be written: disk full");
}

}  // namespace
}  // namespace lumicor::profinet
