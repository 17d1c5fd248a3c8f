/*
 * Builds the module templates of the configuration tree from the description. Read_ModuleItem sets
 * a module's identity and category, adds a fixed subslot for each virtual submodule owned by the
 * module, then the physical subslots. It then places each usable submodule reference taken from
 * the device's shared submodule catalogue. Placement mirrors the device's slot rules: fixed makes
 * one submodule a subslot's only and chosen entry, allowed adds to the offer, and used chooses
 * among existing subslots.
 */
#include "core/profinet/network/ProfinetModule.h"

#include "core/profinet/gsdml/Gsdml.h"
#include "core/profinet/network/NumberList.h"

#include <unordered_map>
#include <unordered_set>

namespace lumicor::profinet {

using namespace lumicor::gsdml;

QString subslotListName(const TGsdmlLookup& GSDML, const gsdml::TSubslotList* list, int number)
{
    // A null list or an unknown number gives an empty name; with duplicate numbers the first item
    // wins.
    if (!list)
        return {};
    for (const TSubslotItem& item : list->SubslotItemList) {
        if (item.FSubslotNumber == number)
            return GSDML.text(item.FTextId);
    }
    return {};
}

QString TPROFINET_Module::choiceText() const
{
    // Example: name "DI 8" and order number "1234" give "DI 8 (1234)".
    return FOrderNumber.isEmpty() ? FName : FName + QStringLiteral(" (") + FOrderNumber + QLatin1Char(')');
}

void TPROFINET_Module::Read_ModuleItem(const TGsdmlLookup& GSDML, const TModuleItem& app_ModuleItem,
                                       const TDeviceAccessPointItem& app_DeviceAccessPointItem,
                                       const TSubmoduleCatalogue& SubmoduleList)
{
    FID = app_ModuleItem.FID.toQString();
    FName = GSDML.text(app_ModuleItem.ModuleInfo.FName);
    FInfo = GSDML.text(app_ModuleItem.ModuleInfo.FInfoText);
    FOrderNumber = app_ModuleItem.ModuleInfo.FOrderNumber.toQString();
    FModuleIdentNumber = app_ModuleItem.FModuleIdentNumber;
    const QString category = GSDML.category(app_ModuleItem.ModuleInfo.FCategoryRef);
    const QString subCategory = GSDML.category(app_ModuleItem.ModuleInfo.FSubCategory1Ref);
    // Example: category "Inputs" and sub-category "Digital" give "Inputs / Digital"; without a
    // sub-category the category alone, which may itself be empty.
    FCategory = subCategory.isEmpty() ? category : category + QStringLiteral(" / ") + subCategory;
    if (app_ModuleItem.VirtualSubmoduleList) {
        for (const TVirtualSubmoduleItem& item : app_ModuleItem.VirtualSubmoduleList->VirtualSubmoduleItelList) {
            auto submodule = std::make_unique<TPROFINET_Submodule>();
            submodule->Read_SubmoduleItemBase(GSDML, item);
            // A virtual submodule without a fixed number goes to subslot 1, and its name comes
            // from the access point's subslot texts, not the module's.
            const qint32 number = wholeNumberOr(item.FFixedInSubslots, 1);
            addFixedSubslot(number,
                            GSDML.text(app_DeviceAccessPointItem.Get_SubslotName(number)),
                            std::move(submodule));
        }
    }
    // Physical subslots come after the fixed ones, so numbers already taken are skipped.
    if (!app_ModuleItem.FPhysicalSubslots.isEmpty())
        Create_Subslots(app_ModuleItem.FPhysicalSubslots, app_ModuleItem.SubslotList.get(), GSDML);
    if (app_ModuleItem.UseableSubmodules) {
        for (const TSubmoduleItemRef& reference : app_ModuleItem.UseableSubmodules->SubmoduleItemRefList)
            Import_Submodule(reference, SubmoduleList, GSDML, app_ModuleItem.SubslotList.get());
    }
}

void TPROFINET_Module::addFixedSubslot(qint32 number, const QString& name,
                                       std::unique_ptr<TPROFINET_Submodule> submodule)
{
    TPROFINET_Subslot subslot;
    subslot.FFixed = true;
    subslot.FSubslotNum = number;
    subslot.FSubSlotName = name;
    // The subslot offers and selects the submodule before the unique_ptr moves into
    // ownSubmodules_; the move keeps the object's address, so the selection still points at it.
    subslot.offerSubmodule(*submodule);
    subslot.selectSubmodule(submodule.get());
    SubslotsList.push_back(std::move(subslot));
    ownSubmodules_.push_back(std::move(submodule));
}

void TPROFINET_Module::Create_Subslots(const gsdml::TText& PhysicalSubslots, const gsdml::TSubslotList* SubslotListDesc,
                                       const TGsdmlLookup& GSDML)
{
    std::unordered_set<int> present;
    for (const TPROFINET_Subslot& subslot : SubslotsList)
        present.insert(subslot.FSubslotNum);
    // Numbers already present, from fixed subslots or earlier in the list, are skipped.
    for (const int number : numberListValues(PhysicalSubslots)) {
        if (!present.insert(number).second)
            continue;
        TPROFINET_Subslot subslot;
        subslot.FSubslotNum = number;
        subslot.FSubSlotName = subslotListName(GSDML, SubslotListDesc, number);
        SubslotsList.push_back(std::move(subslot));
    }
}

void TPROFINET_Module::Import_Submodule(const TSubmoduleItemRef& SubmoduleItemRef,
                                        const TSubmoduleCatalogue& SubmoduleList, const TGsdmlLookup& GSDML,
                                        const gsdml::TSubslotList* SubslotList)
{
    const TPROFINET_Submodule* target = nullptr;
    // The first catalogue submodule with the referenced ID is used; an unknown ID places nothing.
    for (const auto& submodule : SubmoduleList) {
        if (SubmoduleItemRef.FSubmoduleItemTarget == submodule->FID) {
            target = submodule.get();
            break;
        }
    }
    if (!target)
        return;
    if (!SubmoduleItemRef.FFixedInSubslots.isEmpty()) {
        importSubmodule(PlugKind::Fixed, SubmoduleItemRef.FFixedInSubslots, *target, GSDML, SubslotList);
    } else if (!SubmoduleItemRef.FAllowedInSubslots.isEmpty()) {
        importSubmodule(PlugKind::Allowed, SubmoduleItemRef.FAllowedInSubslots, *target, GSDML,
                        SubslotList);
        if (!SubmoduleItemRef.FUsedInSubslots.isEmpty())
            importSubmodule(PlugKind::Used, SubmoduleItemRef.FUsedInSubslots, *target, GSDML, SubslotList);
    }
}

void TPROFINET_Module::importSubmodule(PlugKind kind, const gsdml::TText& numbers, const TPROFINET_Submodule& submodule,
                                       const TGsdmlLookup& GSDML, const gsdml::TSubslotList* SubslotList)
{
    std::unordered_map<int, size_t> positions;
    positions.reserve(SubslotsList.size() * 2);
    // Walking backwards leaves the first subslot's index for a duplicated number. Indices are kept
    // because push_back below may reallocate SubslotsList.
    for (size_t index = SubslotsList.size(); index-- > 0;)
        positions[SubslotsList[index].FSubslotNum] = index;
    for (const int number : numberListValues(numbers)) {
        const auto found = positions.find(number);
        if (found == positions.end()) {
            // A used number only picks the choice of an existing subslot and never creates one.
            if (kind == PlugKind::Used)
                continue;
            TPROFINET_Subslot subslot;
            subslot.FSubslotNum = number;
            subslot.FSubSlotName = subslotListName(GSDML, SubslotList, number);
            subslot.offerSubmodule(submodule);
            if (kind == PlugKind::Fixed)
                subslot.selectSubmodule(&submodule);
            positions.emplace(number, SubslotsList.size());
            SubslotsList.push_back(std::move(subslot));
            continue;
        }
        TPROFINET_Subslot& subslot = SubslotsList[found->second];
        switch (kind) {
        case PlugKind::Fixed:
            // Fixed drops whatever the subslot offered before, so the fixed submodule becomes its
            // only entry. Unlike a fixed module in a slot, it gets a choice text again.
            subslot.SubmodulesList.clear();
            subslot.SubModNameList.clear();
            subslot.offerSubmodule(submodule);
            subslot.selectSubmodule(&submodule);
            break;
        case PlugKind::Allowed:
            // Allowed extends the offer without changing the current choice.
            subslot.offerSubmodule(submodule);
            break;
        case PlugKind::Used:
            subslot.selectSubmodule(&submodule);
            break;
        }
    }
}

}  // namespace lumicor::profinet
