#include "core/project/ProjectCheck.h"

#include "core/settings/ParGenFile.h"
#include "core/app/ProductVariant.h"
#include "core/mqtt/Bridges.h"
#include "core/mqtt/BrokerUsers.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/fieldtables/FieldTableChecks.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"
#include "core/profinet/network/NetworkFile.h"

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
        {QStringLiteral("ParGen.xml"), [](int) { return true; }, validateParGenFile},
        {QStringLiteral("MQTTBroker.xml"), hasStep(StepButton::SetMqttBroker), validateBrokerUsersFile},
        {QStringLiteral("MQTT_Set_Topic.xml"), hasStep(StepButton::MqttSetTopic), validateSetTopicFile},
        {QStringLiteral("MQTT_Bridges.xml"), hasStep(StepButton::MqttSetBridges), validateBridgesFile},
        {QStringLiteral("HTTP_REST_Server.xml"), &hasHttpRestWindow,
         [](const QString& path, int, const Catalogue& catalogue) { return checkHttpRestFile(path, catalogue); }},
        {QStringLiteral("ModbusTCPM_SetAccess.xml"), &hasModbusTcpMasterWindow,
         [](const QString& path, int, const Catalogue& catalogue) { return checkModbusTcpMasterFile(path, catalogue); }},
        {QStringLiteral("BACnet_Slave.xml"), &hasBacnetSlaveWindow,
         [](const QString& path, int, const Catalogue& catalogue) { return checkBacnetSlaveFile(path, catalogue); }},
        {QStringLiteral("PROFINET_Master_Network.xml"), hasStep(StepButton::ProfinetMasterAccess),
         [](const QString& path, int, const Catalogue&) { return profinet::checkNetworkFile(path); }},
        {QStringLiteral("PROFINET_Master.xml"), hasStep(StepButton::ProfinetMasterAccess),
         [](const QString& path, int, const Catalogue& catalogue) { return checkProfinetMasterFile(path, catalogue); }},
    };
    return checks;
}

std::vector<ProjectCheckResult> checkProject(const QString& projectFolder, int productVariant,
                                             const Catalogue& catalogue)
{
    std::vector<ProjectCheckResult> results;
    for (const ProjectFileCheck& check : projectFileChecks()) {
        const QString path = projectFolder + QStringLiteral("/") + check.fileName;
        if (!check.appliesTo(productVariant) || !QFileInfo(path).isFile())
            continue;
        results.push_back({check.fileName, check.validate(path, productVariant, catalogue)});
    }
    return results;
}

}  // namespace lumicor
