/*
 * Builds the broker's JSON configuration, mqttBroker.json, from two optional XML tables and the
 * ParGen settings. Load_Broker_Users and Load_Broker_Bridges turn the XML into plain structs and
 * keep only enabled rows. Load_Broker_Settings reads the listener settings. brokerDocument then
 * maps the structs to JSON and converts numeric text with numberFromText. Save_Broker_Json runs
 * these in that order and queues the bytes with the project, which writes them only when the whole
 * compilation succeeds; any CompileError on the way is rethrown with a common prefix.
 */
#include "core/compile/BrokerDocument.h"

#include "core/common/Helpers.h"
#include "core/compile/CertificateText.h"
#include "core/compile/CompileError.h"
#include "core/compile/CompileProject.h"
#include "core/compile/JsonNumberText.h"
#include "core/compile/RowReader.h"
#include "core/compile/XmlChildren.h"

namespace lumicor {
namespace {

// These names are also passed as the file argument to requiredChild and RowReader, so every read
// error names the file it came from.
const QString usersFile = QStringLiteral("MQTTBroker.xml");
const QString bridgesFile = QStringLiteral("MQTT_Bridges.xml");

// The enabled topics of a user element; a disabled topic is not read further.
std::vector<TMQTT_Broker_Topic> enabledUserTopics(const pugi::xml_node& user, int userNumber)
{
    std::vector<TMQTT_Broker_Topic> topics;
    // The label counts users from 1, the same number Load_Broker_Users gives the user row, e.g.
    // "MQTT_Topics of user 3".
    const QString list = QStringLiteral("MQTT_Topics of user %1").arg(userNumber);
    int number = 0;
    // The MQTT_Topics child is required, so a user element without it throws CompileError. number
    // counts every element child, enabled or not, so a row's number matches its place in the file.
    for (const pugi::xml_node& node : elementChildren(requiredChild(user, "MQTT_Topics", usersFile))) {
        const RowReader topic(node, usersFile, list, ++number);
        // Enable is required on every row, even when the topic is then skipped. AccessType is
        // lower-cased to become the permission.
        if (isTrueAsWritten(topic.required("Enable")))
            topics.push_back({topic.required("AccessType").toLower(), topic.required("Topic")});
    }
    return topics;
}

TMQTT_Bridges_Topic bridgeTopic(const RowReader& topic)
{
    // The Mnemonic becomes the topic's Description, and QoS text such as "QoS2" is reduced to "2"
    // by Get_QoS_Number.
    return {topic.required("LocalTopic"), topic.required("RemoteTopic"), topic.required("Direction").toLower(),
            Get_QoS_Number(topic.required("QoS")), topic.required("Mnemonic")};
}

TMQTT_Bridges_Bridge bridge(const RowReader& row, const QString& projectFolder)
{
    TMQTT_Bridges_Bridge result;
    // Every attribute is required, so a bridge row that lacks any of them throws CompileError
    // through RowReader. Port and KeepAlive stay text here; bridgeObject checks them as numbers.
    result.Address = row.required("Address");
    result.Port = row.required("Port");
    result.Version = row.required("Version").toLower();
    result.CleanSession = isTrueText(row.required("CleanSession"));
    result.KeepAliveInterval = row.required("KeepAlive");
    result.Retain = isTrueText(row.required("Retain"));
    result.Unsecure = isTrueText(row.required("Unsecure"));
    result.RemoteIDClient = row.required("RemoteIDClient");
    result.Username = row.required("User");
    result.Password = row.required("Password");
    result.EnableTLS = isTrueText(row.required("EnTLS"));
    // The three certificate values are resolved even when EnTLS is false, so a refused certificate
    // file still stops the compilation. bridgeObject blanks them later when TLS is off.
    result.CAFile = Load_Certificate_Text(projectFolder, row.required("CACert"));
    result.CertFile = Load_Certificate_Text(projectFolder, row.required("ClientCert"));
    result.KeyFile = Load_Certificate_Text(projectFolder, row.required("PrivateKey"));
    return result;
}

// Wraps the permissions in an object under "topic_list". The same shape serves a named user's
// "acl" and the anonymous user's ACL.
JsonValue topicList(const std::vector<TMQTT_Broker_Topic>& topics)
{
    JsonValue list = JsonValue::array();
    for (const TMQTT_Broker_Topic& topic : topics) {
        list.append(JsonValue::object()
                        .add("permission", JsonValue::string(topic.Permission))
                        .add("topic", JsonValue::string(topic.Topic)));
    }
    return JsonValue::object().add("topic_list", std::move(list));
}

JsonValue userList(const std::vector<TMQTT_Broker_User>& users)
{
    JsonValue list = JsonValue::array();
    for (const TMQTT_Broker_User& user : users) {
        list.append(JsonValue::object()
                        .add("username", JsonValue::string(user.Username))
                        .add("password", JsonValue::string(user.Password))
                        .add("acl", topicList(user.Topic_List)));
    }
    return list;
}

JsonValue bridgeTopics(const std::vector<TMQTT_Bridges_Topic>& topics)
{
    JsonValue list = JsonValue::array();
    for (const TMQTT_Bridges_Topic& topic : topics) {
        // The "topic" member is always written as an empty string, while LocalTopic and
        // RemoteTopic go out as local_prefix and remote_prefix.
        list.append(JsonValue::object()
                        .add("description", JsonValue::string(topic.Description))
                        .add("topic", JsonValue::string(QString()))
                        .add("direction", JsonValue::string(topic.Direction))
                        .add("qos", JsonValue::string(topic.QoS))
                        .add("local_prefix", JsonValue::string(topic.LocalTopic))
                        .add("remote_prefix", JsonValue::string(topic.RemoteTopic)));
    }
    return list;
}

JsonValue bridgeObject(const TMQTT_Bridges_Bridge& bridge)
{
    // fileNumber, set by Load_Broker_Bridges, gives the row in messages, e.g. "MQTT_Bridges.xml,
    // list MQTT_Bridges, row 2, attribute Port" when row 2's Port is not a number.
    const QString where = QStringLiteral("%1, list MQTT_Bridges, row %2, attribute ").arg(bridgesFile).arg(bridge.fileNumber);
    // With EnableTLS false, each certificate member is written as an empty string, whatever text
    // was loaded.
    const auto tlsFile = [&bridge](const QString& text) { return JsonValue::string(bridge.EnableTLS ? text : QString()); };
    return JsonValue::object()
        .add("address", JsonValue::string(bridge.Address))
        .add("port", numberFromText(bridge.Port, [&where] { return where + QStringLiteral("Port"); }))
        .add("bridge_protocol_version", JsonValue::string(bridge.Version))
        .add("cleansession", JsonValue::boolean(bridge.CleanSession))
        .add("keepalive_interval", numberFromText(bridge.KeepAliveInterval, [&where] { return where + QStringLiteral("KeepAlive"); }))
        .add("remote_clientid", JsonValue::string(bridge.RemoteIDClient))
        .add("remote_username", JsonValue::string(bridge.Username))
        .add("remote_password", JsonValue::string(bridge.Password))
        .add("bridge_outgoing_retain", JsonValue::boolean(bridge.Retain))
        .add("bridge_insecure", JsonValue::boolean(bridge.Unsecure))
        .add("bridge_cafile", tlsFile(bridge.CAFile))
        .add("bridge_certfile", tlsFile(bridge.CertFile))
        .add("bridge_keyfile", tlsFile(bridge.KeyFile))
        .add("topic_list", bridgeTopics(bridge.Topic_List));
}

}  // namespace

QString Get_QoS_Number(const QString& text)
{
    // Compares without regard to case by upper-casing first: "qos1" gives "1", while "QoS0",
    // "QOS3" and an empty text all give "0".
    const QString upper = text.toUpper();
    if (upper == QLatin1String("QOS1"))
        return QStringLiteral("1");
    if (upper == QLatin1String("QOS2"))
        return QStringLiteral("2");
    return QStringLiteral("0");
}

QString bindInterfaceName(const QString& choice)
{
    // Trimming and lower-casing first lets " Ethernet 1 " match and give "eth1". No match yields
    // an empty string, which brokerDocument writes as null.
    const QString name = choice.trimmed().toLower();
    if (name == QLatin1String("ethernet 0") || name == QLatin1String("eth0"))
        return QStringLiteral("eth0");
    if (name == QLatin1String("ethernet 1") || name == QLatin1String("eth1"))
        return QStringLiteral("eth1");
    return {};
}

TMQTT_Broker Load_Broker_Users(const pugi::xml_document& document)
{
    TMQTT_Broker broker;
    // Both the root element and its MQTT_Users child are required; a missing one throws
    // CompileError naming the users file.
    const pugi::xml_node root = requiredChild(document, "MQTT_Users_Topics", usersFile);
    const std::vector<pugi::xml_node> users = elementChildren(requiredChild(root, "MQTT_Users", usersFile));
    for (size_t index = 0; index < users.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        // The first user element is always the anonymous user. Its Enable, UserName and Password
        // are never read, and its enabled topics are kept even when there are none.
        if (index == 0) {
            broker.AnonymousUser.Topic_List = enabledUserTopics(users[index], number);
            continue;
        }
        const RowReader user(users[index], usersFile, QStringLiteral("MQTT_Users"), number);
        // From the second element on, a user is kept only when enabled. A disabled user is skipped
        // before its UserName, Password and topics are read.
        if (!isTrueAsWritten(user.required("Enable")))
            continue;
        TMQTT_Broker_User named{user.required("UserName"), user.required("Password"),
                                enabledUserTopics(users[index], number)};
        // An enabled user with no enabled topic is left out of the user list.
        if (!named.Topic_List.empty())
            broker.User_List.push_back(std::move(named));
    }
    return broker;
}

std::vector<TMQTT_Bridges_Bridge> Load_Broker_Bridges(const pugi::xml_document& document,
                                                      const QString& projectFolder)
{
    std::vector<TMQTT_Bridges_Bridge> bridges;
    // Rows are numbered from 1 over all bridge elements, kept or not, so fileNumber matches the
    // row a user sees in the file.
    const pugi::xml_node root = requiredChild(document, "MQTT_Bridges_Topics", bridgesFile);
    int number = 0;
    for (const pugi::xml_node& node : elementChildren(requiredChild(root, "MQTT_Bridges", bridgesFile))) {
        const RowReader row(node, bridgesFile, QStringLiteral("MQTT_Bridges"), ++number);
        TMQTT_Bridges_Bridge result = bridge(row, projectFolder);
        result.fileNumber = number;
        const QString list = QStringLiteral("MQTT_Topics of bridge %1").arg(number);
        int topicNumber = 0;
        for (const pugi::xml_node& topicNode : elementChildren(requiredChild(node, "MQTT_Topics", bridgesFile))) {
            const RowReader topic(topicNode, bridgesFile, list, ++topicNumber);
            // Bridge topics read Enable with isTrueText, while user topics use isTrueAsWritten.
            if (isTrueText(topic.required("Enable")))
                result.Topic_List.push_back(bridgeTopic(topic));
        }
        // A bridge with no enabled topic is left out of the document entirely, though its
        // attributes and certificates have already been read.
        if (!result.Topic_List.empty())
            bridges.push_back(std::move(result));
    }
    return bridges;
}

TMQTT_ParGen Load_Broker_Settings(const CompileProject& project)
{
    const ParGenSettings& parGen = project.parGen;
    TMQTT_ParGen settings;
    // The struct's defaults, "1883" for the port and "10000" for persistence, are passed to text
    // as the fallback value.
    settings.Port = parGen.text("MQTT_Broker_Port", settings.Port);
    settings.BindInterface = bindInterfaceName(parGen.text("MQTT_Broker_Associated_Interface"));
    // Each certificate setting may be a file name in Certificates or the certificate text itself;
    // Load_Certificate_Text resolves either form.
    settings.CertFile = Load_Certificate_Text(project.folder, parGen.text("MQTT_Broker_Client_Certificate"));
    settings.KeyFile = Load_Certificate_Text(project.folder, parGen.text("MQTT_Broker_Client_Key"));
    settings.CAFile = Load_Certificate_Text(project.folder, parGen.text("MQTT_Broker_CA_Certificate"));
    settings.PersistentClient = parGen.text("MQTT_Broker_Client_Persistence", settings.PersistentClient);
    return settings;
}

JsonValue brokerDocument(const TMQTT_ParGen& settings, const TMQTT_Broker& users,
                         const std::vector<TMQTT_Bridges_Bridge>& bridges)
{
    // Number errors here name ParGen.xml and the element, e.g. "ParGen.xml, element
    // MQTT_Broker_Port".
    const QString where = QStringLiteral("ParGen.xml, element ");
    JsonValue listener = JsonValue::object();
    // The port and the persistence hours go through numberFromText, so a setting that is not a
    // number throws CompileError instead of putting text into a number member.
    listener.add("port", numberFromText(settings.Port, [&where] { return where + QStringLiteral("MQTT_Broker_Port"); }))
        .add("bind_interface",
             settings.BindInterface.isEmpty() ? JsonValue::null() : JsonValue::string(settings.BindInterface))
        .add("cert_file", JsonValue::string(settings.CertFile))
        .add("key_file", JsonValue::string(settings.KeyFile))
        .add("client_ca_file", JsonValue::string(settings.CAFile))
        .add("anonymous_user_acl", topicList(users.AnonymousUser.Topic_List))
        .add("user_list", userList(users.User_List));
    JsonValue bridgeList = JsonValue::array();
    for (const TMQTT_Bridges_Bridge& bridge : bridges)
        bridgeList.append(bridgeObject(bridge));
    JsonValue root = JsonValue::object();
    // "listeners" is an array that holds exactly one listener object.
    root.add("listeners", JsonValue::array().append(std::move(listener)))
        .add("persistent_client_expiration_hours",
             numberFromText(settings.PersistentClient,
                            [&where] { return where + QStringLiteral("MQTT_Broker_Client_Persistence"); }))
        .add("bridges", std::move(bridgeList));
    return root;
}

void Save_Broker_Json(const CompileProject& project)
{
    QByteArray bytes;
    try {
        pugi::xml_document usersDocument;
        // A missing users or bridges file is not an error. loadXml returns false and an empty
        // broker or bridge list is used, giving a document with no named users or no bridges.
        const TMQTT_Broker users = project.loadXml(usersFile, usersDocument) ? Load_Broker_Users(usersDocument)
                                                                             : TMQTT_Broker{};
        pugi::xml_document bridgesDocument;
        const std::vector<TMQTT_Bridges_Bridge> bridges =
            project.loadXml(bridgesFile, bridgesDocument) ? Load_Broker_Bridges(bridgesDocument, project.folder)
                                                          : std::vector<TMQTT_Bridges_Bridge>{};
        // Load_Broker_Settings runs only after both XML files have been read, as an argument of
        // brokerDocument.
        bytes = jsonDocumentBytes(brokerDocument(Load_Broker_Settings(project), users, bridges));
    } catch (const CompileError& error) {
        // Every CompileError is rethrown with the "Error in MQTT Broker JSon" line before the
        // original message, and addOutput is then skipped, so nothing is queued.
        throw CompileError(QStringLiteral("Error in MQTT Broker JSon\n%1").arg(error.message()));
    }
    // The document is only queued here; CompileProject::saveOutputs writes it under bin together
    // with the other outputs.
    project.addOutput(QStringLiteral("mqttBroker.json"), bytes);
}

}  // namespace lumicor
