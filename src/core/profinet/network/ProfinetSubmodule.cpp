/*
 * Fills a submodule from the description's entries. A submodule-list entry is dispatched by its
 * variant type to the port reader or the base reader. Interface and port items get either their ID
 * or a made-up key. Each reader passes any parameter records to Get_ParametersGroup, which turns
 * every record into a group. Text references are resolved through the lookup, so names and info
 * are plain strings afterwards.
 */
#include "core/profinet/network/ProfinetSubmodule.h"

#include "core/profinet/gsdml/Gsdml.h"

namespace lumicor::profinet {

using namespace lumicor::gsdml;

void TPROFINET_Submodule::Read_SubmoduleItem(const TGsdmlLookup& GSDML, const TSubmoduleListEntry& SubmoduleItem)
{
    // Any entry that is not a port item is read as a TSubmoduleItem; std::get throws
    // std::bad_variant_access if the entry holds another alternative.
    if (const auto* port = std::get_if<TPortSubmoduleItem>(&SubmoduleItem))
        Read_PortSubmoduleItem(GSDML, *port);
    else
        Read_SubmoduleItemBase(GSDML, std::get<TSubmoduleItem>(SubmoduleItem));
}

void TPROFINET_Submodule::Read_SubmoduleItemBase(const TGsdmlLookup& GSDML, const TSubmoduleItemBase& SubmoduleItem)
{
    FID = SubmoduleItem.FID.toQString();
    // Without module info, FName and FInfo keep whatever they held before.
    if (SubmoduleItem.ModuleInfo) {
        FName = GSDML.text(SubmoduleItem.ModuleInfo->FName);
        FInfo = GSDML.text(SubmoduleItem.ModuleInfo->FInfoText);
    }
    FIdentNumber = SubmoduleItem.FSubmoduleIdentNumber;
    FAPI = SubmoduleItem.FAPI;
    FDataLenIn = SubmoduleItem.IOData.Get_Input();
    FDataLenOut = SubmoduleItem.IOData.Get_Output();
    // Record data is optional for these items, while a port item's list is read without a check.
    if (SubmoduleItem.RecordDataList)
        Get_ParametersGroup(GSDML, *SubmoduleItem.RecordDataList);
}

namespace {

// The ID of an interface or port item, or a key that stays the same for it as long as the
// description does: its kind and subslot number ("@" keeps it apart from the IDs of descriptions).
QString idOrKey(TPROFINET_Submodule& submodule, const TText& id, const char* kind, int subslotNumber)
{
    // The flag is set on every call, so rereading an item that has an ID clears an earlier made-up
    // mark. Example: a port without ID in subslot 32769 gets the key "Port@32769".
    submodule.FIDMadeUp = id.isEmpty();
    return submodule.FIDMadeUp ? QStringLiteral("%1@%2").arg(QLatin1String(kind)).arg(subslotNumber) : id.toQString();
}

}  // namespace

void TPROFINET_Submodule::Read_InterfaceSubmoduleItem(const TGsdmlLookup& GSDML, const TInterfaceSubmoduleItem& Item)
{
    FID = idOrKey(*this, Item.FID, "Interface", Item.FSubslotNumber);
    FName = GSDML.text(Item.FTextId);
    FIdentNumber = Item.FSubmoduleIdentNumber;
    FParameterizationDisallowed = Item.FParameterizationDisallowed;
    if (Item.RecordDataList)
        Get_ParametersGroup(GSDML, *Item.RecordDataList);
}

void TPROFINET_Submodule::Read_PortSubmoduleItem(const TGsdmlLookup& GSDML, const TPortSubmoduleItem& Item)
{
    FID = idOrKey(*this, Item.FID, "Port", Item.FSubslotNumber);
    FName = GSDML.text(Item.FTextId);
    FIdentNumber = Item.FSubmoduleIdentNumber;
    FParameterizationDisallowed = Item.FParameterizationDisallowed;
    Get_ParametersGroup(GSDML, Item.RecordDataList);
}

void TPROFINET_Submodule::Get_ParametersGroup(const TGsdmlLookup& GSDML, const TRecordDataList& RecordDataList)
{
    for (const TParameterRecordDataItem& record : RecordDataList.ParameterRecordDataItemList) {
        TParametersGroup group;
        group.FGroupName = GSDML.text(record.FName);
        group.FInd = record.FIndex_;
        group.FDataConst = record.GetConstData();
        group.FLength = record.FLen;
        group.Get_Parameters(GSDML, record);
        // Groups are appended rather than replacing the list, so the order follows the record
        // list.
        ParametersList.push_back(std::move(group));
    }
}

}  // namespace lumicor::profinet
