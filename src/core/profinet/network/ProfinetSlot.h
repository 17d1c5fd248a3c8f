#pragma once

#include "core/profinet/network/ProfinetModule.h"
#include "core/profinet/network/ProfinetSubslot.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor::profinet {

// A slot of a device: the modules it offers (references to modules the device owns), the chosen
// one, and copies of the chosen module's subslots holding the user's choices. A slot is a value:
// copying it copies the subslots and their values, never the modules.
struct TPROFINET_Slot {
    bool FFixed = false;  // the module cannot be changed
    qint32 FSlotNum = 0;
    QString FMnemonic;
    const TPROFINET_Module* Selected_Module = nullptr;
    std::vector<const TPROFINET_Module*> ModulesList;
    QStringList ModNameList;  // the choice texts of the modules offered
    TSubslotList SubSlotList;

    void Copy_SubSlot_List(const TSubslotList& SubSList) { SubSlotList = SubSList; }
    void Clear_SubSlot_List() { SubSlotList.clear(); }
    // Position in ModulesList of the first module whose choice text is NameModule; -1 when none.
    // (A module without order number has its name as choice text.)
    int GetIndexModule(const QString& NameModule) const;

    // Makes the module the chosen one with fresh copies of its subslots; null clears both.
    void selectModule(const TPROFINET_Module* module);
};

using TSlotList = std::vector<TPROFINET_Slot>;

}  // namespace lumicor::profinet
