/*
 * Turns a parameter record of the description into TParam values and finds choices by value or
 * text. Get_Parameters appends one parameter per record reference. Each parameter gets its
 * position, type, default, allowed values and resolved name, plus the choices of its value item in
 * description order. DiscreteList and DiscreteSL are filled together, so their indices match.
 */
#include "core/profinet/network/ProfinetParameters.h"

#include "core/profinet/gsdml/Gsdml.h"
#include "core/profinet/network/NumberList.h"

namespace lumicor::profinet {

using namespace lumicor::gsdml;

QString TParam::GetDiscreteByValue(qint32 Value) const
{
    // Linear search: with duplicate values the first choice's text is returned.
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
    // A choice whose value is -1 gives the same result as no match.
    return -1;
}

void TParametersGroup::Get_Parameters(const TGsdmlLookup& GSDML, const TParameterRecordDataItem& ParamRecDataItem)
{
    for (const TRecordDataReference& reference : ParamRecDataItem.RecordDataReferenceList) {
        TParam parameter;
        // The description's byte offset is narrowed to qint32.
        parameter.FByteOffset = qint32(reference.FByteOffset);
        parameter.FBitOffset = reference.FBitOffset;
        parameter.FBitLength = reference.FBitLength;
        parameter.FLength = reference.FLength;
        parameter.FDataType = reference.FDataType.toQString();
        parameter.FDefaultValue = reference.FDefaultValue.toQString();
        parameter.FAllowedValues = reference.FAllowedValues.toQString();
        parameter.FValue = parameter.FDefaultValue;  // a new module starts with the description's defaults
        parameter.FName = GSDML.text(reference.FTextId);
        // A target that names no value item gives a parameter without choices.
        if (const TValueItem* valueItem = GSDML.valueItem(reference.FValueItemTarget)) {
            for (const TAssign& assign : valueItem->AssignmentsList) {
                // An assignment whose content is not a whole number gets value 0.
                TDiscreteItem item{wholeNumberOr(assign.FContent, 0), GSDML.text(assign.FTextId)};
                parameter.DiscreteSL.append(item.FText);
                parameter.DiscreteList.push_back(std::move(item));
            }
        }
        Parameters_List.push_back(std::move(parameter));
    }
}

}  // namespace lumicor::profinet
