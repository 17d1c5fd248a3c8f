#include "core/mqtt/Bridges.h"

#include "core/common/AtomicSave.h"
#include "core/common/Helpers.h"
#include "core/mqtt/MqttXml.h"
#include "core/tables/ProjectXmlFile.h"
#include "core/tables/RowFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumicor {
namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("Y") : QStringLiteral("N");
}

bool trueAttribute(const QString& text)
{
    return text.trimmed().toUpper() == QLatin1String("TRUE");
}

bool numberIn(const QString& text, int low, int high)
{
    const int value = decimalOr(text, low - 1);
    return value >= low && value <= high;
}

// The attributes of MQTT_Bridge in file order.
struct BridgeAttribute {
    const char* name;
    QString TBridge::*text;
    bool TBridge::*flag;
};

const std::vector<BridgeAttribute>& bridgeAttributes()
{
    static const std::vector<BridgeAttribute> attributes = {
        {"Address", &TBridge::fAddress, nullptr},
        {"Port", &TBridge::fPort, nullptr},
        {"Version", &TBridge::fVersion, nullptr},
        {"CleanSession", nullptr, &TBridge::fCleanSession},
        {"KeepAlive", &TBridge::fKeepAlive, nullptr},
        {"Retain", nullptr, &TBridge::fRetain},
        {"Unsecure", nullptr, &TBridge::fUnsecure},
        {"RemoteIDClient", &TBridge::fRemoteIDClient, nullptr},
        {"User", &TBridge::fUser, nullptr},
        {"Password", &TBridge::fPassword, nullptr},
        {"EnTLS", nullptr, &TBridge::fEnTLS},
        {"CACert", &TBridge::fCACert, nullptr},
        {"ClientCert", &TBridge::fClientCert, nullptr},
        {"PrivateKey", &TBridge::fPrivateKey, nullptr},
        {"Mnemonic", &TBridge::fMnemonic, nullptr},
    };
    return attributes;
}

bool readBridge(const pugi::xml_node& element, const QString& where, TBridge& bridge, QString& error)
{
    for (const BridgeAttribute& attribute : bridgeAttributes()) {
        QString text;
        if (!requiredAttribute(element, attribute.name, where, text, error))
            return false;
        if (attribute.text)
            bridge.*attribute.text = text;
        else
            bridge.*attribute.flag = trueAttribute(text);
    }
    int position = 0;
    for (const pugi::xml_node& item : element.child("MQTT_Topics").children("MQTT_Topic")) {
        const QString here = QStringLiteral("%1, MQTT_Topic %2").arg(where).arg(++position);
        TBridgeTopic topic;
        QString enable;
        if (!requiredAttribute(item, "Enable", here, enable, error)
            || !requiredAttribute(item, "LocalTopic", here, topic.fLocalTopic, error)
            || !requiredAttribute(item, "RemoteTopic", here, topic.fRemoteTopic, error)
            || !requiredAttribute(item, "Direction", here, topic.fDirection, error)
            || !requiredAttribute(item, "QoS", here, topic.fQoS, error)
            || !requiredAttribute(item, "Mnemonic", here, topic.fMnemonic, error))
            return false;
        topic.fEnable = trueAttribute(enable);
        bridge.Topics_List.push_back(topic);
    }
    return true;
}

QString bridgeFault(const TBridge& bridge, int number, const std::function<int(int)>& topicRow,
                    const Catalogue& catalogue)
{
    const QStringList fields{QString::number(number)};
    const auto fault = [&](int entry) { return formatFields(catalogue.text(entry), fields); };
    if (bridge.fAddress.trimmed().isEmpty())
        return fault(1859);
    if (!numberIn(bridge.fPort, 0, 65535))
        return fault(1860);
    if (bridge.fVersion.trimmed().isEmpty())
        return fault(1861);
    if (!numberIn(bridge.fKeepAlive, 0, 1000000000))
        return fault(1862);
    if (bridge.fRemoteIDClient.trimmed().isEmpty())
        return fault(1863);
    if (bridge.fUser.trimmed().isEmpty() && !bridge.fPassword.trimmed().isEmpty())
        return fault(1864);
    if (bridge.fEnTLS) {
        const bool ca = !bridge.fCACert.trimmed().isEmpty();
        const bool client = !bridge.fClientCert.trimmed().isEmpty();
        const bool key = !bridge.fPrivateKey.trimmed().isEmpty();
        const bool allowed = (ca && client && key) || (ca && !client && !key) || (!ca && !client && !key);
        if (!allowed)
            return fault(1865);
    }
    for (size_t i = 0; i < bridge.Topics_List.size(); ++i) {
        const TBridgeTopic& topic = bridge.Topics_List[i];
        if (!topic.fEnable)
            continue;
        const QStringList topicFields{QString::number(number), QString::number(topicRow(static_cast<int>(i) + 1))};
        const auto topicFault = [&](int entry) { return formatFields(catalogue.text(entry), topicFields); };
        if (topic.fLocalTopic.trimmed().isEmpty())
            return topicFault(1868);
        if (topic.fRemoteTopic.trimmed().isEmpty())
            return topicFault(1869);
        if (topic.fDirection.trimmed().isEmpty())
            return topicFault(1870);
        if (topic.fQoS.trimmed().isEmpty())
            return topicFault(1871);
    }
    return {};
}

}  // namespace

void Bridges::showBridges(RuleTable& table) const
{
    table.setRowCount(static_cast<int>(Bridge_List.size()));
    for (size_t i = 0; i < Bridge_List.size(); ++i) {
        const TBridge& b = Bridge_List[i];
        table.setRowTexts(static_cast<int>(i) + 1,
                          {b.fAddress, b.fPort, b.fVersion, yesNo(b.fCleanSession), b.fKeepAlive, yesNo(b.fRetain),
                           b.fRemoteIDClient, b.fUser, b.fPassword, yesNo(b.fEnTLS), yesNo(b.fUnsecure), b.fCACert,
                           b.fClientCert, b.fPrivateKey, b.fMnemonic});
    }
}

void Bridges::storeBridges(const RuleTable& table)
{
    for (int row = 1; row <= table.rowCount() && validBridge(row - 1); ++row) {
        TBridge& b = Bridge_List[static_cast<size_t>(row - 1)];
        b.fAddress = table.cell(row, BrAddress);
        b.fPort = table.cell(row, BrPort);
        b.fVersion = table.cell(row, BrVersion);
        b.fCleanSession = table.isChecked(row, BrCleanSession);
        b.fKeepAlive = table.cell(row, BrKeepAlive);
        b.fRetain = table.isChecked(row, BrRetain);
        b.fRemoteIDClient = table.cell(row, BrRemoteIDClient);
        b.fUser = table.cell(row, BrUser);
        b.fPassword = table.cell(row, BrPassword);
        b.fEnTLS = table.isChecked(row, BrTLS);
        b.fUnsecure = table.isChecked(row, BrInsecure);
        b.fCACert = table.cell(row, BrCACert);
        b.fClientCert = table.cell(row, BrClientCert);
        b.fPrivateKey = table.cell(row, BrPrivateKey);
        b.fMnemonic = table.cell(row, BrMnemonic);
    }
}

void Bridges::showTopics(int index, RuleTable& topics) const
{
    const std::vector<TBridgeTopic> none;
    const std::vector<TBridgeTopic>& list = validBridge(index) ? Bridge_List[static_cast<size_t>(index)].Topics_List : none;
    for (int row = 1; row <= topics.rowCount(); ++row) {
        if (row <= static_cast<int>(list.size())) {
            const TBridgeTopic& t = list[static_cast<size_t>(row - 1)];
            topics.setRowTexts(row, {yesNo(t.fEnable), t.fLocalTopic, t.fRemoteTopic, t.fDirection, t.fQoS, t.fMnemonic});
        } else {
            topics.setRowTexts(row, {QStringLiteral("Y")});
        }
    }
}

void Bridges::storeTopics(int index, const RuleTable& topics)
{
    if (!validBridge(index))
        return;
    std::vector<TBridgeTopic>& list = Bridge_List[static_cast<size_t>(index)].Topics_List;
    list.clear();
    for (int row = 1; row <= topics.rowCount(); ++row) {
        if (topics.cell(row, TopLocal).isEmpty())
            continue;
        list.push_back({topics.isChecked(row, TopEnable), topics.cell(row, TopLocal), topics.cell(row, TopRemote),
                        topics.cell(row, TopDirection), topics.cell(row, TopQoS), topics.cell(row, TopMnemonic)});
    }
}

int Bridges::addBridge()
{
    Bridge_List.emplace_back();
    return static_cast<int>(Bridge_List.size()) - 1;
}

void Bridges::deleteBridge(int index)
{
    if (!validBridge(index))
        return;
    Bridge_List.erase(Bridge_List.begin() + index);
    if (Bridge_List.empty())
        reset();
}

QString Bridges::checkData(const Catalogue& catalogue, const TopicRowOf& rowOf) const
{
    for (size_t i = 0; i < Bridge_List.size(); ++i) {
        // A bridge without an address is not saved; one that holds topics is refused, not dropped.
        if (Bridge_List[i].fAddress.isEmpty() && Bridge_List[i].Topics_List.empty())
            continue;
        const int index = static_cast<int>(i);
        const auto topicRow = [&](int position) { return rowOf ? rowOf(index, position) : position; };
        const QString fault = bridgeFault(Bridge_List[i], index + 1, topicRow, catalogue);
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}

std::vector<TableColumn> bridgeColumns()
{
    const std::vector<std::pair<ColumnKind, int>> kinds = {
        {ColumnKind::Text, 200},     {ColumnKind::Text, 60},      {ColumnKind::FixedList, 80},
        {ColumnKind::CheckBox, 90},  {ColumnKind::Text, 64},      {ColumnKind::CheckBox, 45},
        {ColumnKind::Text, 110},     {ColumnKind::Text, 64},      {ColumnKind::Text, 64},
        {ColumnKind::CheckBox, 40},  {ColumnKind::CheckBox, 64},  {ColumnKind::Text, 110},
        {ColumnKind::Text, 110},     {ColumnKind::Text, 110},     {ColumnKind::Text, 100},
    };
    std::vector<TableColumn> columns;
    for (const auto& [kind, width] : kinds) {
        TableColumn column;
        column.kind = kind;
        column.width = width;
        columns.push_back(column);
    }
    columns[BrVersion - 1].choices = {QStringLiteral("MQTTV31"), QStringLiteral("MQTTV311"), QStringLiteral("MQTTV50")};
    return columns;
}

std::vector<TableColumn> bridgeTopicColumns()
{
    std::vector<TableColumn> columns(6);
    const int widths[] = {45, 200, 200, 100, 100, 430};
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i].width = widths[i];
    columns[TopEnable - 1].kind = ColumnKind::CheckBox;
    columns[TopDirection - 1].kind = ColumnKind::FixedList;
    columns[TopDirection - 1].choices = {QStringLiteral("IN"), QStringLiteral("OUT"), QStringLiteral("BOTH")};
    columns[TopQoS - 1].kind = ColumnKind::FixedList;
    columns[TopQoS - 1].choices = {QStringLiteral("QoS0"), QStringLiteral("QoS1"), QStringLiteral("QoS2")};
    return columns;
}

QString readBridges(const pugi::xml_document& document, Bridges& bridges)
{
    bridges.reset();
    const pugi::xml_node list = document.child("MQTT_Bridges_Topics").child("MQTT_Bridges");
    int position = 0;
    QString error;
    for (const pugi::xml_node& element : list.children("MQTT_Bridge")) {
        ++position;
        TBridge bridge;
        const bool complete = readBridge(element, QStringLiteral("MQTT_Bridge %1").arg(position), bridge, error);
        if (position == 1)
            bridges.Bridge_List[0] = bridge;
        else
            bridges.Bridge_List.push_back(bridge);
        if (!complete)
            return error;
    }
    return {};
}

void writeBridges(const Bridges& bridges, pugi::xml_document& document)
{
    document.reset();
    pugi::xml_node root = document.append_child("MQTT_Bridges_Topics");
    appendVersionComment(document);
    pugi::xml_node list = root.append_child("MQTT_Bridges");
    for (const TBridge& bridge : bridges.Bridge_List) {
        if (bridge.fAddress.isEmpty())
            continue;
        pugi::xml_node element = list.append_child("MQTT_Bridge");
        for (const BridgeAttribute& attribute : bridgeAttributes())
            setAttribute(element, attribute.name, attribute.text ? bridge.*attribute.text : trueFalse(bridge.*attribute.flag));
        pugi::xml_node topics = element.append_child("MQTT_Topics");
        for (const TBridgeTopic& topic : bridge.Topics_List) {
            pugi::xml_node item = topics.append_child("MQTT_Topic");
            setAttribute(item, "Enable", trueFalse(topic.fEnable));
            setAttribute(item, "LocalTopic", topic.fLocalTopic);
            setAttribute(item, "RemoteTopic", topic.fRemoteTopic);
            setAttribute(item, "Direction", topic.fDirection);
            setAttribute(item, "QoS", topic.fQoS);
            setAttribute(item, "Mnemonic", topic.fMnemonic);
        }
    }
}

std::optional<QString> takeCertificate(const QString& chosenPath, const QString& certificatesFolder,
                                       MessageBoxes& boxes, const Catalogue& catalogue)
{
    const QFileInfo chosen(chosenPath);
    if (!chosen.isFile())
        return std::nullopt;
    const QString name = chosen.fileName();
    const QString target = QDir(certificatesFolder).filePath(name);
    if (QFileInfo(target).absoluteFilePath().compare(chosen.absoluteFilePath(), Qt::CaseInsensitive) == 0)
        return name;
    if (QFileInfo::exists(target) && !boxes.confirm(catalogue.text(1858)))
        return std::nullopt;
    QFile source(chosenPath);
    QString error;
    if (source.open(QIODevice::ReadOnly)) {
        const SaveResult copied = saveFileAtomically(target, source.readAll());
        if (copied.ok)
            return name;
        error = copied.error;
    } else {
        error = source.errorString();
    }
    boxes.error(QStringLiteral("The file %1 could not be copied into the Certificates folder: %2").arg(name, error));
    return std::nullopt;
}

QString validateBridgesFile(const QString& path, int, const Catalogue& catalogue)
{
    ProjectXmlFile file;
    pugi::xml_document document;
    Bridges bridges;
    if (file.open(path, document)) {
        const QString error = readBridges(document, bridges);
        if (!error.isEmpty())
            file.markUnreadable(error);
    }
    if (file.unreadable())
        return file.problemMessage();
    return bridges.checkData(catalogue);
}

}  // namespace lumicor
