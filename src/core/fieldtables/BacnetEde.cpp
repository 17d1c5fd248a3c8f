/*
 * Builds a BACnet EDE export from a project. readEdeDeviceSettings takes the device instance, name
 * and name-length setting from ParGen.xml. edeObjects turns each row of BACnet_Slave.xml's read
 * and write lists into an object record. exportEdeFile joins these with the model and project
 * line, saves the bytes, and then runs edeFindings on what it saved. The settings must be read
 * first, because each keyname, device instance and object-name cut comes from them. A failure
 * reaches the caller as a formatted catalogue message; an empty text means success.
 */
#include "core/fieldtables/BacnetEde.h"

#include "core/app/ProjectFiles.h"
#include "core/common/AtomicSave.h"
#include "core/common/Helpers.h"
#include "core/common/Xml.h"
#include "core/texts/FormatFields.h"

#include <QFileInfo>
#include <map>

namespace lumicor {
namespace {

QString elementText(const pugi::xml_node& root, const char* name)
{
    return childText(root, name).text;
}

bool isMsTp(const pugi::xml_node& root)
{
    // An explicit BACnet_Type decides: 1 means MS/TP, and any other value, including one read as
    // 0, means IP.
    const ChildText type = childText(root, "BACnet_Type");
    if (type.found)
        return decimalOr(type.text, 0) == 1;
    const ChildText productCode = childText(root, "Select_Product_Code");
    // Without either element, the product is taken as IP.
    return productCode.found && !productCode.text.contains(QLatin1String("-IP-"));
}

}  // namespace

EdeDeviceSettings readEdeDeviceSettings(const QString& parGenPath)
{
    EdeDeviceSettings settings;
    pugi::xml_document document;
    // A missing or unreadable file returns default-constructed settings.
    if (!QFileInfo::exists(parGenPath) || !loadXmlFile(parGenPath, document).ok)
        return settings;
    const pugi::xml_node root = rootElement(document);
    const bool msTp = isMsTp(root);
    // MS/TP and IP keep their instance and name in separate elements.
    settings.deviceInstance = elementText(root, msTp ? "BACnet_Ser_DEV_IDE" : "BACnet_DEV_IDE");
    // The gateway keeps at most 15 characters of its name, "devicename1" when none is set.
    const ChildText name = childText(root, msTp ? "BACnet_Ser_NAME_STA" : "BACnet_NAME_STA");
    settings.deviceName = name.found ? name.text.left(15) : QStringLiteral("devicename1");
    // Only the exact text 1 turns on long names, which raise the object-name cut in edeObjects
    // from 16 to 32 characters.
    settings.longNames = elementText(root, "BACnet_Desc_Chars_Limit") == QLatin1String("1");
    return settings;
}

int edeObjectType(const QString& dataType)
{
    static const std::map<QString, int> types = {
        {QStringLiteral("ANALOG INPUT"), 0},          {QStringLiteral("ANALOG OUT"), 1},
        {QStringLiteral("ANALOG VALUE"), 2},          {QStringLiteral("BINARY INPUT"), 3},
        {QStringLiteral("BINARY OUT"), 4},            {QStringLiteral("BINARY VALUE"), 5},
        {QStringLiteral("MULTI STATE INPUT"), 13},    {QStringLiteral("MULTI STATE OUTPUT"), 14},
        {QStringLiteral("MULTI STATE VALUE"), 19},    {QStringLiteral("LIFE SAFETY POINT"), 21},
        {QStringLiteral("LIFE SAFETY ZONE"), 22},     {QStringLiteral("ACCUMULATOR"), 23},
        {QStringLiteral("ACCESS DOOR"), 30},          {QStringLiteral("CHARACTERSTRING VALUE"), 40},
        {QStringLiteral("DATETIME VALUE"), 44},       {QStringLiteral("INTEGER VALUE"), 45},
        {QStringLiteral("LARGE ANALOG VALUE"), 46},   {QStringLiteral("POSITIVE INTEGER VALUE"), 48},
    };
    const auto found = types.find(dataType.trimmed().toUpper());
    // Unknown types share 0 with ANALOG INPUT, so their objects are numbered together with analog
    // inputs.
    return found == types.end() ? 0 : found->second;
}

EdeObjectList edeObjects(const QString& bacnetSlavePath, const EdeDeviceSettings& device)
{
    EdeObjectList result;
    if (!QFileInfo::exists(bacnetSlavePath))
        return result;
    pugi::xml_document document;
    const XmlLoadResult loaded = loadXmlFile(bacnetSlavePath, document);
    if (!loaded.ok) {
        result.error = loaded.error;
        return result;
    }
    const qsizetype nameLength = device.longNames ? 32 : 16;
    // One counter per object type, shared by both lists. Two ANALOG VALUE read rows and one ANALOG
    // VALUE write row get instances 0, 1 and 2.
    std::map<int, int> counters;
    const pugi::xml_node root = rootElement(document);
    for (const char* listName : {"BACnet_in_Read", "BACnet_in_Write"}) {
        int row = 0;
        for (const pugi::xml_node element : root.child(listName).children("row")) {
            // Row numbers restart at 1 in each list; the error names the list as well.
            ++row;
            for (const char* attribute : {"Data_Type", "Eng_Unit", "Mnemonic"}) {
                if (!element.attribute(attribute)) {
                    // A row missing any of the three attributes discards every object gathered so
                    // far, so the list is either complete or empty with an error.
                    result.objects.clear();
                    result.error = QStringLiteral("row %1 of %2 has no attribute %3")
                                       .arg(row)
                                       .arg(QLatin1String(listName), QLatin1String(attribute));
                    return result;
                }
            }
            const int type = edeObjectType(fromUtf8(element.attribute("Data_Type").value()));
            const QString instance = QString::number(counters[type]++);
            const QString mnemonic = fromUtf8(element.attribute("Mnemonic").value());
            TBACnet_EDE_Obj object;
            // Only ObjectName is cut. The keyname keeps the whole mnemonic between the device
            // instance and the object instance, which mnemonicOf relies on.
            object.Keyname = device.deviceInstance + QLatin1Char('_') + mnemonic + QLatin1Char('_') + instance;
            object.DevObjInstance = device.deviceInstance;
            object.ObjectName = mnemonic.left(nameLength);
            object.ObjectType = QString::number(type);
            object.ObjectInstance = instance;
            object.Description = object.ObjectName;
            object.UnitCode = fromUtf8(element.attribute("Eng_Unit").value());
            // Only rows of the write list are settable.
            object.Settable = QLatin1String(listName) == QLatin1String("BACnet_in_Write") ? QStringLiteral("Y")
                                                                                           : QStringLiteral("N");
            result.objects.push_back(object);
        }
    }
    return result;
}

QString edeModel(int productVariant)
{
    if (productVariant == 9)
        return QStringLiteral("GW52M09");
    if (productVariant == 106)
        return QStringLiteral("GW52R16");
    return {};
}

QString edeTimestamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("hh:mm:ss dd/MM/yyyy"));
}

QString exportEdeFile(const EdeExportInput& input, const QString& outPath, const Catalogue& catalogue,
                      std::vector<EdeFinding>* findings)
{
    const ProjectFiles files = projectFilesFor(input.projectFolder);
    const EdeDeviceSettings device = readEdeDeviceSettings(files.parGen);
    EdeObjectList list = edeObjects(files.bacnetSlave, device);
    // No file is written when reading the objects fails. A missing BACnet_Slave.xml is not an
    // error and writes a file with no objects.
    if (!list.error.isEmpty())
        return formatFields(catalogue.text(2665), {QFileInfo(files.bacnetSlave).fileName(), list.error});
    const EdeFileContent content{edeModel(input.productVariant), input.projectName, input.timestamp, device,
                                 std::move(list.objects)};
    const SaveResult saved = saveFileAtomically(outPath, edeFileBytes(content, input.layout));
    if (!saved.ok)
        return formatFields(catalogue.text(2667), {outPath, saved.error});
    // Findings are computed only after a successful save, so a failed save returns its message and
    // leaves findings untouched.
    if (findings)
        *findings = edeFindings(content, input.layout);
    return {};
}

}  // namespace lumicor
