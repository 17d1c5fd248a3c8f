#pragma once

#include "core/datamap/DataMap.h"
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"

namespace lumicor {

// The variant's map tables as their windows load them from the project's files (a missing file
// gives empty tables; the PROFINET mapping, which no step edits, is known only when its file
// exists). A window opening the map puts its own, possibly unsaved, rows in place of its file's.
class ProjectMapTables {
public:
    ProjectMapTables(const QString& projectFolder, int productVariant);
    ProjectMapTables(const ProjectMapTables&) = delete;  // the map points into its own tables
    ProjectMapTables& operator=(const ProjectMapTables&) = delete;

    const MapTables& tables() const { return tables_; }
    void replace(MapTable table, const RuleTable& rows) { tables_[table] = &rows; }

private:
    BacnetSlaveObjects bacnet_;
    ModbusTcpMasterRules modbus_;
    SetTopicRules topics_;
    ProfinetMasterMapping mapping_;
    MapTables tables_;
};

// The map of the project's saved files.
DataMap projectDataMap(const QString& projectFolder, int productVariant);

}  // namespace lumicor
