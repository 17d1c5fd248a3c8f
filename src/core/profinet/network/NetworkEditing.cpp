/*
 * Applies the network window's rules for its device list and for the selected device's properties.
 * List cells are read from the devices. The add and copy paths build a new device and name it
 * through presetNameOfStation, checked against the network. The setters store a value only when it
 * passes; otherwise they return a catalogue message and leave the device unchanged. Update-time
 * choices are indexes into UpdateTimeVal, whose times updateTimeUnits derives from the send-clock
 * and reduction-ratio lists, and a chosen update time is then checked against the answer time.
 */
#include "core/profinet/network/NetworkEditing.h"

#include "core/common/Helpers.h"
#include "core/profinet/network/ProjectGsdml.h"
#include "core/profinet/network/StationNames.h"
#include "core/tables/RowFault.h"

#include <QFileInfo>
#include <algorithm>

namespace lumicor::profinet {

const TableRecord& deviceListRecord()
{
    static const TableRecord record{0, {
        {.title = 2002, .width = 60, .readOnly = true},
        {.title = 2003, .width = 130, .readOnly = true},
        {.title = 2004, .width = 100, .readOnly = true},
        {.title = 2005, .width = 100, .readOnly = true},
        {.title = 2006, .width = 110, .readOnly = true},
        {.title = 2007, .width = 70, .readOnly = true},
        {.title = 2048, .width = 75, .readOnly = true},
        {.title = 2049, .width = 75, .readOnly = true},
    }};
    return record;
}

QStringList deviceListRow(const TPROFINET_Device& device, int index)
{
    // The vendor and family cells stay empty when the device has no description model, and the
    // mnemonic cell is always empty.
    QStringList cells = {QString::number(index), {}, {}, {}, device.FNameOfStation, {},
                         QString::number(device.totalInputBytes()), QString::number(device.totalOutputBytes())};
    if (const gsdml::TGSDML* model = device.GSDML().get()) {
        const gsdml::TProfileBody& body = model->ProfileBody();
        cells[1] = body.DeviceIdentity.FVendorName.toQString();
        cells[2] = body.DeviceFunction.Family.FMainFamily.toQString();
        cells[3] = body.DeviceFunction.Family.FProductFamily.toQString();
    }
    return cells;
}

QStringList answerFactorChoices()
{
    QStringList factors;
    // 253 entries, from "3" to "255" inclusive.
    for (int factor = 3; factor <= 255; ++factor)
        factors << QString::number(factor);
    return factors;
}

QString addDeviceRefusal(const ProfinetNetwork& devices, const Catalogue& catalogue)
{
    // Refuses as soon as the count reaches maxNetworkDevices, not only when it exceeds it.
    return devices.size() >= size_t(maxNetworkDevices) ? catalogue.text(2029) : QString();
}

AddedDevice addDeviceFromCatalogue(const QString& projectFolder, const ProfinetNetwork& network,
                                   const QString& descriptionPath, const CatalogAccessPoint& accessPoint)
{
    // The description is copied first and then the copy is decoded, so the device is built from
    // the file inside the project; if either step fails, no device is returned, only the reason.
    const SaveResult copied = copyGsdmlIntoProject(projectFolder, descriptionPath);
    if (!copied.ok)
        return {nullptr, copied.error};
    const ProjectGsdml copy = decodeProjectGsdml(projectFolder, QFileInfo(descriptionPath).fileName());
    if (!copy.model)
        return {nullptr, copy.reason};
    auto device = std::make_unique<TPROFINET_Device>();
    device->FDeviceNameID = accessPoint.nameId;
    device->FDeviceName = accessPoint.name;
    device->FDeviceCategoryRef = accessPoint.category;
    device->FDeviceAccessPointID = accessPoint.id;
    device->setGSDML(copy.model);
    device->ReadInfoFromGSDML();
    const gsdml::TDeviceAccessPointItem* dap = device->accessPoint();
    // Candidate names, in order: the name ReadInfoFromGSDML left, the access point's
    // DNS-compatible name (empty when there is no access point), and the catalogue name.
    device->FNameOfStation = presetNameOfStation(
        {device->FNameOfStation, dap ? dap->FDNS_CompatibleName.toQString() : QString(), accessPoint.name}, network);
    startAtFastestUpdateTime(*device);
    return {std::move(device), {}};
}

std::unique_ptr<TPROFINET_Device> copyForNetwork(const ProfinetNetwork& network, int index)
{
    // The index is not range-checked, so the caller must pass a valid position.
    const TPROFINET_Device& source = *network[size_t(index)];
    std::unique_ptr<TPROFINET_Device> copy = copyOfDevice(source);
    if (!copy)
        return nullptr;
    // Candidates are the source's name of station and then its device name; the IP address is
    // cleared so the copy does not repeat the source's.
    copy->FNameOfStation = presetNameOfStation({source.FNameOfStation, source.FDeviceName}, network);
    copy->FIPAddress.clear();
    return copy;
}

QString deleteDeviceQuestion(int index, const Catalogue& catalogue)
{
    return formatFields(catalogue.text(2044), {QString::number(index)});
}

namespace {

// The update time of index in units of 31.25 us; valid indexes only.
qint64 updateTimeUnits(const TPROFINET_Device& device, int index)
{
    const qsizetype ratios = device.Values_ReductionRadio.size();
    // The index splits into a send-clock position (index / ratios) and a ratio position (index %
    // ratios). Example: with 3 ratios, index 7 uses send clock 2 and ratio 1, and their product is
    // the time in units.
    return qint64(device.Values_SendClock[index / ratios]) * device.Values_ReductionRadio[index % ratios];
}

}  // namespace

void startAtFastestUpdateTime(TPROFINET_Device& device)
{
    int fastestAllowed = -1;
    int slowest = -1;
    for (int index = 0; index < device.UpdateTimeVal.size(); ++index) {
        const qint64 units = updateTimeUnits(device, index);
        // Keeps the fastest time that is at least FMinDevInterval; the strict < keeps the first of
        // equal times. Example: 16, 32 and 64 units with a minimum of 24 choose 32. The slowest
        // time is kept as the fallback.
        if (units >= device.FMinDevInterval
            && (fastestAllowed < 0 || units < updateTimeUnits(device, fastestAllowed)))
            fastestAllowed = index;
        if (slowest < 0 || units > updateTimeUnits(device, slowest))
            slowest = index;
    }
    const int chosen = fastestAllowed >= 0 ? fastestAllowed : slowest;
    if (chosen >= 0) {
        // CheckUpdateTime sets the timing for the chosen index, and its result is not tested here;
        // an empty UpdateTimeVal leaves the device's timing untouched.
        device.CheckUpdateTime(chosen);
        device.FUpdateTime = chosen;
    }
}

UpdateTimeChoices updateTimeChoices(const TPROFINET_Device& device)
{
    std::vector<int> order;
    for (int index = 0; index < device.UpdateTimeVal.size(); ++index)
        order.push_back(index);
    // The stable sort keeps equal times in index order, so the text check below keeps the lowest
    // index for each time.
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        return updateTimeUnits(device, left) < updateTimeUnits(device, right);
    });
    UpdateTimeChoices choices;
    for (const int index : order) {
        if (choices.texts.contains(device.UpdateTimeVal[index]))
            continue;
        choices.texts << device.UpdateTimeVal[index];
        choices.indexes.push_back(index);
    }
    return choices;
}

int updateTimeChoicePosition(const UpdateTimeChoices& choices, const TPROFINET_Device& device)
{
    // A stored index out of range gives -1. Otherwise the match is by text, so an index dropped as
    // a repeat still finds its time's position.
    if (device.FUpdateTime < 0 || device.FUpdateTime >= device.UpdateTimeVal.size())
        return -1;
    return int(choices.texts.indexOf(device.UpdateTimeVal[device.FUpdateTime]));
}

QString setNameOfStation(TPROFINET_Device& device, const QString& text, const Catalogue& catalogue)
{
    // size() counts UTF-16 units, and 32 or more are refused.
    if (text.size() >= 32)
        return catalogue.text(2031);
    device.FNameOfStation = text;
    return {};
}

QString setIpAddress(TPROFINET_Device& device, const QString& text, const Catalogue& catalogue)
{
    if (!splitIpv4(text).valid)
        return catalogue.text(2032);
    device.FIPAddress = text;
    return {};
}

TimingChoice chooseUpdateTime(TPROFINET_Device& device, int index, int answerIndex, const Catalogue& catalogue)
{
    // A refused choice leaves the device's timing as it was, not only its index.
    const qint32 sendClock = device.FSendClock;
    const qint32 ratio = device.FReductionRadio;
    // CheckUpdateTime may change FSendClock and FReductionRadio even when it refuses, so both are
    // restored here; FUpdateTime is set only after the update time is accepted.
    if (!device.CheckUpdateTime(index)) {
        device.FSendClock = sendClock;
        device.FReductionRadio = ratio;
        return {catalogue.text(2033) + millisecondsText(unitsToMilliseconds(device.FMinDevInterval)), false, {}};
    }
    device.FUpdateTime = index;
    double answer = 0;
    const bool answerValid = device.CheckAnswerTime(answerIndex, answer);
    // The new update time stays even when the answer time then fails; in that case focusAnswer
    // sends the user to the answer combo.
    return {answerValid ? QString() : catalogue.text(2034), !answerValid, millisecondsText(answer)};
}

TimingChoice chooseAnswerTime(TPROFINET_Device& device, int index, const Catalogue& catalogue)
{
    double answer = 0;
    // On refusal FAnswerTime is untouched, and the label shows the stored factor's time.
    if (!device.CheckAnswerTime(index, answer))
        return {catalogue.text(2035), true, answerTimeText(device)};
    device.FAnswerTime = index;
    return {{}, false, millisecondsText(answer)};
}

QString answerTimeText(const TPROFINET_Device& device)
{
    double answer = 0;
    // The result of CheckAnswerTime is ignored; the label shows whatever answer time it computed.
    device.CheckAnswerTime(device.FAnswerTime, answer);
    return millisecondsText(answer);
}

}  // namespace lumicor::profinet
