/*
 * Stores a PROFINET network as XML and reads it back. Saving walks each device down through its
 * slots, subslots and parameter groups, writing one element per level with attributes.
 * networkText, slotsText and copyOfDevice reuse the same writers, so comparisons and copies see
 * exactly what the file holds. Loading parses the file and fetches each device's GSDML copy by its
 * file name. It rebuilds the device from that copy, and DeviceReader then lays the saved settings
 * and choices over it by position. A device whose copy or required numbers fail is recorded as
 * skipped, and the rest still load.
 */
#include "core/profinet/network/NetworkFile.h"

#include "core/common/DecimalText.h"
#include "core/common/Xml.h"
#include "core/profinet/network/NetworkChecks.h"
#include "core/profinet/network/ProjectGsdml.h"
#include "core/texts/FormatFields.h"

#include <QFileInfo>
#include <limits>
#include <optional>

namespace lumicor::profinet {
namespace {

// The file always sits directly in the project folder under this name; networkFilePath joins the
// two and the messages quote the name.
const QString networkFileName = QStringLiteral("PROFINET_Master_Network.xml");

// Passes the UTF-8 byte length explicitly, so pugixml copies exactly those bytes rather than
// scanning for a terminator.
void setText(pugi::xml_node element, const char* name, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    element.append_attribute(name).set_value(utf8.constData(), size_t(utf8.size()));
}

// Widens to long long, the pugixml overload that writes a signed decimal, so 32-bit fields and
// 64-bit values share one path.
void setNumber(pugi::xml_node element, const char* name, qint64 value)
{
    element.append_attribute(name).set_value(static_cast<long long>(value));
}

// A subslot without groups gets no Parameters element, and on reading an absent element leaves the
// rebuilt groups untouched. Every field of each group and parameter is written, but the reader
// takes back only Value and Mnemonic, matched by position.
void writeParameters(pugi::xml_node subslotElement, const TParametersGroupList& groups)
{
    if (groups.empty())
        return;
    pugi::xml_node parameters = subslotElement.append_child("Parameters");
    for (const TParametersGroup& group : groups) {
        pugi::xml_node groupElement = parameters.append_child("ParamGroup");
        setText(groupElement, "GroupName", group.FGroupName);
        setNumber(groupElement, "Index", group.FInd);
        setText(groupElement, "DataConst", group.FDataConst);
        setNumber(groupElement, "DataByteOffset", group.FDataByteOffset);
        setNumber(groupElement, "Length", group.FLength);
        for (const TParam& parameter : group.Parameters_List) {
            pugi::xml_node element = groupElement.append_child("Param");
            setText(element, "Value", parameter.FValue);
            setText(element, "Mnemonic", parameter.FMnemonic);
            setNumber(element, "ByteOffset", parameter.FByteOffset);
            setNumber(element, "BitOffset", parameter.FBitOffset);
            setNumber(element, "BitLength", parameter.FBitLength);
            setText(element, "Name", parameter.FName);
            setNumber(element, "Length", parameter.FLength);
            setText(element, "DataType", parameter.FDataType);
            setText(element, "DefaultValue", parameter.FDefaultValue);
        }
    }
}

// A subslot without a selected submodule still gets its element, with an empty ID and zeros for
// the submodule numbers. This keeps the element count equal to the subslot list, which readSlot
// requires before it reads any subslot back.
void writeSubslot(pugi::xml_node subslots, const TPROFINET_Subslot& subslot)
{
    const TPROFINET_Submodule* submodule = subslot.Selected_SubModule;
    pugi::xml_node element = subslots.append_child("Subslot");
    setNumber(element, "SubslotNumber", subslot.FSubslotNum);
    setText(element, "Submodule_ID", submodule ? submodule->FID : QString());
    setNumber(element, "Submodule_IdentNumber", submodule ? submodule->FIdentNumber : 0);
    setNumber(element, "Submodule_LenIN", submodule ? submodule->FDataLenIn : 0);
    setNumber(element, "Submodule_LenOUT", submodule ? submodule->FDataLenOut : 0);
    setNumber(element, "API", submodule ? submodule->FAPI : 0);
    // Written as the words true and false; the reader does not take this attribute back.
    element.append_attribute("ParameterizationDisallowed")
        .set_value(submodule && submodule->FParameterizationDisallowed ? "true" : "false");
    setNumber(element, "StartAddIn", subslot.FStartAddIn);
    setNumber(element, "QuantityIn", subslot.FQuantityIn);
    setNumber(element, "StartAddOut", subslot.FStartAddOut);
    setNumber(element, "QuantityOut", subslot.FQuantityOut);
    // Y and N are what readSubslot compares against; anything other than Y reads back as false.
    element.append_attribute("Status").set_value(subslot.FStatus ? "Y" : "N");
    element.append_attribute("Word_Pos").set_value(subslot.FWord_Pos ? "Y" : "N");
    setText(element, "Mnemonic", subslot.FMnemonic);
    writeParameters(element, subslot.ParametersList);
}

// The slots with the chosen modules and their subslots; nothing for a device without slots.
void writeSlots(pugi::xml_node device, const TSlotList& slotList)
{
    if (slotList.empty())
        return;
    pugi::xml_node slotsElement = device.append_child("Slots");
    for (const TPROFINET_Slot& slot : slotList) {
        pugi::xml_node slotElement = slotsElement.append_child("Slot");
        setText(slotElement, "Module_ID", slot.Selected_Module ? slot.Selected_Module->FID : QString());
        setNumber(slotElement, "ModuleIdentNumber", slot.Selected_Module ? slot.Selected_Module->FModuleIdentNumber : 0);
        setNumber(slotElement, "SlotNumber", slot.FSlotNum);
        // A slot with no module, or a module with no subslots, ends after its SlotNumber. The
        // reader then keeps the rebuild's subslots because no Subslots element is there.
        if (!slot.Selected_Module || slot.SubSlotList.empty())
            continue;
        pugi::xml_node subslots = slotElement.append_child("Subslots");
        for (const TPROFINET_Subslot& subslot : slot.SubSlotList)
            writeSubslot(subslots, subslot);
    }
}

// The file name, name and access point attributes are what the loader and rebuiltDevice need
// before the GSDML copy is read; the rest are settings DeviceReader lays over the rebuild.
void writeDevice(pugi::xml_node network, const TPROFINET_Device& device)
{
    pugi::xml_node element = network.append_child("Device");
    setText(element, "GSDML_FileName", device.GSDML_FileName());
    setText(element, "NameOfStation", device.FNameOfStation);
    setText(element, "DeviceName", device.FDeviceName);
    setText(element, "DeviceNameID", device.FDeviceNameID);
    setText(element, "DeviceCategoryRef", device.FDeviceCategoryRef);
    setText(element, "IPAddress", device.FIPAddress);
    // Booleans are written as 1 and 0; the reader treats only 1 as true.
    element.append_attribute("NewSessionSPI").set_value(device.FNewSessionSPI ? "1" : "0");
    element.append_attribute("ResetDataOnFail").set_value(device.FResetDataOnFail ? "1" : "0");
    setNumber(element, "UpdateTime", device.FUpdateTime);
    setNumber(element, "SendClock", device.FSendClock);
    setNumber(element, "ReductionRadio", device.FReductionRadio);
    setNumber(element, "AnswerTime", device.FAnswerTime);
    const gsdml::TDeviceAccessPointItem* accessPoint = device.accessPoint();
    // With no access point the local index is written as 1; DeviceReader does not take this
    // attribute back.
    setNumber(element, "ObjectUUID_LocalIndex", accessPoint ? accessPoint->FObjectUUID_LocalIndex : 1);
    setText(element, "DeviceAccessPointID", device.FDeviceAccessPointID);
    writeSlots(element, device.SlotList);
}

// The version note is appended to the document after the root element, not inside it, so it stays
// out of the Network element the loader reads.
void buildNetworkDocument(const ProfinetNetwork& devices, pugi::xml_document& document)
{
    pugi::xml_node root = document.append_child("PROFINET_Master_Network");
    document.append_child(pugi::node_comment).set_value("SW_VERSION = 1.000");
    pugi::xml_node network = root.append_child("Network");
    for (const auto& device : devices)
        writeDevice(network, *device);
}

// Only element children count, so comments and whitespace text never shift the positions the
// reader matches by. A null parent yields an empty list, which lets callers count the children of
// an element that may be absent.
std::vector<pugi::xml_node> childElements(const pugi::xml_node& parent)
{
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

QString attributeText(const pugi::xml_node& element, const char* name)
{
    return fromUtf8(element.attribute(name).value());
}

// Reads one Device element over the device rebuilt from its copy. A required number that is
// missing or not a number stops the reading; fault() then says where.
class DeviceReader {
public:
    explicit DeviceReader(TPROFINET_Device& device) : device_(device) {}

    // Name of station, device name, IP address and the two flags are taken as written, with only 1
    // counting as true, so "true" reads as false. The four timing numbers are required, and the
    // first that fails ends the read while place_ is still empty, so the fault names only the
    // attribute.
    bool read(const pugi::xml_node& element)
    {
        device_.FNameOfStation = attributeText(element, "NameOfStation");
        device_.FDeviceName = attributeText(element, "DeviceName");
        device_.FIPAddress = attributeText(element, "IPAddress");
        device_.FNewSessionSPI = attributeText(element, "NewSessionSPI") == QLatin1String("1");
        device_.FResetDataOnFail = attributeText(element, "ResetDataOnFail") == QLatin1String("1");
        if (!number(element, "UpdateTime", device_.FUpdateTime) || !number(element, "SendClock", device_.FSendClock)
            || !number(element, "ReductionRadio", device_.FReductionRadio)
            || !number(element, "AnswerTime", device_.FAnswerTime)) {
            return false;
        }
        const pugi::xml_node slotsElement = element.child("Slots");
        const std::vector<pugi::xml_node> slotElements = childElements(slotsElement);
        // Slots are matched to the rebuilt slot list by position. When there is no Slots element
        // or the counts differ, the rebuilt slots stay as the copy gives them and the device still
        // loads; three Slot elements against four rebuilt slots leave all four untouched.
        if (!slotsElement || slotElements.size() != device_.SlotList.size())
            return true;
        for (size_t index = 0; index < slotElements.size(); ++index) {
            if (!readSlot(slotElements[index], device_.SlotList[index]))
                return false;
        }
        return true;
    }

    const QString& fault() const { return fault_; }

private:
    bool readSlot(const pugi::xml_node& element, TPROFINET_Slot& slot)
    {
        // An empty Module_ID clears the choice. An ID that no offered module has leaves the
        // rebuild's own choice in place.
        const QString moduleId = attributeText(element, "Module_ID");
        if (moduleId.isEmpty()) {
            slot.selectModule(nullptr);
        } else {
            for (const TPROFINET_Module* module : slot.ModulesList) {
                if (module->FID != moduleId)
                    continue;
                // The rebuild's own choice already holds fresh copies of the module's subslots.
                if (module != slot.Selected_Module)
                    slot.selectModule(module);
                break;
            }
        }
        const pugi::xml_node subslots = element.child("Subslots");
        const std::vector<pugi::xml_node> subslotElements = childElements(subslots);
        // Subslots are read only when a module is selected and the element count equals the
        // selected module's subslot list, again matched by position.
        if (!slot.Selected_Module || !subslots || subslotElements.size() != slot.SubSlotList.size())
            return true;
        for (size_t index = 0; index < subslotElements.size(); ++index) {
            // This prefix goes before any number fault, for example "slot 1, subslot 2: the
            // attribute StartAddIn is missing". It is cleared once all subslots are read and stays
            // set when one fails.
            place_ = QStringLiteral("slot %1, subslot %2: ").arg(slot.FSlotNum).arg(slot.SubSlotList[index].FSubslotNum);
            if (!readSubslot(subslotElements[index], slot.SubSlotList[index]))
                return false;
        }
        place_.clear();
        return true;
    }

    bool readSubslot(const pugi::xml_node& element, TPROFINET_Subslot& subslot)
    {
        // An ID that matches no offered submodule leaves the current choice. Addresses,
        // quantities, status, word position and mnemonic are read only when some submodule ends up
        // selected; the parameters are read either way.
        const QString submoduleId = attributeText(element, "Submodule_ID");
        if (submoduleId.isEmpty()) {
            subslot.selectSubmodule(submoduleWithoutId(element, subslot));
        } else {
            for (const TPROFINET_Submodule* submodule : subslot.SubmodulesList) {
                if (submodule->FID == submoduleId) {
                    subslot.selectSubmodule(submodule);
                    break;
                }
            }
        }
        if (subslot.Selected_SubModule) {
            if (!number(element, "StartAddIn", subslot.FStartAddIn) || !number(element, "QuantityIn", subslot.FQuantityIn)
                || !number(element, "StartAddOut", subslot.FStartAddOut)
                || !number(element, "QuantityOut", subslot.FQuantityOut)) {
                return false;
            }
            subslot.FStatus = attributeText(element, "Status") == QLatin1String("Y");
            subslot.FWord_Pos = attributeText(element, "Word_Pos") == QLatin1String("Y");
            subslot.FMnemonic = attributeText(element, "Mnemonic");
        }
        readParameters(element.child("Parameters"), subslot.ParametersList);
        return true;
    }

    // An empty Submodule_ID means no submodule, except in files written before interface and
    // port items without an ID had a key: those named such an item by its subslot and ident
    // number, which identify it when exactly one such item is offered there.
    static const TPROFINET_Submodule* submoduleWithoutId(const pugi::xml_node& element, const TPROFINET_Subslot& subslot)
    {
        const std::optional<qint64> number = parseDecimal(attributeText(element, "SubslotNumber"));
        const std::optional<qint64> ident = parseDecimal(attributeText(element, "Submodule_IdentNumber"));
        if (!number || *number != subslot.FSubslotNum || !ident)
            return nullptr;
        const TPROFINET_Submodule* found = nullptr;
        for (const TPROFINET_Submodule* submodule : subslot.SubmodulesList) {
            if (!submodule->FIDMadeUp || submodule->FIdentNumber != *ident)
                continue;
            if (found)
                return nullptr;
            found = submodule;
        }
        return found;
    }

    // Only Value and Mnemonic come back, matched by group and parameter position. A differing
    // group count or an absent element skips all groups; a group whose parameter count differs
    // keeps its rebuilt values while the other groups are still read.
    static void readParameters(const pugi::xml_node& parameters, TParametersGroupList& groups)
    {
        const std::vector<pugi::xml_node> groupElements = childElements(parameters);
        if (!parameters || groupElements.size() != groups.size())
            return;
        for (size_t group = 0; group < groups.size(); ++group) {
            std::vector<TParam>& list = groups[group].Parameters_List;
            const std::vector<pugi::xml_node> paramElements = childElements(groupElements[group]);
            if (paramElements.size() != list.size())
                continue;
            for (size_t index = 0; index < list.size(); ++index) {
                list[index].FValue = attributeText(paramElements[index], "Value");
                list[index].FMnemonic = attributeText(paramElements[index], "Mnemonic");
            }
        }
    }

    // Accepts a decimal that fits qint32. A value such as 3000000000 exists but is out of range,
    // so it is reported as not a number, and "missing" is used only when the attribute is absent.
    // On failure the target keeps its rebuilt value.
    bool number(const pugi::xml_node& element, const char* name, qint32& target)
    {
        const pugi::xml_attribute attribute = element.attribute(name);
        const std::optional<qint64> value = attribute ? parseDecimal(fromUtf8(attribute.value())) : std::nullopt;
        if (!value || *value < std::numeric_limits<qint32>::min() || *value > std::numeric_limits<qint32>::max()) {
            fault_ = QStringLiteral("%1the attribute %2 is %3")
                         .arg(place_, QLatin1String(name),
                              attribute ? QStringLiteral("not a number") : QStringLiteral("missing"));
            return false;
        }
        target = qint32(*value);
        return true;
    }

    // The device being filled; the reader holds only a reference, so it must not outlive the
    // device.
    TPROFINET_Device& device_;
    // Names the subslot under way for fault texts; empty while device-level numbers are read.
    QString place_;
    // Set only when a read returns false.
    QString fault_;
};

// A device rebuilt from model with the access point the Device element names, and the element's
// settings and choices laid over it. Null, with the fault, when a required number is missing or
// not a number.
std::unique_ptr<TPROFINET_Device> rebuiltDevice(const pugi::xml_node& element,
                                                std::shared_ptr<const gsdml::TGSDML> model, QString& fault)
{
    // The identifying attributes are set before setGSDML and ReadInfoFromGSDML run, so the rebuild
    // starts from the access point the element names. Only afterwards does DeviceReader overwrite
    // settings and choices.
    auto device = std::make_unique<TPROFINET_Device>();
    device->FDeviceName = attributeText(element, "DeviceName");
    device->FDeviceNameID = attributeText(element, "DeviceNameID");
    device->FDeviceCategoryRef = attributeText(element, "DeviceCategoryRef");
    device->FDeviceAccessPointID = attributeText(element, "DeviceAccessPointID");
    device->setGSDML(std::move(model));
    device->ReadInfoFromGSDML();
    DeviceReader reader(*device);
    if (reader.read(element))
        return device;
    // The half-read device is discarded; only its fault reaches the caller.
    fault = reader.fault();
    return nullptr;
}

}  // namespace

QString networkDeviceLabel(int number, const QString& nameOfStation, const Catalogue& catalogue)
{
    return nameOfStation.isEmpty() ? formatFields(catalogue.text(2051), {QString::number(number)})
                                   : formatFields(catalogue.text(2052), {QString::number(number), nameOfStation});
}

// Plain concatenation: an empty folder gives /PROFINET_Master_Network.xml, which
// networkSaveFailedMessage uses only for its file name.
QString networkFilePath(const QString& projectFolder)
{
    return projectFolder + QLatin1Char('/') + networkFileName;
}

QStringList NetworkLoad::problems(const Catalogue& catalogue) const
{
    QStringList messages;
    // The read error comes first, then one line per skipped device in file order.
    if (!error.isEmpty())
        messages << formatFields(catalogue.text(2859), {networkFileName, error});
    for (const SkippedDevice& device : skipped) {
        const QString label = networkDeviceLabel(device.number, device.nameOfStation, catalogue);
        messages << formatFields(catalogue.text(2050), {label, networkFileName, device.reason});
    }
    return messages;
}

SaveResult Save_PROFINET_Netword_Project(const ProfinetNetwork& devices, const QString& projectFolder)
{
    // The whole document is built before saveXmlFile runs; the result carries the success flag and
    // error text it returns.
    pugi::xml_document document;
    buildNetworkDocument(devices, document);
    QString error;
    const bool saved = saveXmlFile(document, networkFilePath(projectFolder), &error);
    return {saved, error};
}

NetworkLoad Load_PROFINET_Network_Project(const QString& projectFolder)
{
    NetworkLoad result;
    const QString path = networkFilePath(projectFolder);
    // A missing file is not an error: the result has no devices, no skipped entries and an empty
    // error.
    if (!QFileInfo::exists(path))
        return result;
    pugi::xml_document document;
    const XmlLoadResult loaded = loadXmlFile(path, document);
    const pugi::xml_node network = document.child("PROFINET_Master_Network").child("Network");
    // A file that fails to parse, and one without PROFINET_Master_Network/Network, both stop the
    // whole load with one error and no devices.
    if (!loaded.ok || !network) {
        result.error = loaded.ok ? QStringLiteral("it holds no network") : loaded.error;
        return result;
    }
    ProjectGsdmlCache copies(projectFolder);
    int number = 0;
    // Every element child of Network is taken as a device, whatever its name.
    for (const pugi::xml_node& element : childElements(network)) {
        const QString fileName = attributeText(element, "GSDML_FileName");
        const auto leaveOut = [&](const QString& reason) {
            // The skipped entry keeps the element's position, GSDML file name and name of station,
            // so the messages can name the device.
            result.skipped.push_back({number, fileName, attributeText(element, "NameOfStation"), reason});
        };
        const ProjectGsdml& copy = copies.get(fileName);
        QString fault;
        // A missing or unreadable copy skips the device with the cache's reason; a rebuild that
        // fails skips it with the reader's fault.
        if (!copy.model)
            leaveOut(copy.reason);
        else if (auto device = rebuiltDevice(element, copy.model, fault))
            result.devices.push_back(std::move(device));
        else
            leaveOut(fault);
        // Counted for every element, loaded or skipped, so a skipped device's number is its
        // position in the file, from 0.
        ++number;
    }
    return result;
}

QString networkText(const ProfinetNetwork& devices)
{
    pugi::xml_document document;
    buildNetworkDocument(devices, document);
    // Compact layout through the same writers as the save, so two equal texts mean the same
    // content would be written.
    return QString::fromUtf8(serializeXml(document, XmlLayout::Compact));
}

QString slotsText(const TSlotList& slotList)
{
    pugi::xml_document document;
    // The Slots element goes straight under the document, and an empty list writes nothing.
    writeSlots(document, slotList);
    return QString::fromUtf8(serializeXml(document, XmlLayout::Compact));
}

std::unique_ptr<TPROFINET_Device> copyOfDevice(const TPROFINET_Device& device)
{
    // Round-trips through the file format: the device is written to a fresh document and rebuilt
    // from its own GSDML model. The result is null when the reader fails, and the fault is
    // dropped.
    pugi::xml_document document;
    writeDevice(document, device);
    QString fault;
    return rebuiltDevice(document.child("Device"), device.GSDML(), fault);
}

QString checkNetworkFile(const QString& path, const Catalogue& catalogue)
{
    // Only the folder of path is used: for /p/x.xml the file loaded is
    // /p/PROFINET_Master_Network.xml. Load problems come first, then the networkFaults of the
    // devices that loaded.
    const NetworkLoad load = Load_PROFINET_Network_Project(QFileInfo(path).path());
    return (load.problems(catalogue) + networkFaults(load.devices, catalogue)).join(QLatin1Char('\n'));
}

}  // namespace lumicor::profinet
