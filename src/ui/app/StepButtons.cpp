/*
 * Holds the fixed look of each step button and the text entry of its hover hint. stepButtonSpecs
 * pairs each StepButton with its control name, a glyph key and the text entry of its caption.
 * Several buttons share a glyph; every "table" step, for instance, uses one. hintEntry maps a
 * button and a product variant to a hint entry. Only the two CAN frame buttons depend on the
 * variant.
 */
#include "ui/app/StepButtons.h"

namespace lumicor {

const std::vector<StepButtonSpec>& stepButtonSpecs()
{
    using S = StepButton;
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid for the whole run.
    static const std::vector<StepButtonSpec> specs = {
        {S::New, "Btn_New", "new", 15},
        {S::Open, "Btn_Open", "open", 16},
        {S::PrmGen, "Btn_Prm_Gen", "settings", 20},
        {S::SetMqttBroker, "Btn_Set_MQTT_Broker", "broker", 21},
        {S::MqttSetTopic, "Btn_MQTT_Set_Topic", "topic", 53},
        {S::MqttSetBridges, "Btn_MQTT_Set_Bridges", "bridge", 72},
        {S::ProfinetMasterAccess, "Btn_PROFINET_Master_Access", "network", 75},
        {S::HttpRest, "Btn_HTTP_REST", "http", 67},
        {S::ModbusSetAccess, "Btn_Modbus_Set_Access", "table", 27},
        {S::BacnetSetAccess, "Btn_BACnet_SetAccess", "table", 63},
        {S::BacnetEdeFile, "Btn_BACnet_EDE_File", "export", 65},
        {S::CanRecFrame, "Btn_CAN_Rec_Frame", "table", 29},
        {S::CanSendFrame, "Btn_CAN_Send_Frame", "table", 30},
        {S::SdoServerCanopen, "Btn_SDO_Server_CANopen", "table", 37},
        {S::SdoClientCanopen, "Btn_SDO_Client_CANopen", "table", 39},
        {S::PdoCanopen, "Btn_PDO_CANopen", "table", 41},
        {S::CanopenEds, "Btn_CANopen_EDS", "export", 43},
        {S::DnetNet, "Btn_DNet_Net", "network", 45},
        {S::DnetOffset, "Btn_DNet_Offset", "table", 47},
        {S::DmxDefault, "Btn_DMX_Default", "table", 49},
        {S::KnxAccess, "Btn_KNX_Access", "table", 51},
        {S::ProfinetXml, "Btn_PROFINET_XML", "export", 55},
        {S::SnmpTrap, "Btn_SNMP_Trap", "table", 57},
        {S::SnmpMib, "Btn_SNMP_MIB", "export", 59},
        {S::SnmpManagerAccess, "Btn_SNMP_Manager_Access", "table", 61},
        {S::DaliAccess, "Btn_DALI_Access", "table", 76},
        {S::ProfibusGsd, "Btn_PROFIBUS_GSD", "export", 69},
        {S::CreateBin, "Btn_CreateBin", "update", 17},
    };
    return specs;
}

int hintEntry(StepButton button, int productVariant)
{
    using S = StepButton;
    // Worked cases for CanRecFrame: variant 115 gives 33, variant 20 gives 35, and any other
    // variant, such as 1, gives 31.
    const bool j1939 = productVariant == 17 || productVariant == 115;
    const bool nmea2000 = productVariant == 20 || productVariant == 118;
    switch (button) {
    case S::New: return 22;
    case S::Open: return 23;
    case S::PrmGen: return 24;
    case S::SetMqttBroker: return 25;
    case S::MqttSetTopic: return 54;
    case S::HttpRest: return 68;
    case S::ModbusSetAccess: return 28;
    case S::BacnetSetAccess: return 64;
    case S::BacnetEdeFile: return 66;
    case S::CanRecFrame: return j1939 ? 33 : nmea2000 ? 35 : 31;
    case S::CanSendFrame: return j1939 ? 34 : nmea2000 ? 36 : 32;
    case S::SdoServerCanopen: return 38;
    case S::SdoClientCanopen: return 40;
    case S::PdoCanopen: return 42;
    case S::CanopenEds: return 44;
    case S::DnetNet: return 46;
    case S::DnetOffset: return 48;
    case S::DmxDefault: return 50;
    case S::KnxAccess: return 52;
    case S::ProfinetXml: return 56;
    case S::SnmpTrap: return 58;
    case S::SnmpMib: return 60;
    case S::SnmpManagerAccess: return 62;
    case S::ProfibusGsd: return 70;
    case S::CreateBin: return 26;
    // MqttSetBridges, ProfinetMasterAccess and DaliAccess have specs but no case here, so they get
    // -1, meaning no hint.
    default: return -1;
    }
}

}  // namespace lumicor
