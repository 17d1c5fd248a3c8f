#include "core/profinet/network/NetworkSaveQuestion.h"

#include <gtest/gtest.h>

namespace lumicor::profinet {
namespace {

TEST(NetworkSaveQuestion, NamesTheStopAndEveryDeviceLeftOut)
{
    const Catalogue catalogue;
    NetworkLoad load;
    EXPECT_TRUE(droppedDevicesQuestion(load, catalogue).isEmpty());

    load.skipped.push_back({2, "GSDML-a.xml", "Device 2 (GSDML-a.xml): the file is missing"});
    load.error = "Device 3: attribute UpdateTime missing";
    EXPECT_EQ(droppedDevicesQuestion(load, catalogue),
              "These devices of the network file could not be loaded; saving now leaves them out:\n"
              "Device 3: attribute UpdateTime missing\n"
              "Device 2 (GSDML-a.xml): the file is missing\n"
              "Save the network without them?");
}

TEST(NetworkSaveQuestion, SaveFailureNamesTheFile)
{
    EXPECT_EQ(networkSaveFailedMessage("disk full"),
              "The file PROFINET_Master_Network.xml could not be written: disk full");
}

}  // namespace
}  // namespace lumicor::profinet
