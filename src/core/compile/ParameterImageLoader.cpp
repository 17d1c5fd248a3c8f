/*
 * Copies ParGen.xml settings into fixed offsets of the parameter image. Load_Parameter_Image
 * writes the Ethernet fields common to every variant, then dispatches on the variant number to one
 * protocol loader. The IP-based loaders share loadAddressGroup (offsets 40, 44, 48) and the
 * 16-byte station name at 80. Every value has a default for a missing element.
 */
#include "core/compile/ParameterImageLoader.h"

#include "core/compile/ParGenSettings.h"
#include "core/compile/ParameterImage.h"

namespace lumicor {
namespace {

// The device's name field at 80 has 16 bytes; one always stays zero to end the name.
constexpr qsizetype StationNameWidth = 16;
constexpr qsizetype StationNameLength = 15;

QByteArray element(const char* prefix, const char* name)
{
    return QByteArray(prefix) + name;
}

void loadAddressGroup(ParameterImage& image, const ParGenSettings& parGen, const char* prefix)
{
    const QString base = QString::fromLatin1(prefix);
    image.setAddress(40, parGen.octets(base + QStringLiteral("IP"), {192, 168, 0, 5}));
    image.setAddress(44, parGen.octets(base + QStringLiteral("SM"), {255, 255, 255, 0}));
    image.setAddress(48, parGen.octets(base + QStringLiteral("GAT"), {192, 168, 0, 1}));
    if (!parGen.switchOn(element(prefix, "EN_GAT").constData()))
        image.setAddress(48, {255, 255, 255, 255});
}

void loadStationName(ParameterImage& image, const ParGenSettings& parGen, const char* element)
{
    // A missing name gives "devicename1". A 20-character name keeps its first 15 characters.
    const QString name = parGen.text(element, QStringLiteral("devicename1")).left(StationNameLength);
    image.setText(80, StationNameWidth, name);
}

void loadModbusMaster(ParameterImage& image, const ParGenSettings& parGen)
{
    loadAddressGroup(image, parGen, "Modbus_TCP_Master_");
    image.setU32(32, parGen.number("Modbus_TCP_Master_TimeOut", 1000));
    image.setU32(36, parGen.number("Modbus_TCP_Master_Cyclic", 100));
}

void loadModbusSlave(ParameterImage& image, const ParGenSettings& parGen)
{
    loadAddressGroup(image, parGen, "Modbus_TCP_Slave_");
    const qint64 port = parGen.number("Modbus_TCP_Slave_Port", 502);
    // The one port goes to both 54 and 56, as the reset writes 10001 to both.
    image.setU16(54, port);
    image.setU16(56, port);
    // Sets bit 64 of byte 97 and keeps the byte's other bits.
    if (parGen.switchOn("Modbus_TCP_Slave_Read_Input_Register"))
        image.orU8(97, 64);
}

void loadBacnet(ParameterImage& image, const ParGenSettings& parGen)
{
    // A file without Select_Product_Code counts as BACnet/IP. With the element, only a code
    // containing "-IP-" does.
    const bool bacnetIp = !parGen.has("Select_Product_Code")
                          || parGen.text("Select_Product_Code").contains(QLatin1String("-IP-"));
    if (bacnetIp) {
        loadAddressGroup(image, parGen, "BACnet_");
        image.setU16(58, parGen.number("BACnet_PORT", 47808));
        loadStationName(image, parGen, "BACnet_NAME_STA");
        image.setU32(308, parGen.number("BACnet_DEV_IDE", 1));
        return;
    }
    // The element holds a list index, not a rate; the default index 3 gives 57600.
    const qint64 baudRate = bacnetBaudRate(parGen.number("BACnet_Ser_Baudrate", 3));
    image.setU32(412, baudRate);
    // The same rate is stored at both 412 and 400.
    image.setU32(400, baudRate);
    // The parity list index is the device's code: 0 none, 1 odd, 2 even.
    const qint64 parity = parGen.number("BACnet_Ser_Parity", 0);
    image.setU8(427, parity);
    image.setU8(424, parity);
    image.setU8(256, parGen.number("BACnet_Ser_ID", 0));
    loadStationName(image, parGen, "BACnet_Ser_NAME_STA");
    image.setU8(257, parGen.number("BACnet_Ser_Max_Master", 1));
    image.setU8(258, parGen.number("BACnet_Ser_Max_Info_Frames", 1));
    image.setU32(300, parGen.number("BACnet_Ser_DEV_IDE", 0));
    image.setU16(270, parGen.number("BACnet_Ser_Network", 1));
}

void loadProfinet(ParameterImage& image, const ParGenSettings& parGen)
{
    loadAddressGroup(image, parGen, "PROFINET_");
    loadStationName(image, parGen, "PROFINET_NAME_STA");
    image.setU32(116, parGen.number("PROFINET_NB_IN", 1438));
    image.setU32(120, parGen.number("PROFINET_NB_OUT", 1438));
}

}  // namespace

qint64 bacnetBaudRate(qint64 index)
{
    static const qint64 rates[] = {9600, 19200, 38400, 57600, 76800, 115200};
    // Index 5 gives 115200; -1 or 6 gives 9600.
    return index >= 0 && index < 6 ? rates[index] : 9600;
}

bool Load_Parameter_Image(ParameterImage& image, const ParGenSettings& parGen, int productVariant)
{
    // Returns before any write, so the image keeps every reset value.
    if (!parGen.exists())
        return false;
    image.setText(1644, 8, QStringLiteral("1.000"));
    // At most 31 characters go into the 32-byte field at 1300.
    image.setText(1300, 32, parGen.text("Eth_Conn_Device_Name").left(31));
    // Cable sets bit 1 and WiFi sets bit 2, so both switches on give 3.
    image.setU16(1256, (parGen.switchOn("Eth_Conn_DHCP_Cable") ? 1 : 0) | (parGen.switchOn("Eth_Conn_DHCP_WiFi") ? 2 : 0));
    // With DNS off, 1420 and 1340 keep the zeros from the reset.
    if (parGen.switchOn("Eth_Conn_Enable_DNS")) {
        image.setAddress(1420, parGen.octets(QStringLiteral("Eth_Conn_Primary_DNS"), {8, 8, 8, 8}));
        image.setAddress(1340, parGen.octets(QStringLiteral("Eth_Conn_Secondary_DNS"), {8, 8, 4, 4}));
    }
    switch (productVariant) {
    case 103:
        loadModbusMaster(image, parGen);
        break;
    case 7:
        loadModbusSlave(image, parGen);
        break;
    case 9:
        loadBacnet(image, parGen);
        // Only the BACnet variant reports the description-length switch, so this case returns
        // instead of breaking.
        return parGen.switchOn("BACnet_Desc_Chars_Limit");
    case 23:
        loadProfinet(image, parGen);
        break;
    // Any other variant gets only the common fields above.
    default:
        break;
    }
    return false;
}

}  // namespace lumicor
