/*
 * Keeps a subslot's choices in step: offerSubmodule appends pointer and name together, so a
 * GetIndexSubmodule position indexes both lists. selectSubmodule resets the parameter copies to
 * the chosen submodule's groups.
 */
#include "core/profinet/network/ProfinetSubslot.h"

namespace lumicor::profinet {

int TPROFINET_Subslot::GetIndexSubmodule(const QString& NameSubmodule) const
{
    for (size_t index = 0; index < SubmodulesList.size(); ++index) {
        if (SubmodulesList[index]->FName == NameSubmodule)
            return int(index);
    }
    return -1;
}

void TPROFINET_Subslot::selectSubmodule(const TPROFINET_Submodule* submodule)
{
    Selected_SubModule = submodule;
    if (submodule)
        CopySubmoduleParamGroupList(submodule->ParametersList);
    else
        Clear_SubmoduleParamGroup_List();
}

void TPROFINET_Subslot::offerSubmodule(const TPROFINET_Submodule& submodule)
{
    // Only the pointer is stored, so the submodule must outlive this subslot.
    SubmodulesList.push_back(&submodule);
    SubModNameList.append(submodule.FName);
}

}  // namespace lumicor::profinet
