#include "core/profinet/network/ProfinetParameters.h"

#include "core/profinet/gsdml/Gsdml.h"
#include "core/profinet/network/NumberList.h"

namespace lumicor::profinet {
namespace {

using namespace lumicor::gsdml;

const TValueItem* findValueItem(const TGSDML& GSDML, const TText& id)
{
    const TValueList* values = GSDML.ProfileBody().ApplicationProcess.ValueList.get();
    if (!values || id.isEmpty())
        return nullptr;
    for (const TValueItem& item : values->ValueItemList) {
        if (item.FID == id)
            return &item;
    }
    return nullptr;
}

}  // namespace

QString TParam::GetDiscreteByValue(qint32 Value) const
{
    for (const TDiscreteItem& item : DiscreteList) {
        if (item.FValue == Value)
            return item.FText;
    }
    return {};
}

qint32 TParam::GetValueByDiscrete(const QString& Discrete) const
{
    for (const TDiscreteItem& item : DiscreteList) {
        if (item.FText == Discrete)
            return item.FValue;
    }
    return -1;
}

void TParametersGroup::Get_Parameters(const TGSDML& GSDML, const TParameterRecordDataItem& ParamRecDataItem)
{
    for (const TRecordDataReference& reference : ParamRecDataItem.RecordDataReferenceList) {
        TParam parameter;
        parameter.FByteOffset = qint32(reference.FByteOffset);
        parameter.FBitOffset = reference.FBitOffset;
        parameter.FBitLength = reference.FBitLength;
        parameter.FLength = reference.FLength;
        parameter.FDataType = reference.FDataType.toQString();
        parameter.FDefaultValue = reference.FDefaultValue.toQString();
        parameter.FAllowedValues = reference.FAllowedValues.toQString();
        parameter.FName = GSDML.GetString_ExternalTextList(reference.FTextId);
        // A target that names no value item gives a parameter without choices.
        if (const TValueItem* valueItem = findValueItem(GSDML, reference.FValueItemTarget)) {
            for (const TAssign& assign : valueItem->AssignmentsList) {
                TDiscreteItem item{wholeNumberOr(assign.FContent, 0), GSDML.GetString_ExternalTextList(assign.FTextId)};
                parameter.DiscreteSL.append(item.FText);
                parameter.DiscreteList.push_back(std::move(item));
            }
        }
        Parameters_List.push_back(std::move(parameter));
    }
}

}  // namespace lumicor::profinet
