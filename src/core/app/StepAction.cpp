/*
 * Maps a pressed main-window button to the action the dispatcher takes. The result depends on
 * whether a configuration is open, on the product variant and on whether the PROFINET catalogue is
 * still loading.
 */
#include "core/app/StepAction.h"

namespace lumicor {

StepAction shellAction(ShellButton button)
{
    switch (button) {
    case ShellButton::Info: return StepAction::About;
    case ShellButton::Options: return StepAction::Options;
    case ShellButton::Close: return StepAction::CloseProgram;
    }
    // Reached only for a value outside the three enumerators.
    return StepAction::Nothing;
}

StepAction stepAction(StepButton button, bool configurationOpen, int productVariant, bool catalogueLoading)
{
    using S = StepButton;
    if (button == S::New)
        return StepAction::NewConfiguration;
    if (button == S::Open)
        return StepAction::OpenConfiguration;
    // New and Open are checked first, so they work without an open configuration; every other step
    // is refused until one is open.
    if (!configurationOpen)
        return StepAction::RefuseNoProject;
    switch (button) {
    case S::PrmGen: return StepAction::CommunicationSettings;
    case S::SetMqttBroker: return StepAction::MqttBroker;
    case S::MqttSetTopic: return StepAction::MqttSetTopic;
    case S::MqttSetBridges: return StepAction::MqttBridges;
    case S::ProfinetMasterAccess:
        return catalogueLoading ? StepAction::RefuseCatalogueLoading : StepAction::ProfinetNetwork;
    case S::ModbusSetAccess:
        // For example, variant 4 gives Nothing here while variant 5 gives ModbusTcpMaster; the
        // BACnet access step acts only for variants 9 and 106.
        return productVariant == 4 || productVariant == 101 ? StepAction::Nothing : StepAction::ModbusTcpMaster;
    case S::BacnetSetAccess:
        return productVariant == 9 || productVariant == 106 ? StepAction::BacnetSlave : StepAction::Nothing;
    case S::BacnetEdeFile: return StepAction::BacnetEde;
    case S::HttpRest: return StepAction::HttpRest;
    case S::CreateBin: return StepAction::UpdateDevice;
    default: return StepAction::Nothing;
    }
}

}  // namespace lumicor
