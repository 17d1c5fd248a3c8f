/*
 * Loads, for one product variant, only the rule files whose tables its data-map plan names, and
 * records in tables_ a pointer to each loaded table for buildDataMap to read. These pointers aim
 * at this object's own members, so it must stay alive while the map is built. projectDataMap keeps
 * it as a local across the buildDataMap call for that reason.
 */
#include "core/datamap/ProjectMapTables.h"

#include "core/app/ProjectFiles.h"
#include "core/tables/ProjectXmlFile.h"

#include <QFileInfo>
#include <set>

namespace lumicor {

ProjectMapTables::ProjectMapTables(const QString& projectFolder, int productVariant)
{
    std::set<MapTable> wanted;
    for (const AreaPlan& plan : dataMapPlan(productVariant)) {
        wanted.insert(plan.fillers.tables.begin(), plan.fillers.tables.end());
        wanted.insert(plan.readers.tables.begin(), plan.readers.tables.end());
    }
    const ProjectFiles files = projectFilesFor(projectFolder);
    // Asking for BacnetRead also maps BacnetWrite, since one load fills both tables; Modbus and
    // the two topic tables work the same way.
    if (wanted.count(MapTable::BacnetRead)) {
        bacnet_.load(files.bacnetSlave, files.parGen);
        tables_[MapTable::BacnetRead] = &bacnet_.read;
        tables_[MapTable::BacnetWrite] = &bacnet_.write;
    }
    if (wanted.count(MapTable::ModbusRead)) {
        modbus_.load(files.modbusTcpMaster);
        tables_[MapTable::ModbusRead] = &modbus_.read;
        tables_[MapTable::ModbusWrite] = &modbus_.write;
    }
    if (wanted.count(MapTable::Publish)) {
        ProjectXmlFile file;
        pugi::xml_document document;
        if (file.open(files.mqttSetTopic, document))
            readSetTopicRules(document, topics_);  // the rows before a broken one, as the window shows them
        tables_[MapTable::Publish] = &topics_.publish;
        tables_[MapTable::Subscribe] = &topics_.subscribe;
    }
    // Without the file, the mapping gets no entry in tables_ at all.
    if (wanted.count(MapTable::ProfinetMapping) && QFileInfo(files.profinetMaster).isFile()) {
        mapping_.load(files.profinetMaster);
        tables_[MapTable::ProfinetMapping] = &mapping_.table;
    }
}

DataMap projectDataMap(const QString& projectFolder, int productVariant)
{
    const ProjectMapTables tables(projectFolder, productVariant);
    return buildDataMap(productVariant, tables.tables());
}

}  // namespace lumicor
