#pragma once

#include "core/profinet/network/GsdmlLookup.h"

#include <QString>
#include <QStringList>
#include <vector>

// Parameter records of a submodule broken down into parameters with their choice lists.
// Groups and parameters are plain values: copying a group copies every parameter and every
// choice, so each subslot keeps its own values.
namespace lumicor::profinet {

// One choice of a parameter: the value written to the device and the text shown for it.
struct TDiscreteItem {
    qint32 FValue = -1;
    QString FText;
};

// One parameter ("Ref") of a record: where it lies, what the description allows, the user's
// value and mnemonic.
struct TParam {
    qint32 FByteOffset = 0;
    qint32 FBitOffset = 0;
    qint32 FBitLength = 0;
    QString FName;
    qint32 FLength = 0;
    QString FDataType;
    QString FDefaultValue;
    QString FAllowedValues;
    QString FValue;  // the user's value; the description's default until changed
    QString FMomentaryValue;  // kept empty
    QString FMnemonic;
    QString FMomentaryMnemonic;  // kept empty
    std::vector<TDiscreteItem> DiscreteList;
    QStringList DiscreteSL;  // the choice texts, in the order of DiscreteList

    // The text of the first choice with that value; empty when none.
    QString GetDiscreteByValue(qint32 Value) const;
    // The value of the first choice with that text; -1 when none.
    qint32 GetValueByDiscrete(const QString& Discrete) const;
};

// One parameter record.
struct TParametersGroup {
    QString FGroupName;
    qint32 FInd = 0;  // record index
    QString FDataConst;  // the record's constant bytes as "0xHH" texts
    qint32 FDataByteOffset = 0;
    qint32 FLength = 0;
    std::vector<TParam> Parameters_List;

    // Appends one parameter per "Ref" of the record, with the choices of its value item.
    void Get_Parameters(const TGsdmlLookup& GSDML, const gsdml::TParameterRecordDataItem& ParamRecDataItem);
};

using TParametersGroupList = std::vector<TParametersGroup>;

}  // namespace lumicor::profinet
