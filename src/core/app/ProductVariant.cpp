/*
 * Describes each product variant. Numbers 0 to 27 are one table and 100 to 131 another, and each
 * gives a protocol text by its offset into that table. variantInfo builds the codes, window title
 * and description from that text and from modelNumber. Any other number returns a VariantInfo
 * whose known stays false, which is what the CLI's --variant check relies on. middleSteps lists
 * the variant's own step buttons, and hasStepRow and stepCount are derived from it.
 */
#include "core/app/ProductVariant.h"
#include "core/app/Version.h"

#include <array>
#include <utility>

namespace lumicor {
namespace {

const char* protocolTextOf(int variant)
{
    // Indexed by the variant number itself: 28 entries for 0 to 27.
    static const std::array<const char*, 28> seriesM = {
        "MQTT Broker",
        "Ethernet / MQTT Broker",
        "M-Bus Master / MQTT Broker",
        "Serial / MQTT Broker",
        "Modbus Master / MQTT Broker",
        "Modbus Slave + SNIFFER / MQTT Broker",
        "Modbus TCP Master / MQTT Broker",
        "Modbus TCP Slave / MQTT Broker",
        "BACnet Master / MQTT Broker",
        "BACnet Slave / MQTT Broker",
        "CAN / MQTT Broker",
        "CANopen / MQTT Broker",
        "DALI / MQTT Broker",
        "DeviceNet Master / MQTT Broker",
        "DeviceNet Slave / MQTT Broker",
        "DMX / MQTT Broker",
        "EtherNet/IP / MQTT Broker",
        "J1939 / MQTT Broker",
        "KNX / MQTT Broker",
        "NMEA0183 / MQTT Broker",
        "NMEA2000 / MQTT Broker",
        "PROFIBUS Master / MQTT Broker",
        "PROFIBUS Slave / MQTT Broker",
        "PROFINET / MQTT Broker",
        "SNMP Manager / MQTT Broker",
        "SNMP Agent / MQTT Broker",
        "EtherNet/IP Master / MQTT Broker",
        "PROFINET Master / MQTT Broker",
    };
    // Indexed by variant - 100: 32 entries for 100 to 131.
    static const std::array<const char*, 32> seriesR = {
        "Serial / HTTP/REST Server",
        "Modbus Master / HTTP/REST Server",
        "Modbus Slave + SNIFFER / HTTP/REST Server",
        "Modbus TCP Master / HTTP/REST Server",
        "Modbus TCP Slave / HTTP/REST Server",
        "BACnet Master / HTTP/REST Server",
        "BACnet Slave / HTTP/REST Server",
        "CAN / HTTP/REST Server",
        "CANopen / HTTP/REST Server",
        "DALI / HTTP/REST Server",
        "DeviceNet Master / HTTP/REST Server",
        "DeviceNet Slave / HTTP/REST Server",
        "DMX / HTTP/REST Server",
        "EtherNet/IP Master / HTTP/REST Server",
        "EtherNet/IP Slave / HTTP/REST Server",
        "J1939 / HTTP/REST Server",
        "KNX / HTTP/REST Server",
        "NMEA0183 / HTTP/REST Server",
        "NMEA2000 / HTTP/REST Server",
        "PROFIBUS Master / HTTP/REST Server",
        "PROFIBUS Slave / HTTP/REST Server",
        "PROFINET Master / HTTP/REST Server",
        "PROFINET Slave / HTTP/REST Server",
        "SNMP Manager / HTTP/REST Server",
        "SNMP Agent / HTTP/REST Server",
        "OPC UA Client / HTTP/REST Server",
        "OPC UA Server / HTTP/REST Server",
        "Ethernet / HTTP/REST Server",
        "IEC61850 Client / HTTP/REST Server",
        "IEC61850 Server / HTTP/REST Server",
        "MQTT  / HTTP/REST Server",
        "MQTT Broker / HTTP/REST Server",
    };
    // These range checks keep every index inside its array, and protocolTextOf returns nullptr
    // otherwise.
    if (variant >= 0 && variant <= 27)
        return seriesM[static_cast<size_t>(variant)];
    if (variant >= 100 && variant <= 131)
        return seriesR[static_cast<size_t>(variant - 100)];
    return nullptr;
}

}  // namespace

int modelNumber(int variant)
{
    if (variant >= 0 && variant <= 27)
        return variant;
    // Variants 100 to 106 map to the even numbers 4 to 16, and 107 to 131 map to the odd numbers
    // 21 to 69. For example, 103 gives 10 and 108 gives 23.
    if (variant >= 100 && variant <= 106)
        return 4 + 2 * (variant - 100);
    if (variant >= 107 && variant <= 131)
        return 21 + 2 * (variant - 107);
    return -1;
}

VariantInfo variantInfo(int variant)
{
    VariantInfo info;
    const char* protocol = protocolTextOf(variant);
    if (!protocol)
        return info;
    const QString series = isSeriesM(variant) ? QStringLiteral("M") : QStringLiteral("R");
    // The model number is zero-padded to two digits. With the series letter M, variant 5 gives
    // "05" and the configurator code "CF52M05".
    const QString nn = QStringLiteral("%1").arg(modelNumber(variant), 2, 10, QLatin1Char('0'));
    info.known = true;
    info.configuratorCode = QStringLiteral("CF52") + series + nn;
    info.hardwareCode = QStringLiteral("GW52") + series + nn;
    info.manualCode = QStringLiteral("UM52") + series + nn;
    info.protocolText = QString::fromLatin1(protocol);
    info.windowTitle = QStringLiteral("Ombrix - Configurator ") + info.configuratorCode + QStringLiteral(" - ")
        + info.protocolText + QStringLiteral(" ");
    // Only variant 0 leaves out the " - Converter" suffix.
    info.description = variant == 0 ? info.protocolText : info.protocolText + QStringLiteral(" - Converter");
    info.softwareVersion = QStringLiteral(LUMICOR_VERSION);
    return info;
}

std::vector<StepButton> middleSteps(int variant)
{
    using S = StepButton;
    const std::vector<S> mqtt = {S::SetMqttBroker, S::MqttSetTopic, S::MqttSetBridges};
    // mqttPlus copies the three shared MQTT steps and appends the extra ones.
    auto mqttPlus = [&](std::initializer_list<S> more) {
        std::vector<S> steps = mqtt;
        steps.insert(steps.end(), more);
        return steps;
    };
    auto http = [](std::initializer_list<S> more) {
        std::vector<S> steps = {S::HttpRest};
        steps.insert(steps.end(), more);
        return steps;
    };
    // Variants not listed, for example 1, return no middle steps, so hasStepRow is false for them.
    switch (variant) {
    case 0: case 7: case 23: return mqtt;
    case 9: return mqttPlus({S::BacnetSetAccess, S::BacnetEdeFile});
    case 27: return mqttPlus({S::ProfinetMasterAccess});
    case 100: case 102: case 104: case 111: case 114: case 127: return http({});
    case 101: case 103: return http({S::ModbusSetAccess});
    case 105: return http({S::BacnetSetAccess});
    case 106: return http({S::BacnetSetAccess, S::BacnetEdeFile});
    case 107: case 115: case 118: return http({S::CanRecFrame, S::CanSendFrame});
    case 108: return http({S::SdoServerCanopen, S::SdoClientCanopen, S::PdoCanopen, S::CanopenEds});
    case 109: return http({S::DaliAccess});
    case 110: return http({S::DnetNet, S::DnetOffset});
    case 112: return http({S::DmxDefault});
    case 116: return http({S::KnxAccess});
    case 120: return http({S::ProfibusGsd});
    case 122: return http({S::ProfinetXml});
    case 123: return http({S::SnmpManagerAccess});
    case 124: return http({S::SnmpTrap, S::SnmpMib});
    default: return {};
    }
}

bool hasStepRow(int variant)
{
    return !middleSteps(variant).empty();
}

int stepCount(int variant)
{
    // Three fixed steps plus the middle ones. Variant 9 has 3 MQTT and 2 BACnet steps, giving 8;
    // variant 0 gives 6; variant 1 gives 3.
    return 3 + static_cast<int>(middleSteps(variant).size());
}

}  // namespace lumicor
