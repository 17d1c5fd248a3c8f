#include "core/profinet/network/NetworkEditing.h"

#include "core/common/Helpers.h"
#include "core/profinet/network/ProjectGsdml.h"

#include <QFileInfo>

namespace lumicor::profinet {

QStringList deviceListRow(const TPROFINET_Device& device, int index)
{
    QStringList cells = {QString::number(index), {}, {}, {}, device.FNameOfStation, {}};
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
    for (int factor = 3; factor <= 255; ++factor)
        factors << QString::number(factor);
    return factors;
}

QString addDeviceRefusal(const ProfinetNetwork& devices, const Catalogue& catalogue)
{
    return devices.size() >= size_t(maxNetworkDevices) ? catalogue.text(2029) : QString();
}

AddedDevice addDeviceFromCatalogue(const QString& projectFolder, const ProfinetNetwork& network,
                                   const QString& descriptionPath, const CatalogAccessPoint& accessPoint)
{
    (void)network;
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
    return {std::move(device), {}};
}

QString setNameOfStation(TPROFINET_Device& device, const QString& text, const Catalogue& catalogue)
{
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
    if (!device.CheckUpdateTime(index)) {
        device.FSendClock = sendClock;
        device.FReductionRadio = ratio;
        return {catalogue.text(2033) + millisecondsText(unitsToMilliseconds(device.FMinDevInterval)), false, {}};
    }
    device.FUpdateTime = index;
    double answer = 0;
    const bool answerValid = device.CheckAnswerTime(answerIndex, answer);
    return {answerValid ? QString() : catalogue.text(2034), !answerValid, millisecondsText(answer)};
}

TimingChoice chooseAnswerTime(TPROFINET_Device& device, int index, const Catalogue& catalogue)
{
    double answer = 0;
    if (!device.CheckAnswerTime(index, answer))
        return {catalogue.text(2035), true, answerTimeText(device)};
    device.FAnswerTime = index;
    return {{}, false, millisecondsText(answer)};
}

QString answerTimeText(const TPROFINET_Device& device)
{
    double answer = 0;
    device.CheckAnswerTime(device.FAnswerTime, answer);
    return millisecondsText(answer);
}

}  // namespace lumicor::profinet
