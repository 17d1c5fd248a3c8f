#pragma once

#include <QString>
#include <vector>

namespace lumicor {

// Everything the system derives from the gateway model number alone.
struct VariantInfo {
    bool known = false;  // false for values outside the variant table: every text stays empty
    QString configuratorCode;  // "CF52M09"
    QString hardwareCode;      // "GW52M09"
    QString manualCode;        // "UM52M09"
    QString protocolText;      // "BACnet Slave / MQTT Broker"
    QString windowTitle;       // "Ombrix - Configurator CF52M09 - BACnet Slave / MQTT Broker "
    QString description;       // "BACnet Slave / MQTT Broker - Converter"
    QString softwareVersion;   // "1.000"
};

inline bool isSeriesM(int variant) { return variant < 100; }
inline bool isSeriesR(int variant) { return variant >= 100 && variant < 200; }

// The model number nn, or -1 when the value is not in the variant table.
int modelNumber(int variant);

VariantInfo variantInfo(int variant);

// Step buttons of the main window that a variant may show between "Set Communication" and
// the update step.
enum class StepButton {
    New,
    Open,
    PrmGen,
    SetMqttBroker,
    MqttSetTopic,
    MqttSetBridges,
    ProfinetMasterAccess,
    HttpRest,
    ModbusSetAccess,
    BacnetSetAccess,
    BacnetEdeFile,
    CanRecFrame,
    CanSendFrame,
    SdoServerCanopen,
    SdoClientCanopen,
    PdoCanopen,
    CanopenEds,
    DnetNet,
    DnetOffset,
    DmxDefault,
    KnxAccess,
    ProfinetXml,
    SnmpTrap,
    SnmpMib,
    SnmpManagerAccess,
    DaliAccess,
    ProfibusGsd,
    CreateBin,
};

// Buttons of steps 3 onward before the update step; empty for variants without a step row.
std::vector<StepButton> middleSteps(int variant);

// True when the variant has a row in the step table (step labels are shown).
bool hasStepRow(int variant);

// Number of steps in all (1, 2, the middle steps and the update step).
int stepCount(int variant);

}  // namespace lumicor
