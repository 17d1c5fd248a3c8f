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

// Why a file the user names for an export (a CSV table, an EDE file) may not be written to path:
// something other than a regular file is there (a folder, a link, a FIFO, a socket, a device),
// or it is one of the project's own files (or its ".bak"), or it lies in the project's bin,
// Certificates or GSDML folder. The catalogue's text; empty when the file may be written.
QString exportTargetRefusal(const QString& projectFolder, const QString& path, const Catalogue& catalogue);

// What a window shows when it refuses to write an export to path for that reason.
QString exportRefusedMessage(const QString& path, const QString& reason, const Catalogue& catalogue);

}  // namespace lumicor
