#include "core/fieldtables/BacnetSlaveObjects.h"

#include "core/common/Helpers.h"
#include "core/fieldtables/ColumnLists.h"
#include "core/tables/RowFault.h"

#include <QFileInfo>

namespace lumicor {
namespace {

// A Length check of one type: allowed range and the fault text.
struct LengthRule {
    QString type;
    int minimum;
    int maximum;
    int text;
};

// The texts and type rules of one table; the read and write tables differ only in these.
struct BacnetChecks {
    int unitText, positionText, bitText, tooManyText;
    QStringList bitTypes;  // addressed by Start Bit, Length not checked
    std::vector<LengthRule> lengths;
};

const BacnetChecks& readChecks()
{
    static const BacnetChecks checks = {
        2633, 2634, 2645, 2646,
        {QStringLiteral("Binary Input"), QStringLiteral("Binary Value")},
        {{QStringLiteral("Analog Input"), 1, 4, 2635},
         {QStringLiteral("Positive Integer Value"), 1, 4, 2636},
         {QStringLiteral("Large Analog Value"), 1, 8, 2637},
         {QStringLiteral("Analog Value"), 1, 4, 2638},
         {QStringLiteral("Multi State Input"), 1, 4, 2639},
         {QStringLiteral("Multi State Value"), 1, 4, 2640},
         {QStringLiteral("Life Safety Point"), 1, 2, 2641},
         {QStringLiteral("Life Safety Zone"), 1, 2, 2642},
         {QStringLiteral("Access Door"), 1, 1, 2643},
         {QStringLiteral("Accumulator"), 1, 4, 2644}}};
    return checks;
}

const BacnetChecks& writeChecks()
{
    static const BacnetChecks checks = {
        2647, 2648, 2657, 2658,
        {QStringLiteral("Binary Out"), QStringLiteral("Binary Value")},
        {{QStringLiteral("Analog Out"), 1, 4, 2649},
         {QStringLiteral("Analog Value"), 1, 4, 2650},
         {QStringLiteral("Positive Integer Value"), 1, 4, 2651},
         {QStringLiteral("Large Analog Value"), 1, 8, 2652},
         {QStringLiteral("Integer Value"), 1, 4, 2653},
         {QStringLiteral("Multi State Output"), 1, 4, 2654},
         {QStringLiteral("Multi State Value"), 1, 4, 2655},
         {QStringLiteral("Access Door"), 1, 1, 2656}}};
    return checks;
}

std::vector<TableColumn> columns(const QStringList& types)
{
    std::vector<TableColumn> result(8);
    const int widths[] = {150, 100, 64, 64, 64, 40, 75, 215};
    for (size_t i = 0; i < result.size(); ++i)
        result[i].width = widths[i];
    result[0].kind = ColumnKind::FixedList;
    result[0].choices = types;
    result[2].kind = ColumnKind::FixedList;
    result[2].choices = numberChoices(BacnetSlaveObjects::NByte - 1);
    result[3].kind = ColumnKind::FixedList;
    result[3].choices = numberChoices(7);
    result[5].kind = ColumnKind::CheckBox;
    result[6].kind = ColumnKind::CheckBox;
    return result;
}

const std::vector<RowAttribute>& attributes()
{
    using B = BacnetSlaveObjects;
    static const std::vector<RowAttribute> list = {
        {"Data_Type", B::DataType, true, {}, {}, {}},
        {"Eng_Unit", B::EngUnit, true, {}, {}, {}},
        {"Position", B::Position, true, {}, {}, {}},
        {"Bit", B::Bit, true, {}, {}, {}},
        {"Length", B::Length, true, {}, {}, {}},
        {"Swap", B::Swap, false, QStringLiteral("N"), {}, {}},
        {"SwapWord", B::SwapWord, false, QStringLiteral("N"), {}, {}},
        {"Mnemonic", B::Mnemonic, true, {}, {}, {}},
    };
    return list;
}

// The fault text of one object row, or empty when it passes.
QString rowFault(const RuleTable& table, int row, const BacnetChecks& checks, const Catalogue& catalogue)
{
    using B = BacnetSlaveObjects;
    const int unit = decimalOr(table.cell(row, B::EngUnit), -1);
    if (unit < 0 || unit > 65535)
        return catalogue.text(checks.unitText);
    const int position = decimalOr(table.cell(row, B::Position), -1);
    if (position < 0 || position > B::NByte - 1)
        return catalogue.text(checks.positionText) + QString::number(B::NByte - 1);
    const QString type = table.cell(row, B::DataType).trimmed();
    int lastByte = position;
    if (checks.bitTypes.contains(type)) {
        if (table.cell(row, B::Bit).trimmed().isEmpty())
            return catalogue.text(checks.bitText);
    } else {
        const int length = decimalOr(table.cell(row, B::Length), 0);
        for (const LengthRule& rule : checks.lengths) {
            if (rule.type == type && (length < rule.minimum || length > rule.maximum))
                return catalogue.text(rule.text);
        }
        lastByte = position + length - 1;
    }
    if (lastByte >= B::NByte)
        return catalogue.text(checks.tooManyText);
    return {};
}

// Checks the used rows of one table; counts them into objects.
QString tableFault(const RuleTable& table, const BacnetChecks& checks, const Catalogue& catalogue, int& objects)
{
    const int rows = usedRowCount(table, BacnetSlaveObjects::DataType);
    for (int row = 1; row <= rows; ++row) {
        const QString fault = rowFault(table, row, checks, catalogue);
        if (!fault.isEmpty())
            return rowFaultMessage(catalogue.text(2632), row, fault);
    }
    objects += rows;
    return {};
}

void clearRows(RuleTable& table, int rows)
{
    if (table.rowCount() != rows)
        table.setRowCount(rows);
    else
        table.numberRows();
}

}  // namespace

const QStringList& bacnetReadTypes()
{
    static const QStringList types = {
        QStringLiteral("Analog Input"),       QStringLiteral("Analog Value"),
        QStringLiteral("Binary Input"),       QStringLiteral("Binary Value"),
        QStringLiteral("Positive Integer Value"), QStringLiteral("Large Analog Value"),
        QStringLiteral("Integer Value"),      QStringLiteral("Multi State Input"),
        QStringLiteral("Multi State Value"),  QStringLiteral("Life Safety Point"),
        QStringLiteral("Life Safety Zone"),   QStringLiteral("Access Door"),
        QStringLiteral("Accumulator")};
    return types;
}

const QStringList& bacnetWriteTypes()
{
    static const QStringList types = {
        QStringLiteral("Analog Out"),         QStringLiteral("Analog Value"),
        QStringLiteral("Binary Out"),         QStringLiteral("Binary Value"),
        QStringLiteral("Positive Integer Value"), QStringLiteral("Large Analog Value"),
        QStringLiteral("Integer Value"),      QStringLiteral("Multi State Output"),
        QStringLiteral("Multi State Value"),  QStringLiteral("Access Door")};
    return types;
}

QString writeLengthForType(const QString& type)
{
    if (type == QLatin1String("Binary Out") || type == QLatin1String("Binary Value")
        || type == QLatin1String("Access Door"))
        return QStringLiteral("1");
    if (type == QLatin1String("Large Analog Value"))
        return QStringLiteral("8");
    return bacnetWriteTypes().contains(type) ? QStringLiteral("4") : QString();
}

QString readLengthForType(const QString& type)
{
    if (type == QLatin1String("Binary Input") || type == QLatin1String("Binary Value")
        || type == QLatin1String("Access Door"))
        return QStringLiteral("1");
    if (type == QLatin1String("Life Safety Point") || type == QLatin1String("Life Safety Zone"))
        return QStringLiteral("2");
    if (type == QLatin1String("Large Analog Value"))
        return QStringLiteral("8");
    return bacnetReadTypes().contains(type) ? QStringLiteral("4") : QString();
}

bool readDescriptionLimit(const QString& parGenPath)
{
    if (!QFileInfo::exists(parGenPath))
        return false;
    pugi::xml_document document;
    if (!loadXmlFile(parGenPath, document).ok)
        return false;
    const ChildText limit = childText(rootElement(document), "BACnet_Desc_Chars_Limit");
    return limit.found && limit.text == QLatin1String("1");
}

BacnetSlaveObjects::BacnetSlaveObjects()
    : read(columns(bacnetReadTypes()), MaxRows), write(columns(bacnetWriteTypes()), MaxRows)
{
}

void BacnetSlaveObjects::load(const QString& bacnetSlavePath, const QString& parGenPath)
{
    Desc_Lenght = readDescriptionLimit(parGenPath);
    clearRows(read, objectLimit());
    clearRows(write, objectLimit());
    pugi::xml_document document;
    if (!file.open(bacnetSlavePath, document))
        return;
    const pugi::xml_node root = rootElement(document);
    file.readRows(root.child("BACnet_in_Read"), "row", read, attributes());
    file.readRows(root.child("BACnet_in_Write"), "row", write, attributes());
}

QString BacnetSlaveObjects::validate(const Catalogue& catalogue) const
{
    int objects = 0;
    QString fault = tableFault(read, readChecks(), catalogue, objects);
    if (fault.isEmpty())
        fault = tableFault(write, writeChecks(), catalogue, objects);
    if (fault.isEmpty() && objects > objectLimit())
        fault = catalogue.text(2659) + QString::number(objectLimit());
    return fault;
}

void BacnetSlaveObjects::buildDocument(pugi::xml_document& document) const
{
    pugi::xml_node root = startTableDocument(document, "BACnet_to_Modbus");
    writeRows(root.append_child("BACnet_in_Read"), read, attributes(), DataType);
    writeRows(root.append_child("BACnet_in_Write"), write, attributes(), DataType);
}

void BacnetSlaveObjects::readTypeChosen(int row)
{
    const QString length = readLengthForType(read.cell(row, DataType));
    if (!length.isEmpty())
        read.setCell(row, Length, length);
}

void BacnetSlaveObjects::writeTypeChosen(int row)
{
    const QString length = writeLengthForType(write.cell(row, DataType));
    if (!length.isEmpty())
        write.setCell(row, Length, length);
}

}  // namespace lumicor
