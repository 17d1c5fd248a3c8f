#include "core/project/ProjectCheck.h"

#include "core/app/ProductVariant.h"
#include "core/common/FileRead.h"
#include "core/fieldtables/FieldTableChecks.h"
#include "core/mqtt/Bridges.h"
#include "core/mqtt/BrokerUsers.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"
#include "core/profinet/network/NetworkFile.h"
#include "core/settings/ParGenFile.h"
#include "core/tables/RowFault.h"

#include <QFileInfo>
#include <algorithm>

namespace lumicor {
namespace {

std::function<bool(int)> hasStep(StepButton step)
{
    return [step](int variant) {
        const std::vector<StepButton> steps = middleSteps(variant);
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    };
}

}  // namespace

const std::vector<ProjectFileCheck>& projectFileChecks()
{
    // Each editor of a project file adds its check here.
    static const std::vector<ProjectFileCheck> checks = {
        {QStringLiteral("ParGen.xml"), 400, [](int) { return true; }, validateParGenFile},
        {QStringLiteral("MQTTBroker.xml"), 1400, hasStep(StepButton::SetMqttBroker), validateBrokerUsersFile},
        {QStringLiteral("MQTT_Set_Topic.xml"), 1500, hasStep(StepButton::MqttSetTopic), validateSetTopicFile},
        {QStringLiteral("MQTT_Bridges.xml"), 1800, hasStep(StepButton::MqttSetBridges), validateBridgesFile},
        {QStringLiteral("HTTP_REST_Server.xml"), 2500, &hasHttpRestWindow,
         [](const QString& path, int, const Catalogue& catalogue) { return checkHttpRestFile(path, catalogue); }},
        {QStringLiteral("ModbusTCPM_SetAccess.xml"), 2300, &hasModbusTcpMasterWindow,
         [](const QString& path, int, const Catalogue& catalogue) { return checkModbusTcpMasterFile(path, catalogue); }},
        {QStringLiteral("BACnet_Slave.xml"), 2600, &hasBacnetSlaveWindow,
         [](const QString& path, int, const Catalogue& catalogue) { return checkBacnetSlaveFile(path, catalogue); }},
        {QStringLiteral("PROFINET_Master_Network.xml"), 2000, hasStep(StepButton::ProfinetMasterAccess),
         [](const QString& path, int, const Catalogue& catalogue) { return profinet::checkNetworkFile(path, catalogue); }},
        {QStringLiteral("PROFINET_Master.xml"), 1900, hasStep(StepButton::ProfinetMasterAccess),
         [](const QString& path, int, const Catalogue& catalogue) { return checkProfinetMasterFile(path, catalogue); }},
    };
    return checks;
}

namespace {

// Calls visit for each check that applies, with its file's path, until visit returns false.
// Only an absent file is left out: a folder, FIFO, device or link where the file belongs is
// there, and its check says what it is.
void forEachApplyingCheck(const QString& projectFolder, int productVariant,
                          const std::function<bool(const ProjectFileCheck&, const QString& path)>& visit)
{
    for (const ProjectFileCheck& check : projectFileChecks()) {
        const QString path = projectFolder + QStringLiteral("/") + check.fileName;
        const QFileInfo file(path);
        if (check.appliesTo(productVariant) && (file.exists() || file.isSymLink()) && !visit(check, path))
            return;
    }
}

// The check of a file that is there: one that cannot be read as a regular file of the project
// is reported with the reason, whatever its own check would make of an unreadable file.
QString checkFile(const ProjectFileCheck& check, const QString& path, const QString& projectFolder,
                  int productVariant, const Catalogue& catalogue)
{
    const FileRead read = readFileInside(path, projectFolder, readLimit::projectXml);
    if (!read)
        return formatFields(catalogue.text(2867), {read.error});
    return check.validate(path, productVariant, catalogue);
}

}  // namespace

std::vector<ProjectCheckResult> checkProject(const QString& projectFolder, int productVariant,
                                             const Catalogue& catalogue)
{
    std::vector<ProjectCheckResult> results;
    forEachApplyingCheck(projectFolder, productVariant, [&](const ProjectFileCheck& check, const QString& path) {
        results.push_back({check.fileName, checkFile(check, path, projectFolder, productVariant, catalogue)});
        return true;
    });
    return results;
}

QString firstProjectFault(const QString& projectFolder, int productVariant, const Catalogue& catalogue)
{
    QString message;
    forEachApplyingCheck(projectFolder, productVariant, [&](const ProjectFileCheck& check, const QString& path) {
        const QString fault = checkFile(check, path, projectFolder, productVariant, catalogue);
        if (!fault.isEmpty())
            message = formatFields(catalogue.text(73), {check.fileName}) + QStringLiteral("\n\n") + fault
                + QStringLiteral("\n\n") + formatFields(catalogue.text(74), {catalogue.text(check.windowTitleEntry)});
        return fault.isEmpty();
    });
    return message;
}

}  // namespace lumicor
