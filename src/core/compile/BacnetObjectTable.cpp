/*
 * Compiles the BACnet slave's object table from BACnet_Slave.xml into bank 2. Load_BACnet_Tables
 * buckets the rows of the read and write lists by object type, then writes one 16-byte record per
 * row in type order, placing each description in a shared pool. It also counts the records of each
 * type. Store_BACnet_Counters copies those counts into the parameter image, and
 * Add_BACnet_Tables_To_Bank joins the records and the pool into the bank image.
 */
#include "core/compile/BacnetObjectTable.h"

#include "core/common/DecimalText.h"
#include "core/common/Xml.h"
#include "core/compile/CompileError.h"
#include "core/compile/CompileProject.h"
#include "core/compile/LittleEndian.h"
#include "core/compile/ParameterImage.h"
#include "core/compile/RowReader.h"
#include "core/compile/XmlChildren.h"

#include <vector>

namespace lumicor {
namespace {

const QString slaveFile = QStringLiteral("BACnet_Slave.xml");

// Object types in record order, with the image offset of each type's counter.
struct ObjectType {
    const char* name;
    qsizetype counterOffset;
};
// The array order sets the record order, which differs from the offset order: ANALOG VALUE comes
// 13th but its counter sits at 320, between ANALOG OUT and BINARY INPUT.
constexpr ObjectType objectTypes[BacnetObjectTable::TypeCount] = {
    {"ANALOG INPUT", 312},           {"ANALOG OUT", 316},         {"BINARY INPUT", 324},
    {"BINARY OUT", 328},             {"LARGE ANALOG VALUE", 336}, {"DATETIME VALUE", 340},
    {"POSITIVE INTEGER VALUE", 344}, {"CHARACTERSTRING VALUE", 348}, {"INTEGER VALUE", 352},
    {"MULTI STATE INPUT", 356},      {"MULTI STATE OUTPUT", 360}, {"MULTI STATE VALUE", 364},
    {"ANALOG VALUE", 320},           {"BINARY VALUE", 332},       {"LIFE SAFETY POINT", 368},
    {"LIFE SAFETY ZONE", 372},       {"ACCESS DOOR", 376},        {"ACCUMULATOR", 380},
    {"OCTET STRING", 1792},
};

// The records fill before the pool can: every description takes at most its length plus the
// terminating zero, after the pool's empty description at byte 0.
static_assert(BacnetObjectTable::LongForm.records * (BacnetObjectTable::LongForm.descriptionLength + 1) + 1
              <= BacnetObjectTable::PoolSize);
// Short form: 2047 × 17 + 1 = 34800 ≤ 34816. Long form: 1023 × 33 + 1 = 33760.
static_assert(BacnetObjectTable::ShortForm.records * (BacnetObjectTable::ShortForm.descriptionLength + 1) + 1
              <= BacnetObjectTable::PoolSize);
// 2047 × 16 + 34816 = 67568 ≤ 67584, so the larger record area and the pool fit together in one
// bank.
static_assert(BacnetObjectTable::ShortForm.records * BacnetObjectTable::RecordSize + BacnetObjectTable::PoolSize
              <= BacnetObjectTable::BankSize);

// A row that becomes a record, found while the lists are walked once.
struct ObjectRow {
    pugi::xml_node node;
    bool write;
    const char* list;
    int listPosition;  // from 1 within its list
    // Unknown types are counted too, so skipped rows still advance the numbers of the rows that
    // follow.
    int rowNumber;     // across both lists
};

}  // namespace

int bacnetObjectType(const QString& dataType)
{
    // Only the case is folded; surrounding blanks make the text match no type.
    const QString upper = dataType.toUpper();
    for (int type = 0; type < BacnetObjectTable::TypeCount; ++type) {
        if (upper == QLatin1String(objectTypes[type].name))
            return type;
    }
    return -1;
}

void BacnetObjectTable::Reset_BACnet_Tables()
{
    // 2048 records is one more than either form uses; only the first form_.records are copied into
    // the bank.
    records_ = QByteArray(2048 * RecordSize, '\0');
    pool_ = QByteArray(PoolSize, '\0');
    counters_.fill(0);
    form_ = ShortForm;
}

void BacnetObjectTable::Load_BACnet_Tables(const CompileProject& project, bool longForm, qint64 bank2Address)
{
    form_ = longForm ? LongForm : ShortForm;
    pugi::xml_document document;
    // A missing file leaves the tables as they were, with only the form changed.
    if (!project.loadXml(slaveFile, document))
        return;
    const pugi::xml_node root = rootElement(document);

    // Bucket the rows by type in one walk; within a type, read rows precede write rows.
    std::array<std::vector<ObjectRow>, TypeCount> byType;
    int rowNumber = 0;
    for (const char* list : {"BACnet_in_Read", "BACnet_in_Write"}) {
        const bool write = QLatin1String(list) == QLatin1String("BACnet_in_Write");
        int position = 0;
        for (const pugi::xml_node& node : elementChildren(requiredChild(root, list, slaveFile))) {
            ++position;
            ++rowNumber;
            const int type = bacnetObjectType(RowReader(node, slaveFile, QLatin1String(list), position).required("Data_Type"));
            if (type >= 0)
                byType[static_cast<size_t>(type)].push_back({node, write, list, position, rowNumber});
        }
    }
    qsizetype objects = 0;
    for (const std::vector<ObjectRow>& rows : byType)
        objects += static_cast<qsizetype>(rows.size());
    // The limit is checked before any record is written, so an oversized list writes nothing.
    if (objects > form_.records)
        throw CompileError(QStringLiteral("%1: %2 objects, but the BACnet object table holds at most %3 objects "
                                          "with descriptions of up to %4 characters")
                               .arg(slaveFile).arg(objects).arg(form_.records).arg(form_.descriptionLength));

    // The pool follows the records directly in the bank, so a description's device address is
    // bank2Address + records × 16 + its pool offset. For example, in the short form with
    // bank2Address 0, the base is 32752.
    const qint64 descriptionBase = bank2Address + qint64(form_.records) * RecordSize;
    // Pool byte 0 stays zero and serves as the shared empty description.
    qsizetype poolPosition = 1;
    qsizetype record = 0;
    for (int type = 0; type < TypeCount; ++type) {
        for (const ObjectRow& object : byType[static_cast<size_t>(type)]) {
            const RowReader row(object.node, slaveFile, QLatin1String(object.list), object.listPosition);
            const qsizetype at = record * RecordSize;
            putU32(records_, at, row.requiredNumber("Position"));
            putU16(records_, at + 4, row.requiredNumber("Eng_Unit"));
            putU8(records_, at + 6, row.requiredNumber("Length"));
            quint8 flags = object.write ? 1 : 0;
            if (row.optional("Swap") == QLatin1String("Y"))
                flags |= 2;
            if (row.optional("SwapWord") == QLatin1String("Y"))
                flags |= 4;
            putU8(records_, at + 7, flags);
            const QString description = row.required("Mnemonic").left(form_.descriptionLength);
            if (description.isEmpty()) {
                putU32(records_, at + 8, descriptionBase);
            } else {
                putU32(records_, at + 8, descriptionBase + poolPosition);
                // "AHU1" at position 1 takes 5 bytes with its terminator, so the next description
                // starts at 6.
                putText(pool_, poolPosition, description.size() + 1, description);
                poolPosition += description.size() + 1;
            }
            putU16(records_, at + 12, object.rowNumber);
            // A Bit value that is not decimal is stored as 0.
            putU8(records_, at + 14, parseDecimal(row.required("Bit")).value_or(0));
            ++counters_[static_cast<size_t>(type)];
            ++record;
        }
    }
}

void BacnetObjectTable::Store_BACnet_Counters(ParameterImage& image) const
{
    for (int type = 0; type < TypeCount; ++type)
        image.setU32(objectTypes[type].counterOffset, counters_[static_cast<size_t>(type)]);
}

QByteArray BacnetObjectTable::Add_BACnet_Tables_To_Bank() const
{
    QByteArray bank = records_.left(form_.records * RecordSize);
    bank += pool_;
    // Padding fills up to the bank size: 16 bytes in the short form, 16400 in the long form.
    bank.append(BankSize - bank.size(), '\0');
    return bank;
}

}  // namespace lumicor
