#pragma once

#include "core/app/ProductVariant.h"

namespace lumicor {

// What pressing a main-window button does, decided in the order of the step dispatcher.
enum class StepAction {
    NewConfiguration,
    OpenConfiguration,
    CloseProgram,
    About,
    Options,
    RefuseNoProject,          // entry 18
    RefuseCatalogueLoading,   // PROFINET step while the catalogue loads
    CommunicationSettings,
    MqttBroker,
    MqttSetTopic,
    MqttBridges,
    ProfinetNetwork,
    ModbusTcpMaster,
    BacnetSlave,
    BacnetEde,
    HttpRest,
    UpdateDevice,
    Nothing,
};

// Buttons that are not steps.
enum class ShellButton { Info, Options, Close };

StepAction shellAction(ShellButton button);
StepAction stepAction(StepButton button, bool configurationOpen, int productVariant, bool catalogueLoading);

}  // namespace lumicor
