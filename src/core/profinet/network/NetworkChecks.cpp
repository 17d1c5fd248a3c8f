/*
 * Builds the project check's list of faults by walking the network's devices in order. For each
 * device it first adds its name-of-station warnings and then its IP address warnings. After those
 * come one line per parameter, in every slot, subslot and group, whose stored value
 * storedValueFault rejects. Every line starts with the device's label, built from its position and
 * name of station, so each device's lines stay together.
 */
#include "core/profinet/network/NetworkChecks.h"

#include "core/profinet/network/ParameterValues.h"
#include "core/profinet/network/StationNames.h"

namespace lumicor::profinet {
namespace {

// Walks slots, subslots, groups and parameters in their stored order; the device label is rebuilt
// for each fault found.
void addParameterFaults(const TPROFINET_Device& device, int number, const Catalogue& catalogue, QStringList& faults)
{
    for (const TPROFINET_Slot& slot : device.SlotList) {
        for (const TPROFINET_Subslot& subslot : slot.SubSlotList) {
            for (const TParametersGroup& group : subslot.ParametersList) {
                for (const TParam& parameter : group.Parameters_List) {
                    const QString fault = storedValueFault(parameter, catalogue);
                    if (!fault.isEmpty())
                        faults << QStringLiteral("The %1, slot %2, subslot %3: %4")
                                      .arg(networkDeviceLabel(number, device.FNameOfStation, catalogue))
                                      .arg(slot.FSlotNum)
                                      .arg(subslot.FSubslotNum)
                                      .arg(fault);
                }
            }
        }
    }
}

}  // namespace

QStringList networkFaults(const ProfinetNetwork& devices, const Catalogue& catalogue)
{
    QStringList faults;
    for (size_t number = 0; number < devices.size(); ++number) {
        const QString label = networkDeviceLabel(int(number), devices[number]->FNameOfStation, catalogue);
        // For each device, the name-of-station warnings come before the IP address warnings.
        for (const QString& warning : nameOfStationWarnings(devices, int(number), catalogue)
                                          + ipAddressWarnings(devices, int(number), catalogue))
            faults << QStringLiteral("The %1: %2").arg(label, warning);
        addParameterFaults(*devices[number], int(number), catalogue, faults);
    }
    return faults;
}

}  // namespace lumicor::profinet
