/*
 * Lists the tables that can be exported to and imported from CSV, each tied to the project file it
 * lives in. Builder helpers wrap the specific export and import functions into ProjectTable
 * entries. They bind the read/write flag or the MQTT table as captures, and drop the variant
 * argument for tables that ignore it. findProjectTable looks a table up by name, and
 * tableAppliesTo decides availability through the project file check that has the same file name.
 */
#include "core/project/ProjectTables.h"

#include "core/app/ProjectFiles.h"
#include "core/fieldtables/FieldTableExchange.h"
#include "core/mqtt/BridgesCsv.h"
#include "core/mqtt/BrokerUsersCsv.h"
#include "core/mqtt/SetTopicCsv.h"
#include "core/profinet/mapping/ProfinetMappingExchange.h"
#include "core/project/ProjectCheck.h"

namespace lumicor {
namespace {

// A table whose export and import do not depend on the variant.
template <typename Export, typename Import>
ProjectTable table(const char* name, const char* fileName, Export exportCsv, Import importCsv)
{
    // The import lambda takes the variant and discards it, so every table shares one import
    // signature.
    return {QLatin1String(name), QLatin1String(fileName), exportCsv,
            [importCsv](const QString& folder, int, const SheetText& sheet, const Catalogue& catalogue,
                        const CsvImportOptions& options) {
                return importCsv(folder, sheet, catalogue, options);
            }};
}

ProjectTable bacnet(const char* name, bool writeTable)
{
    // The read and write tables share BACnet_Slave.xml; only writeTable tells them apart.
    return table(
        name, "BACnet_Slave.xml",
        [writeTable](const QString& folder, const Catalogue& catalogue) {
            return exportBacnetTable(folder, writeTable, catalogue);
        },
        [writeTable](const QString& folder, const SheetText& sheet, const Catalogue& catalogue,
                     const CsvImportOptions& options) {
            return importBacnetTable(folder, writeTable, sheet, catalogue, options);
        });
}

ProjectTable modbus(const char* name, bool writeTable)
{
    return table(
        name, "ModbusTCPM_SetAccess.xml",
        [writeTable](const QString& folder, const Catalogue& catalogue) {
            return exportModbusTable(folder, writeTable, catalogue);
        },
        [writeTable](const QString& folder, const SheetText& sheet, const Catalogue& catalogue,
                     const CsvImportOptions& options) {
            return importModbusTable(folder, writeTable, sheet, catalogue, options);
        });
}

// The users or the bridges, exchanged whole as one flat file.
template <class Model>
ProjectTable topicLists(const char* name, const char* fileName, QString ProjectFiles::*path,
                        const TopicListsFile<Model>& kind)
{
    // The file path is taken at call time from the project's file set for the folder, through the
    // member pointer, rather than being fixed here.
    return table(
        name, fileName,
        [path, &kind](const QString& folder, const Catalogue& catalogue) {
            return exportTopicListsFile(projectFilesFor(folder).*path, kind, catalogue);
        },
        [path, &kind](const QString& folder, const SheetText& sheet, const Catalogue& catalogue,
                      const CsvImportOptions& options) {
            return importTopicListsFile(projectFilesFor(folder).*path, kind, sheet, catalogue, options);
        });
}

ProjectTable setTopic(const char* name, MqttTable which)
{
    // Publish and subscribe both live in MQTT_Set_Topic.xml; this is the only builder that passes
    // the variant on to the import.
    return {QLatin1String(name), QStringLiteral("MQTT_Set_Topic.xml"),
            [which](const QString& folder, const Catalogue& catalogue) {
                return exportSetTopicTable(folder, which, catalogue);
            },
            [which](const QString& folder, int variant, const SheetText& sheet, const Catalogue& catalogue,
                    const CsvImportOptions& options) {
                return importSetTopicTable(folder, which, variant, sheet, catalogue, options);
            }};
}

}  // namespace

const std::vector<ProjectTable>& projectTables()
{
    // Built once on the first call. findProjectTable returns the first entry with a matching name,
    // so names here should differ.
    static const std::vector<ProjectTable> tables = {
        bacnet("bacnet-read", false),
        bacnet("bacnet-write", true),
        modbus("modbus-read", false),
        modbus("modbus-write", true),
        table("http-rest", "HTTP_REST_Server.xml", &exportHttpRestTable, &importHttpRestTable),
        setTopic("publish", MqttTable::Publish),
        setTopic("subscribe", MqttTable::Subscribe),
        topicLists("broker-users", "MQTTBroker.xml", &ProjectFiles::mqttBroker, brokerUsersFile()),
        topicLists("bridges", "MQTT_Bridges.xml", &ProjectFiles::mqttBridges, bridgesFile()),
        table("profinet-mapping", "PROFINET_Master.xml", &exportProfinetMappingTable, &importProfinetMappingTable),
    };
    return tables;
}

const ProjectTable* findProjectTable(const QString& name)
{
    // A linear search; a name not in the list gives nullptr.
    for (const ProjectTable& table : projectTables()) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

bool tableAppliesTo(const ProjectTable& table, int productVariant)
{
    // Availability follows the check of the same file, so the read and write tables of one file
    // appear or vanish together. A file without a check gives false.
    for (const ProjectFileCheck& check : projectFileChecks()) {
        if (check.fileName == table.fileName)
            return check.appliesTo(productVariant);
    }
    return false;
}

}  // namespace lumicor
