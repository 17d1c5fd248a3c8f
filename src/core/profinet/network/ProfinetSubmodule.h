#pragma once

#include "core/profinet/gsdml/GsdmlModules.h"
#include "core/profinet/network/GsdmlLookup.h"
#include "core/profinet/network/ProfinetParameters.h"

#include <QString>
#include <memory>
#include <vector>

namespace lumicor::profinet {

// A submodule that can be plugged into a subslot: identity, IO data lengths and its parameter
// records as the description gives them (the user's values live in the subslots' copies).
struct TPROFINET_Submodule {
    // The description's ID. Interface and port items of older descriptions have none: they get
    // a key made from their kind and subslot number, so the network file can name them.
    QString FID;
    bool FIDMadeUp = false;  // FID is such a key
    QString FName;
    QString FInfo;
    quint32 FIdentNumber = 0;
    quint32 FAPI = 0;
    bool FParameterizationDisallowed = false;
    qint32 FDataLenIn = 0;  // bytes of cyclic input data
    qint32 FDataLenOut = 0;  // bytes of cyclic output data
    TParametersGroupList ParametersList;

    // An entry of the description's submodule list. A port entry gives what a port has: its ID,
    // ident number, name (its TextId), the parameterization flag and its records.
    void Read_SubmoduleItem(const TGsdmlLookup& GSDML, const gsdml::TSubmoduleListEntry& SubmoduleItem);
    // A submodule item or a virtual submodule item: name and info from its module info.
    void Read_SubmoduleItemBase(const TGsdmlLookup& GSDML, const gsdml::TSubmoduleItemBase& SubmoduleItem);
    void Read_InterfaceSubmoduleItem(const TGsdmlLookup& GSDML, const gsdml::TInterfaceSubmoduleItem& Item);
    void Read_PortSubmoduleItem(const TGsdmlLookup& GSDML, const gsdml::TPortSubmoduleItem& Item);
    // Appends one parameter group per parameter record of the list, in order.
    void Get_ParametersGroup(const TGsdmlLookup& GSDML, const gsdml::TRecordDataList& RecordDataList);
};

// The device's catalogue of submodules, shared by every subslot that offers them.
using TSubmoduleCatalogue = std::vector<std::unique_ptr<TPROFINET_Submodule>>;

}  // namespace lumicor::profinet
