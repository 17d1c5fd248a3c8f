#pragma once

#include "core/mqtt/Bridges.h"
#include "core/mqtt/TopicListsCsv.h"

namespace lumicor {

// The bridges as one flat CSV file (TopicListsCsv): one line per topic, the bridge's columns
// first. The lines with the same Address, Port and Remote ID Client make one bridge.

// The bridges the window saves: those with an address.
QByteArray exportBridgesCsv(const Bridges& bridges, const Catalogue& catalogue);

// The topics table of one bridge (index in Bridge_List) exchanges as the other rule tables do;
// the rules run the window's OK checks with the candidate as the bridge's topics. They refer to
// the bridges, which must outlive them.
CsvTableRules bridgeTopicsCsvRules(const Bridges& bridges, int index);

using BridgesCsvImport = TopicListsImport<Bridges>;
// Reads the file and runs the window's OK checks on the result.
BridgesCsvImport importBridgesCsv(const QByteArray& bytes, const Catalogue& catalogue);

// The project's MQTT_Bridges.xml, loaded as the window loads it; an import replaces every
// bridge and saves the file only when the whole CSV file passes.
CsvExchange exportBridgesFile(const QString& projectFolder, const Catalogue& catalogue);
CsvExchange importBridgesFile(const QString& projectFolder, const QByteArray& csv, const Catalogue& catalogue);

}  // namespace lumicor
