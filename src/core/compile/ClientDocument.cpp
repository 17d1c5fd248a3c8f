/*
 * Builds mqttClientConverter.json, the MQTT client document, from the publish and subscribe rows
 * of MQTT_Set_Topic.xml. Load_Client_Rules reads each row into a TMQTT_Publish or TMQTT_Subscribe
 * and fills absent optional attributes with defaults. clientDocument maps the rules to JSON under
 * one client whose connection settings are fixed values. Numeric members stay text until
 * clientDocument, where RuleNumbers converts them and names the list, row and attribute in any
 * error. Save_Client_Json chains the two steps and queues the bytes with the project.
 */
#include "core/compile/ClientDocument.h"

#include "core/common/Xml.h"
#include "core/compile/CompileError.h"
#include "core/compile/CompileProject.h"
#include "core/compile/JsonNumberText.h"
#include "core/compile/RowReader.h"
#include "core/compile/XmlChildren.h"

namespace lumicor {
namespace {

const QString rulesFile = QStringLiteral("MQTT_Set_Topic.xml");

bool upperY(const QString& text)
{
    // Only "y" or "Y" counts as true; "yes", "1" and an empty text all give false.
    return text.toUpper() == QLatin1String("Y");
}

// The attributes that publish and subscribe rows share.
struct CommonRule {
    QString DataType;
    QString Size;
    QString Position;
    QString Template;
};

CommonRule commonRule(const RowReader& row)
{
    // Absent attributes get defaults: DataType "0", Dimension "4", Position "0" and Template
    // "$VALUE$". A DataType that is present but unknown also gives "0" through Get_Data_Type_Code.
    return {row.has("DataType") ? Get_Data_Type_Code(row.required("DataType")) : QStringLiteral("0"),
            row.optional("Dimension", QStringLiteral("4")), row.optional("Position", QStringLiteral("0")),
            row.optional("Template", QStringLiteral("$VALUE$"))};
}

TMQTT_Publish publishRule(const RowReader& row, int number)
{
    TMQTT_Publish rule;
    rule.rowNumber = number;
    rule.Topic = row.required("Topic");
    // Topic, Retained and QoS are required and throw CompileError when missing. OnChange, OnCMD
    // and OnTimer are read with optional and no default.
    rule.Retained = upperY(row.required("Retained"));
    rule.QoS = row.required("QoS");
    const CommonRule common = commonRule(row);
    rule.DataType = common.DataType;
    rule.Size = common.Size;
    rule.Position = common.Position;
    rule.Template = common.Template;
    rule.OnChange = upperY(row.optional("OnChange"));
    rule.OnCommand = upperY(row.optional("OnCMD"));
    // Time is read only when OnTimer is Y; otherwise the value is "0" even if a Time is given. For
    // example, OnTimer N with Time 500 gives "0".
    rule.OnTimer = upperY(row.optional("OnTimer")) ? row.optional("Time", QStringLiteral("0")) : QStringLiteral("0");
    return rule;
}

TMQTT_Subscribe subscribeRule(const RowReader& row, int number)
{
    TMQTT_Subscribe rule;
    rule.rowNumber = number;
    rule.Topic = row.required("Topic");
    rule.QoS = row.required("QoS");
    const CommonRule common = commonRule(row);
    rule.DataType = common.DataType;
    rule.Size = common.Size;
    rule.Position = common.Position;
    rule.Template = common.Template;
    return rule;
}

// Number members of a rule; a message names the file, the list, the row and the attribute.
class RuleNumbers {
public:
    // The list name is held as a pointer; every caller passes a string literal, which outlives the
    // object.
    RuleNumbers(const char* list, int row) : list_(list), row_(row) {}
    JsonValue operator()(const QString& text, const char* attribute) const
    {
        // The location text is passed as a lambda built from the file, list, row and attribute,
        // e.g. "MQTT_Set_Topic.xml, list MQTT_Publish, row 4, attribute Time".
        return numberFromText(text, [this, attribute] {
            return QStringLiteral("%1, list %2, row %3, attribute %4")
                .arg(rulesFile, QLatin1String(list_))
                .arg(row_)
                .arg(QLatin1String(attribute));
        });
    }

private:
    const char* list_;
    int row_;
};

JsonValue clientSettings()
{
    // None of these values come from the project. Address, credentials and certificates are empty
    // strings, and the will message is fixed.
    const auto empty = [] { return JsonValue::string(QString()); };
    return JsonValue::object()
        .add("broker_address", empty())
        .add("client_id", empty())
        .add("username", empty())
        .add("password", empty())
        .add("keepalive_seconds", JsonValue::number(30))
        .add("clean_session", JsonValue::boolean(false))
        .add("will", JsonValue::object()
                         .add("topic_name", JsonValue::string(QStringLiteral("test")))
                         .add("payload", JsonValue::string(QStringLiteral("test payload")))
                         .add("retained", JsonValue::boolean(false))
                         .add("qos", JsonValue::number(0)))
        .add("tls", JsonValue::object()
                        .add("server_certificate", empty())
                        .add("client_certificate", empty())
                        .add("client_key", empty())
                        .add("client_key_password", empty()));
}

JsonValue publishObject(const TMQTT_Publish& rule)
{
    const RuleNumbers number("MQTT_Publish", rule.rowNumber);
    return JsonValue::object()
        .add("topic", JsonValue::string(rule.Topic))
        .add("retained", JsonValue::boolean(rule.Retained))
        .add("qos", number(rule.QoS, "QoS"))
        .add("data_type", number(rule.DataType, "DataType"))
        .add("size", number(rule.Size, "Dimension"))
        .add("position", number(rule.Position, "Position"))
        .add("template_string", JsonValue::string(rule.Template))
        .add("send_on_change", JsonValue::boolean(rule.OnChange))
        .add("send_on_command", JsonValue::boolean(rule.OnCommand))
        .add("send_on_timer", number(rule.OnTimer, "Time"));
}

JsonValue subscribeObject(const TMQTT_Subscribe& rule)
{
    const RuleNumbers number("MQTT_Subscribe", rule.rowNumber);
    return JsonValue::object()
        .add("topic", JsonValue::string(rule.Topic))
        .add("qos", number(rule.QoS, "QoS"))
        .add("data_type", number(rule.DataType, "DataType"))
        .add("size", number(rule.Size, "Dimension"))
        .add("position", number(rule.Position, "Position"))
        .add("template_string", JsonValue::string(rule.Template));
}

}  // namespace

QString Get_Data_Type_Code(const QString& text)
{
    // names[code - 1] pairs each name with its code counted from 1, so "float" gives "2", while
    // "INT" or an empty text gives "0".
    static const char* const names[] = {"SINT", "FLOAT", "STRING", "BINARY", "HEX", "BASE64"};
    const QString upper = text.toUpper();
    for (int code = 1; code <= 6; ++code) {
        if (upper == QLatin1String(names[code - 1]))
            return QString::number(code);
    }
    return QStringLiteral("0");
}

TMQTT_Client Load_Client_Rules(const pugi::xml_document& document)
{
    TMQTT_Client client;
    // The root element's name is not checked, but both the MQTT_Publish and MQTT_Subscribe lists
    // under it are required.
    const pugi::xml_node root = rootElement(document);
    int number = 0;
    for (const pugi::xml_node& node : elementChildren(requiredChild(root, "MQTT_Publish", rulesFile))) {
        // Numbering restarts at 1 for each list and counts every element child, so rowNumber
        // matches the row's place in its list.
        ++number;
        client.Publish_List.push_back(publishRule(RowReader(node, rulesFile, QStringLiteral("MQTT_Publish"), number), number));
    }
    number = 0;
    for (const pugi::xml_node& node : elementChildren(requiredChild(root, "MQTT_Subscribe", rulesFile))) {
        ++number;
        client.Subscribe_List.push_back(
            subscribeRule(RowReader(node, rulesFile, QStringLiteral("MQTT_Subscribe"), number), number));
    }
    return client;
}

JsonValue clientDocument(const TMQTT_Client& client)
{
    JsonValue publish = JsonValue::array();
    for (const TMQTT_Publish& rule : client.Publish_List)
        publish.append(publishObject(rule));
    JsonValue subscribe = JsonValue::array();
    for (const TMQTT_Subscribe& rule : client.Subscribe_List)
        subscribe.append(subscribeObject(rule));
    JsonValue theClient = JsonValue::object();
    theClient.add("client_settings", clientSettings())
        .add("publish_rules", std::move(publish))
        .add("subscribe_rules", std::move(subscribe));
    JsonValue root = JsonValue::object();
    // The document always holds exactly one client in its "clients" array.
    root.add("clients", JsonValue::array().append(std::move(theClient)));
    return root;
}

void Save_Client_Json(const CompileProject& project)
{
    QByteArray bytes;
    try {
        pugi::xml_document document;
        // A missing MQTT_Set_Topic.xml yields an empty client, which still produces a document
        // with empty rule lists.
        const TMQTT_Client client = project.loadXml(rulesFile, document) ? Load_Client_Rules(document) : TMQTT_Client{};
        bytes = jsonDocumentBytes(clientDocument(client));
    } catch (const CompileError& error) {
        // The original message follows the "Error in MQTT Client JSon" line, and no output is
        // queued.
        throw CompileError(QStringLiteral("Error in MQTT Client JSon\n%1").arg(error.message()));
    }
    project.addOutput(QStringLiteral("mqttClientConverter.json"), bytes);
}

}  // namespace lumicor
