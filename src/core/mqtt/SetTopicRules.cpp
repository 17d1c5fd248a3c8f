/*
 * Defines the MQTT client's publish and subscribe rule tables, reads them from and writes them to
 * the project's XML document, and checks them as the window's OK does. Each table is described by
 * a static TableRecord whose column order matches the PublishColumn or SubscribeColumn enum, and
 * rowFault addresses cells by those numbers. Reading fills both tables through readTable. Writing
 * drops the attributes the product variant does not hold. Checking first looks for gaps in every
 * table in use, then runs rowFault on each used row, and validateSetTopicFile chains reading and
 * checking for a file on disk.
 */
#include "core/mqtt/SetTopicRules.h"

#include "core/common/Helpers.h"
#include "core/common/Xml.h"
#include "core/mqtt/MqttXml.h"
#include "core/mqtt/TopicTemplate.h"
#include "core/tables/ProjectXmlFile.h"
#include "core/tables/RowGap.h"
#include "core/tables/TableFile.h"

#include <QFileInfo>

namespace lumicor {
namespace {

// The choices of the fixed-list QoS column in both tables.
const QStringList qosChoices{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
const QStringList dataTypes{QStringLiteral("Int"), QStringLiteral("SInt"), QStringLiteral("Float"),
                            QStringLiteral("String"), QStringLiteral("Base64")};
const QStringList templates{QStringLiteral("$VALUE$")};

// Builds 321 channel choices in order: the numbers 0 to 63, then "All", then TAB001 to TAB256,
// each number padded to three digits by arg's field width and '0' fill, so 7 gives TAB007.
QStringList channelChoices()
{
    QStringList choices;
    for (int n = 0; n <= 63; ++n)
        choices << QString::number(n);
    choices << QStringLiteral("All");
    for (int n = 1; n <= 256; ++n)
        choices << QStringLiteral("TAB%1").arg(n, 3, 10, QLatin1Char('0'));
    return choices;
}

// Topic, Retained, QoS and Mnemonic are required; a missing check box reads as "N", a missing
// Dimension, Position or Template as the compilation takes it.
const TableRecord& publishRecord()
{
    // The column order must match PublishColumn (Topic is column 1, Mnemonic column 18), since
    // rowFault reads cells by those enum values; the static record is built once, on the first
    // call.
    static const TableRecord record{1514, {
        {.title = 1515, .hint = 1519, .kind = ColumnKind::EditableList, .width = 250, .attribute = "Topic"},
        {.title = 1516, .hint = 1520, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 60,
         .attribute = "Retained"},
        {.title = 1517, .hint = 1521, .kind = ColumnKind::FixedList, .width = 45, .choices = qosChoices,
         .attribute = "QoS"},
        {.title = 1537, .hint = 1540, .kind = ColumnKind::FixedList, .reading = CellReading::IgnoringCase, .width = 75,
         .choices = dataTypes, .attribute = "DataType", .missing = ""},
        {.title = 1538, .hint = 1541, .width = 70, .attribute = "Dimension", .missing = "4"},
        {.title = 1539, .hint = 1542, .width = 60, .attribute = "Position", .missing = "0"},
        {.title = 1562, .hint = 1564, .width = 100, .hidden = true, .attribute = "IPAddress", .missing = ""},
        {.title = 1600, .hint = 1602, .kind = ColumnKind::CheckBox, .width = 40, .hidden = true,
         .attribute = "FormatHex", .missing = "N"},
        {.title = 1563, .hint = 1565, .width = 150, .hidden = true, .takesLineBreaks = true,
         .attribute = "InputTemplate", .missing = ""},
        {.title = 1535, .hint = 1536, .kind = ColumnKind::EditableList, .width = 150, .choices = templates,
         .takesLineBreaks = true, .attribute = "Template", .missing = "$VALUE$"},
        {.title = 1581, .hint = 1582, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 65,
         .attribute = "OnChange", .missing = "N"},
        {.title = 1583, .hint = 1586, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 55,
         .attribute = "OnCMD", .missing = "N"},
        {.title = 1584, .hint = 1587, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 60,
         .attribute = "OnTimer", .missing = "N"},
        {.title = 1585, .hint = 1588, .width = 65, .attribute = "Time", .missing = ""},
        {.title = 1590, .hint = 1591, .kind = ColumnKind::FixedList, .width = 60, .choices = channelChoices(),
         .hidden = true, .attribute = "Channel", .missing = ""},
        {.title = 1593, .hint = 1595, .kind = ColumnKind::CheckBox, .width = 45, .hidden = true, .attribute = "Swap",
         .missing = "N"},
        {.title = 1594, .hint = 1596, .kind = ColumnKind::CheckBox, .width = 70, .hidden = true,
         .attribute = "Swap_Word", .missing = "N"},
        {.title = 1518, .hint = 1522, .width = 200, .attribute = "Mnemonic"},
    }};
    return record;
}

const TableRecord& subscribeRecord()
{
    // The 15 columns follow SubscribeColumn: unlike publish, FormatHex comes after InputTemplate,
    // and Port and EthType take the place of OnChange, OnCMD, OnTimer, Time and Channel. Retained
    // is hidden but has no missing value, so each row must still hold it.
    static const TableRecord record{1524, {
        {.title = 1525, .hint = 1529, .kind = ColumnKind::EditableList, .width = 250, .attribute = "Topic"},
        {.title = 1526, .hint = 1530, .kind = ColumnKind::CheckBox, .width = 60, .hidden = true,
         .attribute = "Retained"},
        {.title = 1527, .hint = 1531, .kind = ColumnKind::FixedList, .width = 45, .choices = qosChoices,
         .attribute = "QoS"},
        {.title = 1543, .hint = 1547, .kind = ColumnKind::FixedList, .reading = CellReading::IgnoringCase, .width = 75,
         .choices = dataTypes, .attribute = "DataType", .missing = ""},
        {.title = 1544, .hint = 1548, .width = 70, .attribute = "Dimension", .missing = "4"},
        {.title = 1545, .hint = 1549, .width = 60, .attribute = "Position", .missing = "0"},
        {.title = 1566, .hint = 1570, .width = 100, .hidden = true, .attribute = "IPAddress", .missing = ""},
        {.title = 1567, .hint = 1571, .width = 50, .hidden = true, .attribute = "Port", .missing = ""},
        {.title = 1568, .hint = 1572, .kind = ColumnKind::FixedList, .width = 50, .choices = {"TCP", "UDP"},
         .hidden = true, .attribute = "EthType", .missing = ""},
        {.title = 1569, .hint = 1573, .width = 150, .hidden = true, .takesLineBreaks = true,
         .attribute = "InputTemplate", .missing = ""},
        {.title = 1601, .hint = 1603, .kind = ColumnKind::CheckBox, .width = 40, .hidden = true,
         .attribute = "FormatHex", .missing = "N"},
        {.title = 1546, .hint = 1550, .kind = ColumnKind::EditableList, .width = 150, .choices = templates,
         .takesLineBreaks = true, .attribute = "Template", .missing = "$VALUE$"},
        {.title = 1593, .hint = 1597, .kind = ColumnKind::CheckBox, .width = 45, .hidden = true, .attribute = "Swap",
         .missing = "N"},
        {.title = 1594, .hint = 1598, .kind = ColumnKind::CheckBox, .width = 70, .hidden = true,
         .attribute = "Swap_Word", .missing = "N"},
        {.title = 1528, .hint = 1532, .width = 250, .attribute = "Mnemonic"},
    }};
    return record;
}

// Only variant 11 writes the Channel attribute.
bool hasChannel(int variant)
{
    return variant == 11;
}

// Only variants 4, 17 and 24 write Swap and Swap_Word.
bool hasSwap(int variant)
{
    return variant == 4 || variant == 17 || variant == 24;
}

// The attributes the variant's file holds.
std::vector<RowAttribute> writtenAttributes(MqttTable which, int variant)
{
    // Starts from every attribute of the record and removes Channel unless the variant is 11, and
    // Swap and Swap_Word unless it is 4, 17 or 24; all others stay. For variant 0 the publish list
    // loses those three names.
    std::vector<RowAttribute> attributes = SetTopicRules::record(which).attributes();
    std::erase_if(attributes, [variant](const RowAttribute& attribute) {
        const QLatin1String name(attribute.name);
        if (name == QLatin1String("Channel"))
            return !hasChannel(variant);
        if (name == QLatin1String("Swap") || name == QLatin1String("Swap_Word"))
            return !hasSwap(variant);
        return false;
    });
    return attributes;
}

QString readTable(const pugi::xml_node& list, MqttTable which, RuleTable& table)
{
    // Reading uses the full attribute list rather than writtenAttributes, so a file written
    // without Channel or Swap gets those cells from their missing values.
    const std::vector<RowAttribute> attributes = SetTopicRules::record(which).attributes();
    int row = 0;
    for (const pugi::xml_node& element : list.children("row")) {
        // The row is counted before the test, so rows 1 to RuleRows are read and any later row
        // elements are ignored without error.
        if (++row > table.rowCount())
            break;
        QStringList texts(table.fieldCount());
        // readRowAttributes gives the name of the first absent required attribute; the rows
        // already set stay in the table.
        if (const char* missing = readRowAttributes(element, attributes, texts))
            return QStringLiteral("%1 row %2 has no attribute %3")
                .arg(QLatin1String(list.name()))
                .arg(row)
                .arg(QLatin1String(missing));
        table.setRowTexts(row, texts);
    }
    return {};
}

// The column of a field in the publish or the subscribe table.
int pick(bool publish, int publishColumn, int subscribeColumn)
{
    return publish ? publishColumn : subscribeColumn;
}

// The catalogue entries of one table's checks.
struct FaultEntries {
    int qos, dataType, dimensionInt, dimensionFloat, dimensionOther, position, ipAddress, inputTemplate, templ;
};
// The publish and subscribe entries line up member by member with FaultEntries.
constexpr FaultEntries publishFaults{1604, 1552, 1553, 1554, 1555, 1556, 1574, 1577, 1578};
constexpr FaultEntries subscribeFaults{1605, 1557, 1558, 1559, 1560, 1561, 1575, 1579, 1580};

// A number from low to high; a text that is not a number is out of range.
bool inRange(const QString& text, int low, int high)
{
    // A text that is not a decimal number reads as low - 1, which fails the test: inRange("x", 0,
    // 1439) sees -1 and returns false.
    const int value = decimalOr(text, low - 1);
    return value >= low && value <= high;
}

// The fault of one row; none when it passes. Only checks of shown columns run.
TableFault rowFault(const RuleTable& table, MqttTable which, int row)
{
    const bool publish = which == MqttTable::Publish;
    const FaultEntries& entries = publish ? publishFaults : subscribeFaults;
    // Visibility comes from the table's own column, so a column hidden for the variant skips its
    // check.
    const auto shown = [&](int column) { return !table.column(column).hidden; };
    const auto text = [&](int column) { return table.cell(row, column); };
    // Every fault carries the table as its MqttTable value (0 publish, 1 subscribe) and row entry
    // 1551.
    const auto fault = [&](int column, int entry, QString suffix = {}) {
        return TableFault{.row = row, .column = column, .table = static_cast<int>(which), .entry = entry,
                          .rowEntry = 1551, .suffix = std::move(suffix)};
    };
    const int qos = pick(publish, PubQoS, SubQoS);
    const int dataType = pick(publish, PubDataType, SubDataType);
    const int dimension = pick(publish, PubDimension, SubDimension);
    const int position = pick(publish, PubPosition, SubPosition);
    const int ipAddress = pick(publish, PubIPAddress, SubIPAddress);
    const int inputTemplate = pick(publish, PubInputTemplate, SubInputTemplate);
    const int templ = pick(publish, PubTemplate, SubTemplate);

    // Without a QoS the compiled rule would not be a valid document.
    if (shown(qos) && text(qos).trimmed().isEmpty())
        return fault(qos, entries.qos);
    // The type is read even when the DataType column is hidden; an empty type then falls under the
    // dimension rule for other types.
    const QString type = text(dataType).trimmed().toUpper();
    if (shown(dataType) && type.isEmpty())
        return fault(dataType, entries.dataType);
    if (shown(dimension)) {
        // A dimension that is not a number reads as -1, which fails every branch. Int with 3
        // fails, Float with 8 passes, and SInt, String and Base64 take any positive size, so
        // String with 0 fails.
        const int size = decimalOr(text(dimension), -1);
        if (type == QLatin1String("INT") && size != 1 && size != 2 && size != 4 && size != 8)
            return fault(dimension, entries.dimensionInt);
        if (type == QLatin1String("FLOAT") && size != 4 && size != 8)
            return fault(dimension, entries.dimensionFloat);
        if (type != QLatin1String("INT") && type != QLatin1String("FLOAT") && size <= 0)
            return fault(dimension, entries.dimensionOther);
    }
    // Position must lie inside the internal area: for 1440 bytes the range is 0 to 1439, and 1439
    // goes into the message as the suffix.
    const int areaSize = publish ? SetTopicRules::ByteIn : SetTopicRules::ByteOut;
    if (shown(position) && !inRange(text(position), 0, areaSize - 1))
        return fault(position, entries.position, QString::number(areaSize - 1));
    // The address is trimmed before splitIpv4 judges it.
    if (shown(ipAddress) && !splitIpv4(text(ipAddress).trimmed()).valid)
        return fault(ipAddress, entries.ipAddress);
    // Only the subscribe table has a Port column; it must be a number from 0 to 65535.
    if (!publish && shown(SubPort) && !inRange(text(SubPort), 0, 65535))
        return fault(SubPort, 1576);
    if (shown(inputTemplate) && errorInTopicTemplate(text(inputTemplate)))
        return fault(inputTemplate, entries.inputTemplate);
    if (shown(templ) && errorInTopicTemplate(text(templ)))
        return fault(templ, entries.templ);
    // Time is checked only when OnTimer reads Y after trimming and upper-casing, so "y " also
    // counts; Time must then be 1 to 1000000000.
    if (publish && shown(PubTime) && text(PubOnTimer).trimmed().toUpper() == QLatin1String("Y")
        && !inRange(text(PubTime), 1, 1000000000))
        return fault(PubTime, 1589);
    // A shown Channel must hold a choice; an empty cell fails with entry 1592.
    if (publish && shown(PubChannel) && text(PubChannel).trimmed().isEmpty())
        return fault(PubChannel, 1592);
    return {};
}

}  // namespace

const TableRecord& SetTopicRules::record(MqttTable which)
{
    return which == MqttTable::Publish ? publishRecord() : subscribeRecord();
}

// Both tables start with RuleRows (1024) rows built from the records' columns.
SetTopicRules::SetTopicRules()
    : publish(publishRecord().tableColumns(), RuleRows), subscribe(subscribeRecord().tableColumns(), RuleRows)
{
}

// Returns empty lists when the broker file is absent or fails to load. The first MQTT_User is read
// whatever its Enable says, and each later one only when Enable is true as written. Only enabled
// topics count, and the access type is compared upper-cased: READ adds the name to publish, WRITE
// to subscribe, READWRITE to both. Names are appended as found, so a topic that two users list
// appears twice.
TopicSuggestions readTopicSuggestions(const QString& brokerFilePath)
{
    TopicSuggestions suggestions;
    pugi::xml_document document;
    if (!QFileInfo::exists(brokerFilePath) || !loadXmlFile(brokerFilePath, document).ok)
        return suggestions;
    bool first = true;
    for (const pugi::xml_node& user : document.child("MQTT_Users_Topics").child("MQTT_Users").children("MQTT_User")) {
        const bool considered = first || isTrueAsWritten(attributeText(user, "Enable"));
        first = false;
        if (!considered)
            continue;
        for (const pugi::xml_node& topic : user.child("MQTT_Topics").children("MQTT_Topic")) {
            if (!isTrueAsWritten(attributeText(topic, "Enable")))
                continue;
            const QString access = attributeText(topic, "AccessType").toUpper();
            const QString name = attributeText(topic, "Topic");
            if (access == QLatin1String("READ") || access == QLatin1String("READWRITE"))
                suggestions.publish << name;
            if (access == QLatin1String("WRITE") || access == QLatin1String("READWRITE"))
                suggestions.subscribe << name;
        }
    }
    return suggestions;
}

QString readSetTopicRules(const pugi::xml_document& document, SetTopicRules& rules)
{
    // Both tables are reset and allowCrLf is cleared before reading, so a failed read leaves the
    // option off; publish is read first, and an error there returns before any subscribe row is
    // read.
    rules.publish.numberRows();
    rules.subscribe.numberRows();
    rules.allowCrLf = false;
    const pugi::xml_node root = rootElement(document);
    const QString publishError = readTable(root.child("MQTT_Publish"), MqttTable::Publish, rules.publish);
    if (!publishError.isEmpty())
        return publishError;
    const QString subscribeError = readTable(root.child("MQTT_Subscribe"), MqttTable::Subscribe, rules.subscribe);
    if (!subscribeError.isEmpty())
        return subscribeError;
    const ChildText option = childText(root.child("MQTT_Options"), "Option_Allow_CR_LF");
    // The option is on only for the exact text Y; a missing element or "y" leaves it off.
    rules.allowCrLf = option.found && option.text == QLatin1String("Y");
    return {};
}

// Every variant except 14 uses both tables. Variant 14 uses the subscribe table when dmxType is 1
// and the publish table otherwise: dmxType 1 gives Subscribe true and Publish false, and dmxType 0
// gives the reverse.
bool tableInUse(int productVariant, int dmxType, MqttTable which)
{
    if (productVariant != 14)
        return true;
    return (which == MqttTable::Subscribe) == (dmxType == 1);
}

void writeSetTopicRules(const SetTopicRules& rules, int productVariant, pugi::xml_document& document)
{
    // The document is rebuilt from scratch. Both list elements are always appended, so a table not
    // in use is written as an empty element.
    document.reset();
    pugi::xml_node root = document.append_child("MQTT_Set_Topic");
    appendVersionComment(document);
    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        pugi::xml_node list = root.append_child(which == MqttTable::Publish ? "MQTT_Publish" : "MQTT_Subscribe");
        if (tableInUse(productVariant, rules.dmxType, which))
            writeRows(list, rules.table(which), writtenAttributes(which, productVariant), PubTopic);
    }
    appendTextElement(root.append_child("MQTT_Options"), "Option_Allow_CR_LF",
                      rules.allowCrLf ? QStringLiteral("Y") : QStringLiteral("N"));
}

TableFault checkSetTopicRules(const SetTopicRules& rules, int productVariant)
{
    // The gap checks of every table in use run before any field check, so a gap in the subscribe
    // table is reported ahead of a field fault in the publish table.
    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        if (!tableInUse(productVariant, rules.dmxType, which))
            continue;
        const TableFault gap = rowGapFault(rules.table(which), SetTopicRules::record(which), PubTopic, static_cast<int>(which));
        if (gap.failed())
            return gap;
    }
    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        if (!tableInUse(productVariant, rules.dmxType, which))
            continue;
        const RuleTable& table = rules.table(which);
        // Only rows up to the used row count of the Topic column get field checks.
        const int rows = usedRowCount(table, PubTopic);
        for (int row = 1; row <= rows; ++row) {
            const TableFault fault = rowFault(table, which, row);
            if (fault.failed())
                return fault;
        }
    }
    return {};
}

// Subscribe cells never open the editor in variants 1 and 11. Otherwise the Template column always
// does, and the InputTemplate column only in variants 0 and 2: in variant 2 SubInputTemplate opens
// it, and in variant 4 it does not.
bool opensTemplateEditor(int productVariant, MqttTable which, int column)
{
    const bool publish = which == MqttTable::Publish;
    if (!publish && (productVariant == 1 || productVariant == 11))
        return false;
    if (column == pick(publish, PubTemplate, SubTemplate))
        return true;
    const bool inputTemplates = productVariant == 0 || productVariant == 2;
    return inputTemplates && column == pick(publish, PubInputTemplate, SubInputTemplate);
}

QString validateSetTopicFile(const QString& path, int productVariant, const Catalogue& catalogue)
{
    ProjectXmlFile file;
    // The rules are default-built and reading does not set dmxType, so it stays 0 and variant 14
    // checks only the publish table here. A read problem returns the file's message; otherwise the
    // first fault's message is returned.
    SetTopicRules rules;
    if (!file.read(path, [&rules](const pugi::xml_document& document) { return readSetTopicRules(document, rules); }))
        return file.problemMessage(catalogue);
    return checkSetTopicRules(rules, productVariant).message(catalogue);
}

}  // namespace lumicor
