/*
 * Derives the project file paths from a project folder and decides whether an export may go to a
 * path. exportTargetRefusal refuses any existing entry that is not a regular file. It then uses
 * projectPlaceOf to refuse the project files and the bin, Certificates and GSDML folders.
 * exportRefusedMessage joins a catalogue text, the reason and the native path into one message.
 */
#include "core/app/ProjectFiles.h"

#include "core/common/OutputFolder.h"
#include "core/texts/FormatFields.h"

#include <QDir>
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

namespace {

// The project file or folder path belongs to, when it lies in the project and must not be
// replaced by an export; folder tells which of the two.
QString projectPlaceOf(const QString& projectFolder, const QString& path, bool& folder)
{
    // Canonical paths are empty for folders that do not exist, so a missing project or a missing
    // parent folder gives no conflict.
    const QString project = QFileInfo(projectFolder).canonicalFilePath();
    const QFileInfo target(path);
    // The output's own place: a link there is replaced, not written through.
    const QString parent = QFileInfo(target.absolutePath()).canonicalFilePath();
    // The added slashes keep a sibling folder such as P2 from matching project P, while a file
    // directly in P still matches.
    if (project.isEmpty() || parent.isEmpty() || !(parent + QLatin1Char('/')).startsWith(project + QLatin1Char('/')))
        return {};
    // With project /a/P and path /a/P/bin/x.bin, relative is bin/x.bin, top is bin and folder is
    // true, so bin is returned.
    const QString relative = (parent + QLatin1Char('/') + target.fileName()).mid(project.size() + 1);
    const QString top = relative.section(QLatin1Char('/'), 0, 0);
    folder = relative.contains(QLatin1Char('/'));
    if (folder) {
        for (const char* name : {"bin", "Certificates", "GSDML"}) {
            if (top == QLatin1String(name))
                return top;
        }
        return {};
    }
    const ProjectFiles files = projectFilesFor(QString());
    for (const QString* file : {&files.parGen, &files.mqttBroker, &files.mqttSetTopic, &files.mqttBridges,
                                &files.profinetMaster, &files.profinetNetwork, &files.modbusTcpMaster,
                                &files.httpRestServer, &files.bacnetSlave}) {
        const QString name = file->mid(1);
        if (top == name || top == name + QStringLiteral(".bak"))
            return top;
    }
    return {};
}

}  // namespace

QString exportTargetRefusal(const QString& projectFolder, const QString& path, const Catalogue& catalogue)
{
    // Missing paths and regular files go on to the project check; each other kind gets its own
    // refusal text.
    switch (pathKind(path)) {
    case files::EntryKind::Missing:
    case files::EntryKind::RegularFile:
        break;
    case files::EntryKind::Folder:
        return catalogue.text(2871);
    case files::EntryKind::Link:
        return catalogue.text(2872);
    case files::EntryKind::Fifo:
        return catalogue.text(2873);
    case files::EntryKind::Socket:
        return catalogue.text(2874);
    case files::EntryKind::Device:
    case files::EntryKind::Other:
        return catalogue.text(2875);
    }
    bool folder = false;
    const QString place = projectPlaceOf(projectFolder, path, folder);
    if (place.isEmpty())
        return {};
    return formatFields(catalogue.text(folder ? 2865 : 2866), {place});
}

QString exportRefusedMessage(const QString& path, const QString& reason, const Catalogue& catalogue)
{
    return catalogue.text(2870) + reason + QLatin1Char('\n') + QDir::toNativeSeparators(path);
}

}  // namespace lumicor
