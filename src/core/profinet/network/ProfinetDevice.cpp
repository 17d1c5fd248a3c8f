/*
 * Builds a device's configuration tree from its shared GSDML model and derives its timing choices.
 * setGSDML stores the model and presets the station name. ReadInfoFromGSDML then clears the tree
 * and finds the access point. It reads every submodule and module of the description, builds the
 * access point's own fixed slot, adds the physical slots and places each usable module, and
 * finally fills UpdateTimeVal from the send clock and reduction ratio lists. Slots hold addresses
 * of modules owned by the device, so ReadInfoFromGSDML clears the slots together with the modules.
 * CheckUpdateTime and CheckAnswerTime read the value lists in the same send-clock-major order that
 * UpdateTimeVal was built in.
 */
#include "core/profinet/network/ProfinetDevice.h"

#include "core/profinet/gsdml/GsdmlNumbers.h"
#include "core/profinet/network/NumberList.h"

#include <unordered_map>
#include <unordered_set>

namespace lumicor::profinet {

using namespace lumicor::gsdml;

namespace {

// Upper limit checked by CheckAnswerTime, in milliseconds.
constexpr double maxAnswerMilliseconds = 1920;

// The send clock and reduction ratio lists of the access point's interface, when it has them.
const TTimingProperties* interfaceTiming(const TDeviceAccessPointItem& accessPoint)
{
    // Without a system-defined submodule list there is no interface, so ReadInfoFromGSDML keeps
    // its default send clock 32 and ratio 2.
    if (!accessPoint.SystemDefinedSubmoduleList)
        return nullptr;
    const TInterfaceSubmoduleItem& interface = accessPoint.SystemDefinedSubmoduleList->InterfaceSubmoduleItem;
    // The timing lists live in the interface's application-relations item; when that item is
    // absent the result is null.
    return interface.ApplicationRelationsIntSubItem ? interface.ApplicationRelationsIntSubItem->TimingProperties.get()
                                                    : nullptr;
}

}  // namespace

QString millisecondsText(double milliseconds)
{
    // Format 'g' with 12 significant digits drops trailing zeros: 64 units (2 ms) shows as "2" and
    // 1 unit as "0.03125". QString::number ignores the locale, so the separator is always ".".
    return QString::number(milliseconds, 'g', 12);
}

void TPROFINET_Device::setGSDML(std::shared_ptr<const TGSDML> model)
{
    // The model is stored even when null; accessPoint and GSDML_FileName then return null and
    // empty.
    FGSDML = std::move(model);
    const TDeviceAccessPointList* list = FGSDML ? FGSDML->ProfileBody().ApplicationProcess.DeviceAccessPointList.get()
                                                : nullptr;
    if (!list)
        return;
    // An access point found by ID wins; the name search below runs only when there is no ID or it
    // is not found.
    if (const TDeviceAccessPointItem* chosen = chosenAccessPoint(*list)) {
        FNameOfStation = chosen->FImplementationType.toQString();
        return;
    }
    // Every access point whose resolved name equals FDeviceName overwrites the station name, so
    // the last match wins; with no match FNameOfStation keeps its earlier value.
    for (const TDeviceAccessPointItem& item : list->DevAccPointItemList) {
        if (FGSDML->GetString_ExternalTextList(item.ModuleInfo.FName) == FDeviceName)
            FNameOfStation = item.FImplementationType.toQString();
    }
}

const TDeviceAccessPointItem* TPROFINET_Device::chosenAccessPoint(const TDeviceAccessPointList& list) const
{
    if (FDeviceAccessPointID.isEmpty())
        return nullptr;
    // A negative index means the ID is not in the list, which gives null so callers fall back to
    // the name.
    const int index = list.Get_Index_DevAccPointItem(FDeviceAccessPointID);
    return index < 0 ? nullptr : &list.DevAccPointItemList[size_t(index)];
}

QString TPROFINET_Device::GSDML_FileName() const
{
    return FGSDML ? FGSDML->GSDML_FileName() : QString();
}

const TDeviceAccessPointItem* TPROFINET_Device::accessPoint() const
{
    if (!FGSDML)
        return nullptr;
    const TDeviceAccessPointList* list = FGSDML->ProfileBody().ApplicationProcess.DeviceAccessPointList.get();
    if (!list)
        return nullptr;
    if (const TDeviceAccessPointItem* chosen = chosenAccessPoint(*list))
        return chosen;
    // Without an ID match, search by text ID when one is stored, else by shown name, both within
    // FDeviceCategoryRef.
    return FDeviceNameID.isEmpty() ? list->Get_DeviceAccessPointItem(FDeviceName, FDeviceCategoryRef, *FGSDML)
                                   : list->Get_DeviceAccessPointItemByID(FDeviceNameID, FDeviceCategoryRef, *FGSDML);
}

namespace {

// length is a pointer to member, so one loop sums either FDataLenIn or FDataLenOut. A subslot with
// no chosen submodule adds nothing. Example: chosen submodules with 4 and 2 input bytes give 6.
int totalBytes(const TSlotList& slotList, qint32 TPROFINET_Submodule::*length)
{
    int total = 0;
    for (const TPROFINET_Slot& slot : slotList) {
        for (const TPROFINET_Subslot& subslot : slot.SubSlotList) {
            if (subslot.Selected_SubModule)
                total += (*subslot.Selected_SubModule).*length;
        }
    }
    return total;
}

}  // namespace

int TPROFINET_Device::totalInputBytes() const
{
    return totalBytes(SlotList, &TPROFINET_Submodule::FDataLenIn);
}

int TPROFINET_Device::totalOutputBytes() const
{
    return totalBytes(SlotList, &TPROFINET_Submodule::FDataLenOut);
}

void TPROFINET_Device::ReadInfoFromGSDML()
{
    // Everything built earlier is dropped first, so a second call starts from scratch and no slot
    // keeps an address from the old module lists.
    SlotList.clear();
    ModulesList.clear();
    SubmoduleList.clear();
    UpdateTimeVal.clear();
    accessPointModule_.reset();
    // Defaults used when the interface gives no list: 32 units of 31.25 us times 2, one update
    // time of 2 ms.
    Values_SendClock = {32};
    Values_ReductionRadio = {2};
    const TDeviceAccessPointItem* dap = accessPoint();
    // Without an access point the tree stays empty and so does UpdateTimeVal.
    if (!dap)
        return;
    const TGSDML& model = *FGSDML;
    // lookup resolves text and category IDs against the model for every reader below.
    const TGsdmlLookup lookup(model);
    FMinDevInterval = dap->FMinDeviceInterval;
    const TTimingProperties* timing = interfaceTiming(*dap);

    // Submodules are read first because modules and the access point resolve their submodule
    // references against SubmoduleList.
    if (const TSubmoduleList* submodules = model.ProfileBody().ApplicationProcess.SubmoduleList.get()) {
        for (const TSubmoduleListEntry& entry : submodules->SubmoduleList) {
            auto submodule = std::make_unique<TPROFINET_Submodule>();
            submodule->Read_SubmoduleItem(lookup, entry);
            SubmoduleList.push_back(std::move(submodule));
        }
    }
    // Modules are read before any slot exists; Import_Module later finds them by ID in
    // ModulesList.
    if (const TModuleList* modules = model.ProfileBody().ApplicationProcess.ModuleList.get()) {
        for (const TModuleItem& item : modules->ModuleItemList) {
            auto module = std::make_unique<TPROFINET_Module>();
            module->Read_ModuleItem(lookup, item, *dap, SubmoduleList);
            ModulesList.push_back(std::move(module));
        }
    }

    // The access point's slot is built before Create_Slots, so its number counts as present and no
    // empty duplicate slot is added.
    buildAccessPointSlot(*dap, lookup);
    Create_Slots(dap->FPhysicalSlots);
    if (dap->UseableModules) {
        for (const TModulesItemRef& reference : dap->UseableModules->ModuleItemRefList)
            Import_Module(reference);
    }

    // A non-empty list from the description replaces the default list.
    if (timing && !timing->FSendClock.isEmpty())
        Values_SendClock = valuesFromValueList(timing->FSendClock.toQString());
    if (timing && !timing->FReductionRatio.isEmpty())
        Values_ReductionRadio = valuesFromValueList(timing->FReductionRatio.toQString());
    // One entry per pair, with send clock outer and ratio inner, so entry i pairs
    // Values_SendClock[i / ratios] with Values_ReductionRadio[i % ratios]. Example: clocks {32,
    // 64} and ratios {1, 2} give 1, 2, 2, 4 ms.
    for (const qint32 sendClock : std::as_const(Values_SendClock)) {
        for (const qint32 ratio : std::as_const(Values_ReductionRadio))
            UpdateTimeVal.append(millisecondsText(unitsToMilliseconds(double(sendClock) * ratio)));
    }
}

void TPROFINET_Device::buildAccessPointSlot(const TDeviceAccessPointItem& dap, const TGsdmlLookup& lookup)
{
    // The access point's fixed slot number, falling back to 0, becomes the number of its slot.
    FFixedInSlots = wholeNumberOr(dap.FFixedInSlots, 0);
    accessPointModule_ = std::make_unique<TPROFINET_Module>();
    TPROFINET_Module& module = *accessPointModule_;
    module.FID = dap.FID.toQString();
    module.FName = lookup.text(dap.ModuleInfo.FName);
    module.FInfo = lookup.text(dap.ModuleInfo.FInfoText);
    module.FOrderNumber = dap.ModuleInfo.FOrderNumber.toQString();
    module.FModuleIdentNumber = dap.FModuleIdentNumber;
    const auto subslotName = [&](int number) { return lookup.text(dap.Get_SubslotName(number)); };

    // api keeps the API of the last virtual submodule; the interface and port submodules receive
    // it, or 0 when there are no virtual submodules.
    quint32 api = 0;
    if (dap.VirtualSubmoduleList) {
        for (const TVirtualSubmoduleItem& item : dap.VirtualSubmoduleList->VirtualSubmoduleItelList) {
            auto submodule = std::make_unique<TPROFINET_Submodule>();
            submodule->Read_SubmoduleItemBase(lookup, item);
            api = submodule->FAPI;
            // A virtual submodule without a fixed subslot number goes to subslot 1.
            const qint32 number = wholeNumberOr(item.FFixedInSubslots, 1);
            module.addFixedSubslot(number, subslotName(number), std::move(submodule));
        }
    }
    if (dap.SystemDefinedSubmoduleList) {
        const TInterfaceSubmoduleItem& interface = dap.SystemDefinedSubmoduleList->InterfaceSubmoduleItem;
        auto submodule = std::make_unique<TPROFINET_Submodule>();
        submodule->Read_InterfaceSubmoduleItem(lookup, interface);
        submodule->FAPI = api;
        module.addFixedSubslot(interface.FSubslotNumber, subslotName(interface.FSubslotNumber), std::move(submodule));
        for (const TPortSubmoduleItem& port : dap.SystemDefinedSubmoduleList->PortSubmoduleItemList) {
            auto portSubmodule = std::make_unique<TPROFINET_Submodule>();
            portSubmodule->Read_PortSubmoduleItem(lookup, port);
            portSubmodule->FAPI = api;
            module.addFixedSubslot(port.FSubslotNumber, subslotName(port.FSubslotNumber), std::move(portSubmodule));
        }
    }
    // Physical subslots are added after the fixed ones, so numbers already taken are skipped.
    module.Create_Subslots(dap.FPhysicalSubslots, dap.SubslotList.get(), lookup);
    if (dap.UseableSubmodules) {
        for (const TSubmoduleItemRef& reference : dap.UseableSubmodules->SubmoduleItemRefList)
            module.Import_Submodule(reference, SubmoduleList, lookup, dap.SubslotList.get());
    }

    // The access point's slot is fixed, with its module as the only and chosen entry; ModNameList
    // stays empty, so the slot has no choice text.
    TPROFINET_Slot slot;
    slot.FFixed = true;
    slot.FSlotNum = FFixedInSlots;
    slot.ModulesList.push_back(&module);
    slot.selectModule(&module);
    SlotList.push_back(std::move(slot));
}

void TPROFINET_Device::Create_Slots(const gsdml::TText& PhysicalSlots)
{
    // present starts with the slots already built, so the access point's slot and repeated numbers
    // in the list add nothing.
    std::unordered_set<int> present;
    for (const TPROFINET_Slot& slot : SlotList)
        present.insert(slot.FSlotNum);
    for (const int number : numberListValues(PhysicalSlots)) {
        if (!present.insert(number).second)
            continue;
        TPROFINET_Slot slot;
        slot.FSlotNum = number;
        SlotList.push_back(std::move(slot));
    }
}

void TPROFINET_Device::Import_Module(const TModulesItemRef& ModulesItemRef)
{
    const TPROFINET_Module* target = nullptr;
    // The first module with the referenced ID is used; an unknown ID places nothing.
    for (const auto& module : ModulesList) {
        if (ModulesItemRef.FModuleItemTarget == module->FID) {
            target = module.get();
            break;
        }
    }
    if (!target)
        return;
    // A fixed placement excludes the allowed and used lists. Used is applied after allowed,
    // because importModule skips used numbers that have no slot yet.
    if (!ModulesItemRef.FFixedInSlots.isEmpty()) {
        importModule(PlugKind::Fixed, ModulesItemRef.FFixedInSlots, *target);
    } else if (!ModulesItemRef.FAllowedInSlots.isEmpty()) {
        importModule(PlugKind::Allowed, ModulesItemRef.FAllowedInSlots, *target);
        if (!ModulesItemRef.FUsedInSlots.isEmpty())
            importModule(PlugKind::Used, ModulesItemRef.FUsedInSlots, *target);
    }
}

void TPROFINET_Device::importModule(PlugKind kind, const gsdml::TText& numbers, const TPROFINET_Module& module)
{
    const QString choice = module.choiceText();
    std::unordered_map<int, size_t> positions;
    positions.reserve(SlotList.size() * 2);
    // Walking backwards leaves the first slot's index for a duplicated number. Indices rather than
    // references are kept because push_back below may move the slots.
    for (size_t index = SlotList.size(); index-- > 0;)
        positions[SlotList[index].FSlotNum] = index;
    for (const int number : numberListValues(numbers)) {
        const auto found = positions.find(number);
        if (found == positions.end()) {
            // A used number only picks the choice of a slot that already exists, so it never
            // creates one.
            if (kind == PlugKind::Used)
                continue;
            TPROFINET_Slot slot;
            slot.FSlotNum = number;
            slot.ModulesList.push_back(&module);
            slot.ModNameList.append(choice);
            if (kind == PlugKind::Fixed)
                slot.selectModule(&module);
            // The new slot is registered so a repeated number in the same list reaches the
            // existing-slot branch.
            positions.emplace(number, SlotList.size());
            SlotList.push_back(std::move(slot));
            continue;
        }
        TPROFINET_Slot& slot = SlotList[found->second];
        switch (kind) {
        case PlugKind::Fixed:
            // An existing slot keeps its choice texts: one made from the physical slot list has
            // none, so its fixed module cannot be changed.
            slot.ModulesList.assign(1, &module);
            slot.selectModule(&module);
            break;
        case PlugKind::Allowed:
            slot.ModulesList.push_back(&module);
            slot.ModNameList.append(choice);
            break;
        case PlugKind::Used:
            // Used makes the module the slot's current choice without adding it to the offered
            // modules.
            slot.selectModule(&module);
            break;
        }
    }
}

bool TPROFINET_Device::CheckUpdateTime(int Index)
{
    const qsizetype ratios = Values_ReductionRadio.size();
    // Index counts send-clock and ratio pairs in UpdateTimeVal's order. An out-of-range index or
    // an empty ratio list returns false before FSendClock and FReductionRadio change.
    if (Index < 0 || ratios == 0 || Index >= Values_SendClock.size() * ratios)
        return false;
    // Example: with ratios {1, 2, 4}, Index 4 picks send clock entry 1 (4 / 3) and ratio entry 1
    // (4 % 3), which is 2.
    FSendClock = Values_SendClock[Index / ratios];
    FReductionRadio = Values_ReductionRadio[Index % ratios];
    // The choice is stored even when the check fails. The product is widened to 64 bits and
    // compared in 31.25 us units: 32 * 2 = 64 passes a minimum of 64 but fails 128.
    return qint64(FSendClock) * FReductionRadio >= FMinDevInterval;
}

bool TPROFINET_Device::CheckAnswerTime(int Index, double& AnsTime) const
{
    AnsTime = 0;
    const qsizetype ratios = Values_ReductionRadio.size();
    // Bounded by the stored FUpdateTime index, not by Index, with the same check as
    // CheckUpdateTime.
    if (FUpdateTime < 0 || ratios == 0 || FUpdateTime >= Values_SendClock.size() * ratios)
        return false;
    // Example: an update time of 2 ms (64 units) and Index 0 give 2 * 3 = 6 ms. The 1920 ms limit
    // is first exceeded at factor 961, which is Index 958.
    AnsTime = unitsToMilliseconds(double(Values_SendClock[FUpdateTime / ratios])
                                  * Values_ReductionRadio[FUpdateTime % ratios])
        * (Index + 3);
    return AnsTime <= maxAnswerMilliseconds;
}

}  // namespace lumicor::profinet
