/*
 * Gives a data item's size in bytes: a nonzero Length is used as it stands, otherwise the data
 * type name is looked up in a table built once on first use, and an unknown name gives 0.
 */
#include "core/profinet/gsdml/GsdmlSubmodules.h"

#include <QHash>

namespace lumicor::gsdml {
namespace {

// Byte sizes of the data types a DataItem may name without a Length. TimeStamp and
// TimeStampDifference are 12 octets: a 16-bit status, 48-bit seconds and 32-bit nanoseconds.
const QHash<QString, int>& dataTypeSizes()
{
    // A function-local static, so the table is built on the first call only, and C++ makes that
    // first build thread-safe.
    static const QHash<QString, int> sizes = [] {
        const struct {
            int bytes;
            std::initializer_list<const char*> names;
        } table[] = {
            {1, {"Integer8", "Unsigned8", "Boolean", "Unsigned8_S"}},
            {2, {"Integer16", "Unsigned16", "Unsigned8+Unsigned8", "Unsigned16_S", "Integer16_S", "N2", "V2", "L2", "R2",
                 "T2", "D2", "E2", "X2", "Unipolar2.16"}},
            {3, {"OctetString2+Unsigned8"}},
            {4, {"Integer32", "Unsigned32", "Float32", "TimeOfDay without date indication",
                 "TimeDifference without date indication", "F_MessageTrailer4Byte", "N4", "T4", "C4", "X4"}},
            {5, {"Float32+Status8", "Float32+Unsigned8", "F_MessageTrailer5Byte"}},
            {6, {"TimeOfDay with date indication", "TimeDifference with date indication"}},
            {7, {"Date"}},
            {8, {"Integer64", "Unsigned64", "Float64", "NetworkTime", "NetworkTimeDifference", "TimeStampDifferenceShort"}},
            {12, {"TimeStamp", "TimeStampDifference"}},
        };
        QHash<QString, int> result;
        for (const auto& row : table) {
            for (const char* name : row.names)
                result.insert(QString::fromLatin1(name), row.bytes);
        }
        return result;
    }();
    return sizes;
}

}  // namespace

int TDataItem::GetLenData() const
{
    // Any nonzero FLength wins over the type, even when the type has a known size.
    if (FLength != 0)
        return FLength;
    // The lookup needs the exact, case-sensitive name. Example: FLength 0 with DataType
    // "Float32+Status8" gives 5, while an unlisted type gives 0.
    return dataTypeSizes().value(FDataType.toQString(), 0);
}

}  // namespace lumicor::gsdml
