#pragma once

#include "core/mqtt/SetTopicRules.h"
#include "core/tables/TableCsv.h"

namespace lumicor {

// Spreadsheet exchange of the publish and subscribe tables. The import rules run the window's
// OK checks on the rules with the candidate in place of the table; they refer to the rules,
// which must outlive them.
CsvTableRules setTopicCsvRules(const SetTopicRules& rules, MqttTable which, int productVariant);

// One table of the project's MQTT_Set_Topic.xml, loaded as the window loads it; an import
// saves the file only when the whole CSV file passes.
CsvExchange exportSetTopicTable(const QString& projectFolder, MqttTable which, const Catalogue& catalogue);
CsvExchange importSetTopicTable(const QString& projectFolder, MqttTable which, int productVariant,
                                const SheetText& sheet, const Catalogue& catalogue, const CsvImportOptions& options = {});

}  // namespace lumicor
