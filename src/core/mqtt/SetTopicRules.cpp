#include "core/mqtt/SetTopicRules.h"

#include "core/common/Helpers.h"
#include "core/common/Xml.h"
#include "core/mqtt/MqttXml.h"
#include "core/mqtt/TopicTemplate.h"
#include "core/tables/ProjectXmlFile.h"
#include "core/tables/RowFault.h"

#include <QFileInfo>

namespace lumicor {
namespace {

struct ColumnSpec {
    const char* attribute;
    ColumnKind kind;
    bool shown;
    int width;
};

const QStringList qosChoices{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
const QStringList dataTypes{QStringLiteral("Int"), QStringLiteral("SInt"), QStringLiteral("Float"),
                            QStringLiteral("String"), QStringLiteral("Base64")};

const std::vector<ColumnSpec>& publishSpecs()
{
    static const std::vector<ColumnSpec> specs = {
        {"Topic", ColumnKind::EditableList, true, 250},   {"Retained", ColumnKind::CheckBox, true, 60},
        {"QoS", ColumnKind::FixedList, true, 45},         {"DataType", ColumnKind::FixedList, true, 75},
        {"Dimension", ColumnKind::Text, true, 70},        {"Position", ColumnKind::Text, true, 60},
        {"IPAddress", ColumnKind::Text, false, 100},      {"FormatHex", ColumnKind::CheckBox, false, 40},
        {"InputTemplate", ColumnKind::Text, false, 150},  {"Template", ColumnKind::EditableList, true, 150},
        {"OnChange", ColumnKind::CheckBox, true, 65},     {"OnCMD", ColumnKind::CheckBox, true, 55},
        {"OnTimer", ColumnKind::CheckBox, true, 60},      {"Time", ColumnKind::Text, true, 65},
        {"Channel", ColumnKind::FixedList, false, 60},    {"Swap", ColumnKind::CheckBox, false, 45},
        {"Swap_Word", ColumnKind::CheckBox, false, 70},   {"Mnemonic", ColumnKind::Text, true, 200},
    };
    return specs;
}

const std::vector<ColumnSpec>& subscribeSpecs()
{
    static const std::vector<ColumnSpec> specs = {
        {"Topic", ColumnKind::EditableList, true, 250},   {"Retained", ColumnKind::CheckBox, false, 60},
        {"QoS", ColumnKind::FixedList, true, 45},         {"DataType", ColumnKind::FixedList, true, 75},
        {"Dimension", ColumnKind::Text, true, 70},        {"Position", ColumnKind::Text, true, 60},
        {"IPAddress", ColumnKind::Text, false, 100},      {"Port", ColumnKind::Text, false, 50},
        {"EthType", ColumnKind::FixedList, false, 50},    {"InputTemplate", ColumnKind::Text, false, 150},
        {"FormatHex", ColumnKind::CheckBox, false, 40},   {"Template", ColumnKind::EditableList, true, 150},
        {"Swap", ColumnKind::CheckBox, false, 45},        {"Swap_Word", ColumnKind::CheckBox, false, 70},
        {"Mnemonic", ColumnKind::Text, true, 250},
    };
    return specs;
}

const std::vector<ColumnSpec>& specsOf(MqttTable which)
{
    return which == MqttTable::Publish ? publishSpecs() : subscribeSpecs();
}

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

std::vector<TableColumn> columnsOf(MqttTable which)
{
    std::vector<TableColumn> columns;
    for (const ColumnSpec& definition : specsOf(which)) {
        TableColumn column;
        column.kind = definition.kind;
        column.hidden = !definition.shown;
        column.width = definition.width;
        const QLatin1String attribute(definition.attribute);
        if (attribute == QLatin1String("QoS"))
            column.choices = qosChoices;
        else if (attribute == QLatin1String("DataType"))
            column.choices = dataTypes;
        else if (attribute == QLatin1String("Template"))
            column.choices = {QStringLiteral("$VALUE$")};
        else if (attribute == QLatin1String("EthType"))
            column.choices = {QStringLiteral("TCP"), QStringLiteral("UDP")};
        else if (attribute == QLatin1String("Channel"))
            column.choices = channelChoices();
        columns.push_back(column);
    }
    return columns;
}

bool hasChannel(int variant)
{
    return variant == 11;
}

bool hasSwap(int variant)
{
    return variant == 4 || variant == 17 || variant == 24;
}

// Whether the variant's file holds the attribute of this column.
bool written(const char* attribute, int variant)
{
    const QLatin1String name(attribute);
    if (name == QLatin1String("Channel"))
        return hasChannel(variant);
    if (name == QLatin1String("Swap") || name == QLatin1String("Swap_Word"))
        return hasSwap(variant);
    return true;
}

bool isRequired(const char* attribute)
{
    const QLatin1String name(attribute);
    return name == QLatin1String("Topic") || name == QLatin1String("Retained") || name == QLatin1String("QoS")
        || name == QLatin1String("Mnemonic");
}

// Text of a missing optional attribute: "N" for the check boxes the reader fills, else empty.
QString missingText(const ColumnSpec& definition)
{
    const QLatin1String name(definition.attribute);
    const bool filledWithN = name == QLatin1String("FormatHex") || name == QLatin1String("OnChange")
        || name == QLatin1String("OnCMD") || name == QLatin1String("OnTimer") || name == QLatin1String("Swap")
        || name == QLatin1String("Swap_Word");
    return filledWithN ? QStringLiteral("N") : QString();
}

QString readTable(const pugi::xml_node& list, MqttTable which, RuleTable& table)
{
    const std::vector<ColumnSpec>& specs = specsOf(which);
    int row = 0;
    for (const pugi::xml_node& element : list.children("row")) {
        if (++row > table.rowCount())
            break;
        const QString where = QStringLiteral("%1 row %2").arg(QLatin1String(list.name())).arg(row);
        QStringList texts;
        for (const ColumnSpec& definition : specs) {
            const pugi::xml_attribute attribute = element.attribute(definition.attribute);
            if (!attribute && isRequired(definition.attribute))
                return QStringLiteral("%1 has no attribute %2").arg(where, QLatin1String(definition.attribute));
            texts << (attribute ? QString::fromUtf8(attribute.value()) : missingText(definition));
        }
        table.setRowTexts(row, texts);
    }
    return {};
}

// Rows from 1 up to, not including, the first whose trimmed topic is empty.
int usedRows(const RuleTable& table)
{
    int rows = 0;
    while (rows < table.rowCount() && !table.cell(rows + 1, 1).trimmed().isEmpty())
        ++rows;
    return rows;
}

void writeTable(const RuleTable& table, MqttTable which, int variant, pugi::xml_node list)
{
    const std::vector<ColumnSpec>& specs = specsOf(which);
    const int rows = usedRows(table);
    for (int row = 1; row <= rows; ++row) {
        pugi::xml_node element = list.append_child("row");
        for (size_t c = 0; c < specs.size(); ++c) {
            if (written(specs[c].attribute, variant))
                setAttribute(element, specs[c].attribute, table.cell(row, static_cast<int>(c) + 1));
        }
    }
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
constexpr FaultEntries publishFaults{1604, 1552, 1553, 1554, 1555, 1556, 1574, 1577, 1578};
constexpr FaultEntries subscribeFaults{1605, 1557, 1558, 1559, 1560, 1561, 1575, 1579, 1580};

// A number from low to high; a text that is not a number is out of range.
bool inRange(const QString& text, int low, int high)
{
    const int value = decimalOr(text, low - 1);
    return value >= low && value <= high;
}

// The fault of one row, or empty. Only checks of shown columns run.
QString rowFault(const RuleTable& table, MqttTable which, int row, const Catalogue& catalogue)
{
    const bool publish = which == MqttTable::Publish;
    const FaultEntries& entries = publish ? publishFaults : subscribeFaults;
    const auto shown = [&](int column) { return !table.column(column).hidden; };
    const auto text = [&](int column) { return table.cell(row, column); };
    const int qos = pick(publish, PubQoS, SubQoS);
    const int dataType = pick(publish, PubDataType, SubDataType);
    const int dimension = pick(publish, PubDimension, SubDimension);
    const int position = pick(publish, PubPosition, SubPosition);
    const int ipAddress = pick(publish, PubIPAddress, SubIPAddress);
    const int inputTemplate = pick(publish, PubInputTemplate, SubInputTemplate);
    const int templ = pick(publish, PubTemplate, SubTemplate);

    // Without a QoS the compiled rule would not be a valid document.
    if (shown(qos) && text(qos).trimmed().isEmpty())
        return catalogue.text(entries.qos);
    const QString type = text(dataType).trimmed().toUpper();
    if (shown(dataType) && type.isEmpty())
        return catalogue.text(entries.dataType);
    if (shown(dimension)) {
        const int size = decimalOr(text(dimension), -1);
        if (type == QLatin1String("INT") && size != 1 && size != 2 && size != 4 && size != 8)
            return catalogue.text(entries.dimensionInt);
        if (type == QLatin1String("FLOAT") && size != 4 && size != 8)
            return catalogue.text(entries.dimensionFloat);
        if (type != QLatin1String("INT") && type != QLatin1String("FLOAT") && size <= 0)
            return catalogue.text(entries.dimensionOther);
    }
    const int areaSize = publish ? SetTopicRules::ByteIn : SetTopicRules::ByteOut;
    if (shown(position) && !inRange(text(position), 0, areaSize - 1))
        return catalogue.text(entries.position) + QString::number(areaSize - 1);
    if (shown(ipAddress) && !splitIpv4(text(ipAddress).trimmed()).valid)
        return catalogue.text(entries.ipAddress);
    if (!publish && shown(SubPort) && !inRange(text(SubPort), 0, 65535))
        return catalogue.text(1576);
    if (shown(inputTemplate) && errorInTopicTemplate(text(inputTemplate)))
        return catalogue.text(entries.inputTemplate);
    if (shown(templ) && errorInTopicTemplate(text(templ)))
        return catalogue.text(entries.templ);
    if (publish && shown(PubTime) && text(PubOnTimer).trimmed().toUpper() == QLatin1String("Y")
        && !inRange(text(PubTime), 1, 1000000000))
        return catalogue.text(1589);
    if (publish && shown(PubChannel) && text(PubChannel).trimmed().isEmpty())
        return catalogue.text(1592);
    return {};
}

}  // namespace

SetTopicRules::SetTopicRules()
    : publish(columnsOf(MqttTable::Publish), RuleRows), subscribe(columnsOf(MqttTable::Subscribe), RuleRows)
{
}

TopicSuggestions readTopicSuggestions(const QString& brokerFilePath)
{
    TopicSuggestions suggestions;
    pugi::xml_document document;
    if (!QFileInfo::exists(brokerFilePath) || !loadXmlFile(brokerFilePath, document).ok)
        return suggestions;
    bool first = true;
    for (const pugi::xml_node& user : document.child("MQTT_Users_Topics").child("MQTT_Users").children("MQTT_User")) {
        const bool considered = first || attributeText(user, "Enable").toUpper() == QLatin1String("TRUE");
        first = false;
        if (!considered)
            continue;
        for (const pugi::xml_node& topic : user.child("MQTT_Topics").children("MQTT_Topic")) {
            if (attributeText(topic, "Enable").toUpper() != QLatin1String("TRUE"))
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
    rules.allowCrLf = option.found && option.text == QLatin1String("Y");
    return {};
}

bool tableInUse(int productVariant, int dmxType, MqttTable which)
{
    if (productVariant != 14)
        return true;
    return (which == MqttTable::Subscribe) == (dmxType == 1);
}

void writeSetTopicRules(const SetTopicRules& rules, int productVariant, pugi::xml_document& document)
{
    document.reset();
    pugi::xml_node root = document.append_child("MQTT_Set_Topic");
    appendVersionComment(document);
    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        pugi::xml_node list = root.append_child(which == MqttTable::Publish ? "MQTT_Publish" : "MQTT_Subscribe");
        if (tableInUse(productVariant, rules.dmxType, which))
            writeTable(rules.table(which), which, productVariant, list);
    }
    appendTextElement(root.append_child("MQTT_Options"), "Option_Allow_CR_LF",
                      rules.allowCrLf ? QStringLiteral("Y") : QStringLiteral("N"));
}

RuleFault checkSetTopicRules(const SetTopicRules& rules, int productVariant, const Catalogue& catalogue)
{
    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        if (!tableInUse(productVariant, rules.dmxType, which))
            continue;
        const RuleTable& table = rules.table(which);
        const int rows = usedRows(table);
        for (int row = 1; row <= rows; ++row) {
            const QString fault = rowFault(table, which, row, catalogue);
            if (!fault.isEmpty())
                return {which, row, rowFaultMessage(catalogue.text(1551), row, fault)};
        }
    }
    return {};
}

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
    pugi::xml_document document;
    SetTopicRules rules;
    if (file.open(path, document)) {
        const QString error = readSetTopicRules(document, rules);
        if (!error.isEmpty())
            file.markUnreadable(error);
    }
    if (file.unreadable())
        return file.problemMessage();
    return checkSetTopicRules(rules, productVariant, catalogue).message;
}

}  // namespace lumicor
