#pragma once

#include "core/mqtt/Bridges.h"
#include "core/tables/TableCsv.h"

namespace lumicor {

// The bridges as one flat CSV file: one line per topic, the bridge's columns first and repeated
// on each of its lines; a bridge without topics has one line with empty topic columns. On
// import the lines with the same Address, Port and Remote ID Client make one bridge (its other
// cells must agree), in the order of their first line.

// The flat table: the bridges table's columns, then the topics table's, with their titles.
RuleTable bridgesFlatTable(const Catalogue& catalogue);

// The bridges the window saves: those with an address.
QByteArray exportBridgesCsv(const Bridges& bridges, const Catalogue& catalogue);

// The topics table of one bridge (index in Bridge_List) exchanges as the other rule tables do;
// the rules run the window's OK checks with the candidate as the bridge's topics. They refer to
// the bridges and the catalogue, which must outlive them.
CsvTableRules bridgeTopicsCsvRules(const Bridges& bridges, int index, const Catalogue& catalogue);

struct BridgesCsvImport {
    CsvImport csv;     // the fault, when there is one, and the notes
    Bridges bridges;   // the imported bridges, when there is no fault
};
// Reads the file and runs the window's OK checks on the result.
BridgesCsvImport importBridgesCsv(const QByteArray& bytes, const Catalogue& catalogue);

// The project's MQTT_Bridges.xml, loaded as the window loads it; an import replaces every
// bridge and saves the file only when the whole CSV file passes.
CsvExchange exportBridgesFile(const QString& projectFolder, const Catalogue& catalogue);
CsvExchange importBridgesFile(const QString& projectFolder, const QByteArray& csv, const Catalogue& catalogue,
                              const CsvImportOptions& options = {});

}  // namespace lumicor
