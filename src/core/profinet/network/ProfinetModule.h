#pragma once

#include "core/profinet/gsdml/GsdmlAccessPoints.h"
#include "core/profinet/gsdml/GsdmlModules.h"
#include "core/profinet/network/GsdmlLookup.h"
#include "core/profinet/network/ProfinetSubmodule.h"
#include "core/profinet/network/ProfinetSubslot.h"

#include <QString>
#include <memory>
#include <vector>

namespace lumicor::profinet {

// How a submodule or module reference places its target in the listed (sub)slots.
enum class PlugKind { Fixed, Allowed, Used };

// A module that can be plugged into a slot, with the template subslots a slot receives when the
// module is chosen. Built once from the description and then only read; it owns the submodules
// created for it (virtual, interface and port submodules).
class TPROFINET_Module {
public:
    QString FID;
    QString FName;
    QString FInfo;
    quint32 FModuleIdentNumber = 0;
    QString FOrderNumber;
    // The module's category and sub-category in the description, resolved, as one text
    // ("Digital inputs / 24 V"); empty when it has none.
    QString FCategory;
    TSubslotList SubslotsList;

    // The text offered as the module's choice: name, " (", order number, ")"; the name alone
    // when the module has no order number.
    QString choiceText() const;

    // A module of the description's module list: identity, a fixed subslot per virtual
    // submodule (named from the access point's subslot texts), the physical subslots and the
    // pluggable submodules of SubmoduleList.
    void Read_ModuleItem(const TGsdmlLookup& GSDML, const gsdml::TModuleItem& app_ModuleItem,
                         const gsdml::TDeviceAccessPointItem& app_DeviceAccessPointItem,
                         const TSubmoduleCatalogue& SubmoduleList);
    // Appends a subslot (not fixed) for each listed number not yet present, named from the list.
    void Create_Subslots(const gsdml::TText& PhysicalSubslots, const gsdml::TSubslotList* SubslotListDesc,
                         const TGsdmlLookup& GSDML);
    // Places the referenced submodule of SubmoduleList: fixed, else allowed and then used.
    void Import_Submodule(const gsdml::TSubmoduleItemRef& SubmoduleItemRef, const TSubmoduleCatalogue& SubmoduleList,
                          const TGsdmlLookup& GSDML, const gsdml::TSubslotList* SubslotList);
    // Appends a fixed subslot whose only, chosen submodule is owned by this module.
    void addFixedSubslot(qint32 number, const QString& name, std::unique_ptr<TPROFINET_Submodule> submodule);

private:
    void importSubmodule(PlugKind kind, const gsdml::TText& numbers, const TPROFINET_Submodule& submodule,
                         const TGsdmlLookup& GSDML, const gsdml::TSubslotList* SubslotList);

    std::vector<std::unique_ptr<TPROFINET_Submodule>> ownSubmodules_;
};

// The resolved text of the first item of a subslot list with that number; empty when none.
QString subslotListName(const TGsdmlLookup& GSDML, const gsdml::TSubslotList* list, int number);

}  // namespace lumicor::profinet
