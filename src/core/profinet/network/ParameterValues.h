#pragma once

#include "core/profinet/network/ProfinetParameters.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <QStringList>

// What a parameter of a submodule's record may hold: its data type's range, the values its
// description allows (ranges and lists) and, for a parameter with choices, the choices' values.
// Numbers are written as descriptions write them: decimal, or hexadecimal with "0x".
// Unsigned64 values are taken up to the largest signed 64-bit value.
namespace lumicor::profinet {

// The text shown for the parameter's value: the text of its choice when it has choices (empty
// when no choice has the value), else the value; an empty value shows empty.
QString shownValue(const TParam& parameter);

// The choices of a parameter its allowed values permit, in their order.
QStringList allowedChoices(const TParam& parameter);

// Empty when value is allowed for the parameter; otherwise the message that names the
// parameter, the value and what the parameter allows (entries 2126 and 2127 to 2129).
QString parameterValueFault(const TParam& parameter, const QString& value, const Catalogue& catalogue);

// The fault of the parameter's stored value; an empty one is a fault too (entry 2130), except
// for text types, whose value may be empty.
QString storedValueFault(const TParam& parameter, const Catalogue& catalogue);

}  // namespace lumicor::profinet
