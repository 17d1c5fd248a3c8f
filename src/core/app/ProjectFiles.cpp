#include "core/app/ProjectFiles.h"

namespace lumicor {

ProjectFiles projectFilesFor(const QString& projectFolder)
{
    auto path = [&](const char* name) { return projectFolder + QStringLiteral("/") + QLatin1String(name); };
    return {
        path("ParGen.xml"),
        path("MQTTBroker.xml"),
        path("MQTT_Set_Topic.xml"),
        path("MQTT_Bridges.xml"),
        path("PROFINET_Master.xml"),
        path("PROFINET_Master_Network.xml"),
        path("ModbusTCPM_SetAccess.xml"),
        path("HTTP_REST_Server.xml"),
        path("BACnet_Slave.xml"),
    };
}

}  // namespace lumicor
