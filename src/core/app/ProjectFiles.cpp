#include "core/app/ProjectFiles.h"

#include "core/texts/FormatFields.h"

#include <QFileInfo>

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

QString projectOutputConflict(const QString& projectFolder, const QString& path, const Catalogue& catalogue)
{
    const QString project = QFileInfo(projectFolder).canonicalFilePath();
    const QFileInfo target(path);
    // The output's own place: a link there is replaced, not written through.
    const QString parent = QFileInfo(target.absolutePath()).canonicalFilePath();
    if (project.isEmpty() || parent.isEmpty() || !(parent + QLatin1Char('/')).startsWith(project + QLatin1Char('/')))
        return {};
    const QString relative = (parent + QLatin1Char('/') + target.fileName()).mid(project.size() + 1);
    const QString top = relative.section(QLatin1Char('/'), 0, 0);
    if (relative.contains(QLatin1Char('/'))) {
        for (const char* folder : {"bin", "Certificates", "GSDML"}) {
            if (top == QLatin1String(folder))
                return formatFields(catalogue.text(2865), {top});
        }
        return {};
    }
    const ProjectFiles files = projectFilesFor(QString());
    for (const QString* file : {&files.parGen, &files.mqttBroker, &files.mqttSetTopic, &files.mqttBridges,
                                &files.profinetMaster, &files.profinetNetwork, &files.modbusTcpMaster,
                                &files.httpRestServer, &files.bacnetSlave}) {
        const QString name = file->mid(1);
        if (top == name || top == name + QStringLiteral(".bak"))
            return formatFields(catalogue.text(2866), {top});
    }
    return {};
}

}  // namespace lumicor
