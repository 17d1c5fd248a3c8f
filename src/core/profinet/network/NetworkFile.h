#pragma once

#include "core/common/AtomicSave.h"
#include "core/profinet/network/ProfinetDevice.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The network file PROFINET_Master_Network.xml: per device, the GSDML copy and access point it
// was built from, the user's settings and choices. On load each device is rebuilt from its copy
// and only the choices are laid over it.
namespace lumicor::profinet {

using ProfinetNetwork = std::vector<std::unique_ptr<TPROFINET_Device>>;

// The network holds at most this many IO devices.
inline constexpr int maxNetworkDevices = 10;

QString networkFilePath(const QString& projectFolder);

// How messages name a device: "device #2" and its name of station in quotes when it has one.
// Devices are numbered from 0, as the network window's list numbers them.
QString networkDeviceLabel(int number, const QString& nameOfStation, const Catalogue& catalogue);

// A device of the file that could not be rebuilt (its GSDML copy is missing or unreadable, a
// required number is missing or not a number) and is left out; the devices after it still load.
struct SkippedDevice {
    int number = 0;  // of its Device element, from 0 as the network window numbers devices
    QString gsdmlFileName;
    QString nameOfStation;
    QString reason;
};

struct NetworkLoad {
    ProfinetNetwork devices;
    std::vector<SkippedDevice> skipped;
    // Why the file could not be read at all (not well-formed, not a file, no network); empty
    // otherwise.
    QString error;
    // Everything the user should hear before a save would drop something: the stop, then each
    // device left out with the reason.
    QStringList problems(const Catalogue& catalogue) const;
};

// Writes the whole file from the device list through the atomic save.
SaveResult Save_PROFINET_Netword_Project(const ProfinetNetwork& devices, const QString& projectFolder);
// Reads the file of the project; a missing file gives an empty network.
NetworkLoad Load_PROFINET_Network_Project(const QString& projectFolder);

// The network, and one device's slots, as the file holds them: what the network and modules
// windows compare to tell unsaved changes.
QString networkText(const ProfinetNetwork& devices);
QString slotsText(const TSlotList& slotList);

// A device built as the file would give it back: the same description, access point, settings
// and choices, with its own slots.
std::unique_ptr<TPROFINET_Device> copyOfDevice(const TPROFINET_Device& device);

// The project check of the network file at path: the devices that would be left out and why,
// then the faults of the devices that load (networkFaults), one line each; empty when there are
// none.
QString checkNetworkFile(const QString& path, const Catalogue& catalogue);

}  // namespace lumicor::profinet
