#pragma once

#include "core/profinet/gsdml/Gsdml.h"
#include "core/profinet/network/GsdmlLookup.h"
#include "core/profinet/network/ProfinetModule.h"
#include "core/profinet/network/ProfinetSlot.h"
#include "core/profinet/network/ProfinetSubmodule.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace lumicor::profinet {

// One IO device of the PROFINET network: the user's settings and the configuration tree built
// from its GSDML description. The device owns its modules and submodules; slots and subslots
// refer to them. The decoded description is shared read-only: it never changes after decoding,
// so devices built from the same file (and the network loader) use one decode.
class TPROFINET_Device {
public:
    QString FNameOfStation;
    QString FIPAddress;
    bool FNewSessionSPI = false;
    bool FResetDataOnFail = false;
    qint32 FUpdateTime = 0;  // index into UpdateTimeVal
    qint32 FAnswerTime = 0;  // index of the answer-time factor (factor = index + 3)
    qint32 FFixedInSlots = 0;  // slot number of the access point
    QString FDeviceNameID;  // text ID of the access point's name
    QString FDeviceName;  // the access point's name
    QString FDeviceCategoryRef;  // the access point's category
    // The ID of the access point chosen in the catalogue: access points may share their name.
    // Empty for devices of files written before; they are found by name as before.
    QString FDeviceAccessPointID;
    qint32 FMinDevInterval = 0;  // units of 31.25 us
    qint32 FSendClock = 32;  // units of 31.25 us
    qint32 FReductionRadio = 2;
    QList<qint32> Values_SendClock{32};
    QList<qint32> Values_ReductionRadio{2};
    TSlotList SlotList;
    std::vector<std::unique_ptr<TPROFINET_Module>> ModulesList;
    TSubmoduleCatalogue SubmoduleList;
    QStringList UpdateTimeVal;  // milliseconds, one per send clock and reduction ratio

    const std::shared_ptr<const gsdml::TGSDML>& GSDML() const { return FGSDML; }
    // Stores the description and presets the name of station from the ImplementationType of
    // the chosen access point (by FDeviceAccessPointID), or else of the access points whose name
    // is FDeviceName (the last one wins).
    void setGSDML(std::shared_ptr<const gsdml::TGSDML> model);
    // The description's file name; empty without one.
    QString GSDML_FileName() const;
    // The device's access point: by FDeviceAccessPointID when the description has it, else by
    // FDeviceNameID when set, else by FDeviceName, within FDeviceCategoryRef. Null without a
    // description or a match.
    const gsdml::TDeviceAccessPointItem* accessPoint() const;

    // The bytes of cyclic input (output) data of the chosen submodules of every slot.
    int totalInputBytes() const;
    int totalOutputBytes() const;

    // Builds the configuration tree from the description (replacing any earlier one).
    void ReadInfoFromGSDML();
    // Appends an empty slot for each listed number not yet present.
    void Create_Slots(const gsdml::TText& PhysicalSlots);
    // Places the referenced module of ModulesList: fixed, else allowed and then used.
    void Import_Module(const gsdml::TModulesItemRef& ModulesItemRef);

    // Takes the send clock and reduction ratio of update time Index; true when their product is
    // at least the minimum device interval. An index outside UpdateTimeVal is refused unchanged.
    bool CheckUpdateTime(int Index);
    // The answer time in milliseconds of factor Index + 3 at the chosen update time; true when
    // it is at most 1920 ms. False with 0 when the chosen update time does not exist.
    bool CheckAnswerTime(int Index, double& AnsTime) const;

private:
    // The access point FDeviceAccessPointID names; null when none is named or found.
    const gsdml::TDeviceAccessPointItem* chosenAccessPoint(const gsdml::TDeviceAccessPointList& list) const;
    void buildAccessPointSlot(const gsdml::TDeviceAccessPointItem& accessPoint, const TGsdmlLookup& lookup);
    void importModule(PlugKind kind, const gsdml::TText& numbers, const TPROFINET_Module& module);

    std::shared_ptr<const gsdml::TGSDML> FGSDML;
    std::unique_ptr<TPROFINET_Module> accessPointModule_;
};

// Milliseconds as the windows show them: general format, 12 significant digits, "." as the
// decimal separator whatever the locale.
QString millisecondsText(double milliseconds);

// The duration in milliseconds of a number of 31.25 us units.
inline double unitsToMilliseconds(double units) { return units * 0.03125; }

}  // namespace lumicor::profinet
