#pragma once

#include "core/mqtt/Bridges.h"
#include "core/mqtt/TopicListsCsv.h"

namespace lumicor {

// The bridges as one flat CSV file (TopicListsCsv): one line per topic, the bridge's columns
// first, for the bridges the window saves (those with an address). The lines with the same
// Address, Port and Remote ID Client make one bridge.
// How the window and lumicor-cli read, write and exchange MQTT_Bridges.xml.
const TopicListsFile<Bridges>& bridgesFile();

}  // namespace lumicor
