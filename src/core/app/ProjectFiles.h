#pragma once

#include "core/texts/Catalogue.h"

#include <QString>

namespace lumicor {

// Full paths of the nine project files of the open configuration.
struct ProjectFiles {
    QString parGen;             // ParGen.xml
    QString mqttBroker;         // MQTTBroker.xml
    QString mqttSetTopic;       // MQTT_Set_Topic.xml
    QString mqttBridges;        // MQTT_Bridges.xml
    QString profinetMaster;     // PROFINET_Master.xml
    QString profinetNetwork;    // PROFINET_Master_Network.xml
    QString modbusTcpMaster;    // ModbusTCPM_SetAccess.xml
    QString httpRestServer;     // HTTP_REST_Server.xml
    QString bacnetSlave;        // BACnet_Slave.xml
};

// Derives all nine paths from the project folder (Set_Files).
ProjectFiles projectFilesFor(const QString& projectFolder);

// Why an export may not be written to path: it is one of the project files (or its ".bak"), or
// it lies in the project's bin, Certificates or GSDML folder. Empty when it may be written.
QString projectOutputConflict(const QString& projectFolder, const QString& path, const Catalogue& catalogue);

}  // namespace lumicor
