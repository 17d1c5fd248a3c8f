#include "core/profinet/gsdml/Gsdml.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Decodes arbitrary bytes as a device description, then runs the computations callers make on
// the decoded model, so every failure path and every lookup sees hostile input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor::gsdml;
    TGSDML model;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!model.Decode_GSDML_Buffer(bytes, QStringLiteral("GSDML-fuzz.xml")))
        return 0;
    const TApplicationProcess& process = model.ProfileBody().ApplicationProcess;
    for (const TDeviceAccessPointItem& dap : process.DeviceAccessPointList->DevAccPointItemList) {
        model.GetString_ExternalTextList(dap.ModuleInfo.FName);
        model.GetValuesFromValueList(dap.FPhysicalSlots.toQString());
        dap.Get_SubslotName(1);
    }
    if (process.SubmoduleList) {
        for (const TSubmoduleListEntry& entry : process.SubmoduleList->SubmoduleList) {
            const auto* submodule = std::get_if<TSubmoduleItem>(&entry);
            if (!submodule)
                continue;
            submodule->IOData.Get_Input();
            submodule->IOData.Get_Output();
            if (submodule->RecordDataList) {
                for (const TParameterRecordDataItem& record : submodule->RecordDataList->ParameterRecordDataItemList)
                    record.GetConstData();
            }
        }
    }
    return 0;
}
