/*
 * Keeps the broker's user list, whose item 0 is the anonymous user, and applies the user buttons'
 * rules to it. Names and passwords are trimmed, must not be empty and must be unique among the
 * named users, and item 0 can be neither renamed nor deleted. Table row r holds UserList[r - 1].
 * readBrokerUsers resets the list and takes the first MQTT_User element as the anonymous user's
 * topics, while writeBrokerUsers writes item 0's attributes from a default user.
 */
#include "core/mqtt/BrokerUsers.h"

#include "core/common/Helpers.h"
#include "core/mqtt/MqttXml.h"
#include "core/mqtt/TopicTemplate.h"
#include "core/tables/ProjectXmlFile.h"

namespace lumicor {
namespace {

bool nameTaken(const std::vector<TUser>& users, const QString& name, int skipIndex)
{
    // Starts at 1, so the anonymous user's empty name is never compared; skipIndex excludes the
    // user being modified, and -1 excludes nobody.
    for (size_t i = 1; i < users.size(); ++i) {
        if (static_cast<int>(i) != skipIndex && users[i].fUserName == name)
            return true;
    }
    return false;
}

bool readTopics(const pugi::xml_node& user, const QString& where, std::vector<TTopic>& list, QString& error)
{
    int position = 0;
    for (const pugi::xml_node& element : user.child("MQTT_Topics").children("MQTT_Topic")) {
        TTopic topic;
        // position counts from 1 in the message, so a missing attribute on the second topic names
        // "MQTT_Topic 2".
        if (!readItem(element, BrokerUsers::topicRecord(), QStringLiteral("%1, MQTT_Topic %2").arg(where).arg(++position),
                      &isTrueAsWritten, topic, error))
            return false;
        list.push_back(topic);
    }
    return true;
}

}  // namespace

const ItemRecord<TUser>& BrokerUsers::userRecord()
{
    // The user's name and password change only through the user buttons. The tables of this
    // window show no header hints.
    static const ItemRecord<TUser> record{1424, {
        {{.title = 1425, .kind = ColumnKind::CheckBox, .width = 60, .attribute = "Enable"}, &TUser::fEnable},
        {{.title = 1426, .width = 200, .readOnly = true, .attribute = "UserName"}, &TUser::fUserName},
        {{.title = 1427, .width = 200, .readOnly = true, .attribute = "Password"}, &TUser::fPassword},
        {{.title = 1428, .width = 470, .attribute = "Mnemonic"}, &TUser::fMnemonic},
    }};
    return record;
}

const ItemRecord<TTopic>& BrokerUsers::topicRecord()
{
    static const ItemRecord<TTopic> record{1433, {
        {{.title = 1434, .kind = ColumnKind::CheckBox, .width = 50, .attribute = "Enable", .flatTitle = 2880},
         &TTopic::fEnable},
        {{.title = 1435, .width = 400, .attribute = "Topic"}, &TTopic::fTopic},
        {{.title = 1436, .kind = ColumnKind::FixedList, .reading = CellReading::IgnoringCase, .width = 100,
          .choices = {"Read", "Write", "ReadWrite", "Deny"}, .attribute = "AccessType"},
         &TTopic::fAccessType},
        {{.title = 1437, .width = 470, .attribute = "Mnemonic", .flatTitle = 2881}, &TTopic::fMnemonic},
    }};
    return record;
}

void BrokerUsers::reset()
{
    // The list becomes just the default anonymous user: enabled, with empty texts and no topics.
    UserList.assign(1, TUser{});
}

int BrokerUsers::addUser(const QString& name, const QString& password)
{
    const QString user = name.trimmed();
    const QString secret = password.trimmed();
    if (user.isEmpty() || secret.isEmpty())
        return 1443;
    if (nameTaken(UserList, user, -1))
        return 1442;
    UserList.push_back({true, user, secret, {}, {}});
    return 0;
}

int BrokerUsers::modifyUser(int index, const QString& name, const QString& password)
{
    // Index 0 (the anonymous user) and any index outside the list, such as -1 when no row is
    // selected, are refused with the same entry.
    if (index < 1 || !validUser(index))
        return 1446;
    const QString user = name.trimmed();
    const QString secret = password.trimmed();
    if (user.isEmpty() || secret.isEmpty())
        return 1445;
    if (nameTaken(UserList, user, index))
        return 1444;
    UserList[static_cast<size_t>(index)].fUserName = user;
    UserList[static_cast<size_t>(index)].fPassword = secret;
    return 0;
}

int BrokerUsers::deleteUser(int index)
{
    if (index == 0)
        return 1447;
    if (!validUser(index))
        return 1448;
    // Later users move down one place, so their indexes and table rows shift by one.
    UserList.erase(UserList.begin() + index);
    return 0;
}

void BrokerUsers::showUsers(RuleTable& table, const Catalogue& catalogue) const
{
    table.setRowCount(ownerCount());
    QStringList anonymous = userRecord().cells(TUser{});
    // The cell list counts from 0 while columns count from 1; the anonymous row shows the
    // catalogue text instead of its empty mnemonic.
    anonymous[BuMnemonic - 1] = catalogue.text(1454);
    table.setRowTexts(1, anonymous);
    // Row 1 is the anonymous user, so with three users rows 2 and 3 show items 1 and 2.
    for (int row = 2; row <= ownerCount(); ++row)
        table.setRowTexts(row, userRecord().cells(UserList[static_cast<size_t>(row - 1)]));
}

void BrokerUsers::storeUsers(const RuleTable& table)
{
    // Row 1 is skipped, so the anonymous user keeps its fixed attributes, and the loop stops at
    // whichever ends first, the table or the list. Name and password are not taken here.
    for (int row = 2; row <= table.rowCount() && validUser(row - 1); ++row) {
        TUser& user = UserList[static_cast<size_t>(row - 1)];
        user.fEnable = table.isChecked(row, BuEnable);
        user.fMnemonic = table.cell(row, BuMnemonic);
    }
}

void BrokerUsers::showTopics(int index, RuleTable& topics) const
{
    showTopicList(validUser(index) ? UserList[static_cast<size_t>(index)].TopicList : std::vector<TTopic>{},
                  topicRecord(), topics);
}

void BrokerUsers::storeTopics(int index, const RuleTable& topics)
{
    if (validUser(index))
        UserList[static_cast<size_t>(index)].TopicList = topicListOf(topics, topicRecord(), BtTopic);
}

TableFault BrokerUsers::firstFault() const
{
    // Users are scanned in list order, starting with the anonymous user, and the first fault found
    // is returned; later faults stay unreported until it is corrected.
    for (size_t u = 0; u < UserList.size(); ++u) {
        const TUser& user = UserList[u];
        if (!user.fEnable)
            continue;
        for (size_t i = 0; i < user.TopicList.size(); ++i) {
            const TTopic& topic = user.TopicList[i];
            if (!topic.fEnable)
                continue;
            const auto fault = [&](int column, int entry) {
                // row is the topic's 1-based position in its user's list and owner is the user's
                // index; for the third topic of UserList[2], row is 3 and owner is 2.
                return TableFault{.row = static_cast<int>(i) + 1, .column = column, .table = TopicsTable,
                                  .owner = static_cast<int>(u), .entry = entry, .values = {user.fUserName},
                                  .rowValue = 1};
            };
            // The topic template is checked before the access type, so a topic failing both
            // reports its Topic column.
            if (errorInTopicTemplate(topic.fTopic))
                return fault(BtTopic, 1449);
            if (topic.fAccessType.trimmed().isEmpty())
                return fault(BtAccessType, 1450);
        }
    }
    return {};
}

QString readBrokerUsers(const pugi::xml_document& document, BrokerUsers& users)
{
    users.reset();
    const pugi::xml_node list = document.child("MQTT_Users_Topics").child("MQTT_Users");
    QString error;
    int position = 0;
    for (const pugi::xml_node& element : list.children()) {
        // Comments and text between users do not advance position.
        if (element.type() != pugi::node_element)
            continue;
        const QString where = QStringLiteral("MQTT_User %1").arg(++position);
        if (position == 1) {
            // The anonymous user: its own attributes are not read.
            if (!readTopics(element, where, users.UserList[0].TopicList, error))
                return error;
            continue;
        }
        TUser user;
        // A missing user attribute stops reading before the user is added, so the list keeps only
        // the users completed before it.
        if (!readItem(element, BrokerUsers::userRecord(), where, &isTrueAsWritten, user, error))
            return error;
        const bool complete = readTopics(element, where, user.TopicList, error);
        users.UserList.push_back(user);  // the topics read before a broken one are kept
        if (!complete)
            return error;
    }
    return {};
}

void writeBrokerUsers(const BrokerUsers& users, pugi::xml_document& document)
{
    document.reset();
    pugi::xml_node root = document.append_child("MQTT_Users_Topics");
    appendVersionComment(document);
    pugi::xml_node list = root.append_child("MQTT_Users");
    // Item 0's attributes are always written from this default, whatever UserList[0] holds; its
    // topics still come from UserList[0].
    static const TUser anonymous;  // written enabled, with empty texts
    for (size_t i = 0; i < users.UserList.size(); ++i) {
        const TUser& user = i == 0 ? anonymous : users.UserList[i];
        pugi::xml_node element = list.append_child("MQTT_User");
        writeItem(element, BrokerUsers::userRecord(), user);
        pugi::xml_node topics = element.append_child("MQTT_Topics");
        for (const TTopic& topic : users.UserList[i].TopicList)
            writeItem(topics.append_child("MQTT_Topic"), BrokerUsers::topicRecord(), topic);
    }
}

QString validateBrokerUsersFile(const QString& path, int, const Catalogue& catalogue)
{
    ProjectXmlFile file;
    BrokerUsers users;
    // A file that cannot be read yields the file's problem message; otherwise the data checks run
    // on what was read.
    if (!file.read(path, [&users](const pugi::xml_document& document) { return readBrokerUsers(document, users); }))
        return file.problemMessage(catalogue);
    return users.checkData(catalogue);
}

}  // namespace lumicor
