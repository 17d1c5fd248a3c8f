#pragma once

#include "core/profinet/network/ProfinetParameters.h"
#include "core/profinet/network/ProfinetSubmodule.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor::profinet {

// A subslot of a module: the submodules it offers (references into the device's catalogue or
// to submodules its module owns), the chosen one, and the user's mapping fields and values.
// A subslot is a value: copying it copies its parameter values, never the submodules.
struct TPROFINET_Subslot {
    bool FFixed = false;  // the submodule cannot be changed
    qint32 FSubslotNum = 1;
    QString FSubSlotName;
    qint32 FStartAddIn = 0;
    qint32 FQuantityIn = 0;
    qint32 FStartAddOut = 0;
    qint32 FQuantityOut = 0;
    bool FStatus = false;  // "Map Only Data"
    bool FWord_Pos = false;  // "Different Word"
    QString FMnemonic;
    const TPROFINET_Submodule* Selected_SubModule = nullptr;
    std::vector<const TPROFINET_Submodule*> SubmodulesList;
    QStringList SubModNameList;  // the names of SubmodulesList, as choices
    TParametersGroupList ParametersList;  // copies of the chosen submodule's groups, with the user's values

    void CopySubmoduleParamGroupList(const TParametersGroupList& PGL) { ParametersList = PGL; }
    void Clear_SubmoduleParamGroup_List() { ParametersList.clear(); }
    // Position in SubmodulesList of the first submodule named NameSubmodule; -1 when none.
    int GetIndexSubmodule(const QString& NameSubmodule) const;

    // Makes the submodule the chosen one with fresh copies of its groups; null clears both.
    void selectSubmodule(const TPROFINET_Submodule* submodule);
    // Appends the submodule and its name to the choices.
    void offerSubmodule(const TPROFINET_Submodule& submodule);
};

using TSubslotList = std::vector<TPROFINET_Subslot>;

}  // namespace lumicor::profinet
