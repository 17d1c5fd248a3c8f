/*
 * Looks up a slot's offered modules by choice text and switches the chosen module. Switching
 * replaces the slot's subslot copies, so values set under the previous module never carry over.
 */
#include "core/profinet/network/ProfinetSlot.h"

namespace lumicor::profinet {

int TPROFINET_Slot::GetIndexModule(const QString& NameModule) const
{
    for (size_t index = 0; index < ModulesList.size(); ++index) {
        if (ModulesList[index]->choiceText() == NameModule)
            return int(index);
    }
    return -1;
}

void TPROFINET_Slot::selectModule(const TPROFINET_Module* module)
{
    Selected_Module = module;
    if (module)
        Copy_SubSlot_List(module->SubslotsList);
    else
        Clear_SubSlot_List();
}

}  // namespace lumicor::profinet
