/*
 * Keeps the MQTT bridges, each with its own topic list, and moves them between the MQTT_Bridges
 * XML file, the window's bridges and topics tables, and the checks. Two item records map the
 * TBridge and TBridgeTopic fields to table columns and XML attributes, and both reading and
 * writing go through them. readBridges starts from a reset list, firstFault checks the kept
 * bridges and their enabled topics, and writeBridges leaves out bridges without an address.
 * takeCertificate copies a chosen certificate file into the project's folder.
 */
#include "core/mqtt/Bridges.h"

#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/common/Helpers.h"
#include "core/mqtt/MqttXml.h"
#include "core/tables/ProjectXmlFile.h"
#include "core/texts/FormatFields.h"

#include <QDir>
#include <QFileInfo>

namespace lumicor {
namespace {

bool numberIn(const QString& text, int low, int high)
{
    // The fallback is one below the range, so text that is not a number always fails: "abc" as a
    // port reads as -1.
    const int value = decimalOr(text, low - 1);
    return value >= low && value <= high;
}

bool readBridge(const pugi::xml_node& element, const QString& where, TBridge& bridge, QString& error)
{
    if (!readItem(element, Bridges::bridgeRecord(), where, &isTrueText, bridge, error))
        return false;
    int position = 0;
    // Topics are numbered from 1 in the error's location, e.g. "MQTT_Bridge 2, MQTT_Topic 3". The
    // failing topic is not added, but the topics before it stay in the bridge.
    for (const pugi::xml_node& item : element.child("MQTT_Topics").children("MQTT_Topic")) {
        TBridgeTopic topic;
        if (!readItem(item, Bridges::topicRecord(), QStringLiteral("%1, MQTT_Topic %2").arg(where).arg(++position),
                      &isTrueText, topic, error))
            return false;
        bridge.Topics_List.push_back(topic);
    }
    return true;
}

// The first fault of the bridge at index; its number in the messages is its row.
TableFault bridgeFault(const TBridge& bridge, int index)
{
    // Bridge index 0 is row 1 of the bridges table.
    const int number = index + 1;
    const auto fault = [&](int column, int entry) {
        return TableFault{.row = number, .column = column, .table = TopicOwners::OwnersTable, .entry = entry,
                          .rowValue = 0};
    };
    if (bridge.fAddress.trimmed().isEmpty())
        return fault(BrAddress, 1859);
    if (!numberIn(bridge.fPort, 0, 65535))
        return fault(BrPort, 1860);
    if (bridge.fVersion.trimmed().isEmpty())
        return fault(BrVersion, 1861);
    if (!numberIn(bridge.fKeepAlive, 0, 1000000000))
        return fault(BrKeepAlive, 1862);
    if (bridge.fRemoteIDClient.trimmed().isEmpty())
        return fault(BrRemoteIDClient, 1863);
    // A password needs a user; a user alone passes.
    if (bridge.fUser.trimmed().isEmpty() && !bridge.fPassword.trimmed().isEmpty())
        return fault(BrPassword, 1864);
    if (bridge.fEnTLS) {
        const bool ca = !bridge.fCACert.trimmed().isEmpty();
        const bool client = !bridge.fClientCert.trimmed().isEmpty();
        const bool key = !bridge.fPrivateKey.trimmed().isEmpty();
        // Only three certificate sets pass: all three files, the CA certificate alone, or none. A
        // CA and client certificate without a key fails, and the fault is reported on the CA
        // column.
        const bool allowed = (ca && client && key) || (ca && !client && !key) || (!ca && !client && !key);
        if (!allowed)
            return fault(BrCACert, 1865);
    }
    for (size_t i = 0; i < bridge.Topics_List.size(); ++i) {
        const TBridgeTopic& topic = bridge.Topics_List[i];
        // Disabled topics are not checked at all.
        if (!topic.fEnable)
            continue;
        const auto topicFault = [&](int column, int entry) {
            // The topic's row is its list position plus one and the owner is the bridge's index.
            // The bridge's row number goes into the message values.
            return TableFault{.row = static_cast<int>(i) + 1, .column = column, .table = TopicOwners::TopicsTable,
                              .owner = index, .entry = entry, .values = {QString::number(number)}, .rowValue = 1};
        };
        if (topic.fLocalTopic.trimmed().isEmpty())
            return topicFault(TopLocal, 1868);
        if (topic.fRemoteTopic.trimmed().isEmpty())
            return topicFault(TopRemote, 1869);
        if (topic.fDirection.trimmed().isEmpty())
            return topicFault(TopDirection, 1870);
        if (topic.fQoS.trimmed().isEmpty())
            return topicFault(TopQoS, 1871);
    }
    return {};
}

}  // namespace

const ItemRecord<TBridge>& Bridges::bridgeRecord()
{
    // The tables of this window show no header hints. The file holds Unsecure after Retain.
    static const ItemRecord<TBridge> record{
        1814,
        {
            {{.title = 1815, .width = 200, .attribute = "Address"}, &TBridge::fAddress},
            {{.title = 1816, .width = 60, .attribute = "Port"}, &TBridge::fPort},
            {{.title = 1817, .kind = ColumnKind::FixedList, .reading = CellReading::IgnoringCase, .width = 80,
              .choices = {"MQTTV31", "MQTTV311", "MQTTV50"}, .attribute = "Version"},
             &TBridge::fVersion},
            {{.title = 1818, .kind = ColumnKind::CheckBox, .width = 90, .attribute = "CleanSession"},
             &TBridge::fCleanSession},
            {{.title = 1819, .attribute = "KeepAlive"}, &TBridge::fKeepAlive},
            {{.title = 1820, .kind = ColumnKind::CheckBox, .width = 45, .attribute = "Retain"}, &TBridge::fRetain},
            {{.title = 1822, .width = 110, .attribute = "RemoteIDClient"}, &TBridge::fRemoteIDClient},
            {{.title = 1823, .attribute = "User"}, &TBridge::fUser},
            {{.title = 1824, .attribute = "Password"}, &TBridge::fPassword},
            {{.title = 1825, .kind = ColumnKind::CheckBox, .width = 40, .attribute = "EnTLS"}, &TBridge::fEnTLS},
            {{.title = 1821, .kind = ColumnKind::CheckBox, .attribute = "Unsecure"}, &TBridge::fUnsecure},
            {{.title = 1826, .width = 110, .attribute = "CACert"}, &TBridge::fCACert},
            {{.title = 1827, .width = 110, .attribute = "ClientCert"}, &TBridge::fClientCert},
            {{.title = 1828, .width = 110, .attribute = "PrivateKey"}, &TBridge::fPrivateKey},
            {{.title = 1829, .width = 100, .attribute = "Mnemonic"}, &TBridge::fMnemonic},
        },
        {BrAddress, BrPort, BrVersion, BrCleanSession, BrKeepAlive, BrRetain, BrInsecure, BrRemoteIDClient, BrUser,
         BrPassword, BrTLS, BrCACert, BrClientCert, BrPrivateKey, BrMnemonic}};
    return record;
}

const ItemRecord<TBridgeTopic>& Bridges::topicRecord()
{
    // Built once on first call. The entries follow BridgeTopicColumn, whose values the faults and
    // storeTopics use as column numbers.
    static const ItemRecord<TBridgeTopic> record{1845, {
        {{.title = 1846, .kind = ColumnKind::CheckBox, .width = 45, .attribute = "Enable", .flatTitle = 2880},
         &TBridgeTopic::fEnable},
        {{.title = 1847, .width = 200, .attribute = "LocalTopic"}, &TBridgeTopic::fLocalTopic},
        {{.title = 1848, .width = 200, .attribute = "RemoteTopic"}, &TBridgeTopic::fRemoteTopic},
        {{.title = 1849, .kind = ColumnKind::FixedList, .reading = CellReading::IgnoringCase, .width = 100,
          .choices = {"IN", "OUT", "BOTH"}, .attribute = "Direction"},
         &TBridgeTopic::fDirection},
        {{.title = 1850, .kind = ColumnKind::FixedList, .reading = CellReading::IgnoringCase, .width = 100,
          .choices = {"QoS0", "QoS1", "QoS2"}, .attribute = "QoS"},
         &TBridgeTopic::fQoS},
        {{.title = 1851, .width = 430, .attribute = "Mnemonic", .flatTitle = 2881}, &TBridgeTopic::fMnemonic},
    }};
    return record;
}

void Bridges::showBridges(RuleTable& table) const
{
    // One row per bridge: row r shows the bridge at index r - 1.
    table.setRowCount(ownerCount());
    for (int row = 1; row <= ownerCount(); ++row)
        table.setRowTexts(row, bridgeRecord().cells(Bridge_List[static_cast<size_t>(row - 1)]));
}

void Bridges::storeBridges(const RuleTable& table)
{
    // Stops at whichever ends first, the table rows or the list, so extra rows add no bridges.
    for (int row = 1; row <= table.rowCount() && validBridge(row - 1); ++row)
        bridgeRecord().store(table.rowTexts(row), Bridge_List[static_cast<size_t>(row - 1)]);
}

void Bridges::showTopics(int index, RuleTable& topics) const
{
    // An index with no bridge shows an empty topic list.
    showTopicList(validBridge(index) ? Bridge_List[static_cast<size_t>(index)].Topics_List
                                     : std::vector<TBridgeTopic>{},
                  topicRecord(), topics);
}

void Bridges::storeTopics(int index, const RuleTable& topics)
{
    // An index with no bridge is ignored and nothing is stored.
    if (validBridge(index))
        Bridge_List[static_cast<size_t>(index)].Topics_List = topicListOf(topics, topicRecord(), TopLocal);
}

int Bridges::addBridge()
{
    Bridge_List.emplace_back();
    // The new bridge is last, so its index is the old size: with one bridge, the call returns 1.
    return static_cast<int>(Bridge_List.size()) - 1;
}

void Bridges::deleteBridge(int index)
{
    if (!validBridge(index))
        return;
    Bridge_List.erase(Bridge_List.begin() + index);
    // Keeps Bridge_List non-empty, so index 0 stays valid.
    if (Bridge_List.empty())
        reset();
}

TableFault Bridges::firstFault() const
{
    for (size_t i = 0; i < Bridge_List.size(); ++i) {
        // A bridge without an address is not saved; one that holds topics is refused, not dropped.
        if (!saved(Bridge_List[i]) && Bridge_List[i].Topics_List.empty())
            continue;
        const TableFault fault = bridgeFault(Bridge_List[i], static_cast<int>(i));
        if (fault.failed())
            return fault;
    }
    return {};
}

QString readBridges(const pugi::xml_document& document, Bridges& bridges)
{
    // reset leaves exactly one bridge, which the first element overwrites; later elements are
    // appended in file order. A file with no MQTT_Bridge element leaves one empty bridge.
    bridges.reset();
    const pugi::xml_node list = document.child("MQTT_Bridges_Topics").child("MQTT_Bridges");
    int position = 0;
    QString error;
    for (const pugi::xml_node& element : list.children("MQTT_Bridge")) {
        ++position;
        TBridge bridge;
        const bool complete = readBridge(element, QStringLiteral("MQTT_Bridge %1").arg(position), bridge, error);
        // Stored before the failure check, so a partly read bridge stays in the list together with
        // its topics read before the error.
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
    // Starts from an empty document. The version comment is appended at document level, after the
    // root element.
    document.reset();
    pugi::xml_node root = document.append_child("MQTT_Bridges_Topics");
    appendVersionComment(document);
    pugi::xml_node list = root.append_child("MQTT_Bridges");
    for (const TBridge& bridge : bridges.Bridge_List) {
        // A bridge without an address is dropped with all its topics. Every topic of a kept bridge
        // is written, whether enabled or not.
        if (!Bridges::saved(bridge))
            continue;
        pugi::xml_node element = list.append_child("MQTT_Bridge");
        writeItem(element, Bridges::bridgeRecord(), bridge);
        pugi::xml_node topics = element.append_child("MQTT_Topics");
        for (const TBridgeTopic& topic : bridge.Topics_List)
            writeItem(topics.append_child("MQTT_Topic"), Bridges::topicRecord(), topic);
    }
}

std::optional<QString> takeCertificate(const QString& chosenPath, const QString& certificatesFolder,
                                       MessageBoxes& boxes, const Catalogue& catalogue)
{
    const QFileInfo chosen(chosenPath);
    // A path that is not a file cancels without any message.
    if (!chosen.isFile())
        return std::nullopt;
    const QString name = chosen.fileName();
    const QString target = QDir(certificatesFolder).filePath(name);
    // Paths are compared without regard to case, so the folder's own file, chosen with different
    // letter case, is not copied onto itself.
    if (QFileInfo(target).absoluteFilePath().compare(chosen.absoluteFilePath(), Qt::CaseInsensitive) == 0)
        return name;
    // Answering No to the replace question cancels and leaves the existing file as it is.
    if (QFileInfo::exists(target) && !boxes.confirm(catalogue.text(1858)))
        return std::nullopt;
    const FileRead source = readRegularFile(chosenPath, readLimit::certificate);
    // The file is read with the certificate size limit. A failed read skips the save and passes
    // its error into the same report as a failed save.
    const SaveResult copied = source ? saveFileAtomically(target, source.bytes) : SaveResult{false, source.error};
    if (copied.ok)
        return name;
    boxes.error(formatFields(catalogue.text(1882), {name, copied.error}));
    return std::nullopt;
}

QString validateBridgesFile(const QString& path, int, const Catalogue& catalogue)
{
    ProjectXmlFile file;
    Bridges bridges;
    // A file that cannot be read gives the reader's problem message; otherwise the bridge checks
    // decide the result.
    if (!file.read(path, [&bridges](const pugi::xml_document& document) { return readBridges(document, bridges); }))
        return file.problemMessage(catalogue);
    return bridges.checkData(catalogue);
}

}  // namespace lumicor
