#include "core/mqtt/BrokerUsers.h"

#include "core/common/Helpers.h"
#include "core/mqtt/MqttXml.h"
#include "core/mqtt/TopicTemplate.h"
#include "core/tables/ProjectXmlFile.h"
#include "core/tables/RowFault.h"

namespace lumicor {
namespace {

bool nameTaken(const std::vector<TUser>& users, const QString& name, int skipIndex)
{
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
        const QString here = QStringLiteral("%1, MQTT_Topic %2").arg(where).arg(++position);
        TTopic topic;
        QString enable;
        if (!requiredAttribute(element, "Enable", here, enable, error)
            || !requiredAttribute(element, "Topic", here, topic.fTopic, error)
            || !requiredAttribute(element, "AccessType", here, topic.fAccessType, error)
            || !requiredAttribute(element, "Mnemonic", here, topic.fMnemonic, error))
            return false;
        topic.fEnable = isTrueText(enable);
        list.push_back(topic);
    }
    return true;
}

}  // namespace

void BrokerUsers::reset()
{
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
    UserList.erase(UserList.begin() + index);
    return 0;
}

void BrokerUsers::showTopics(int index, RuleTable& topics) const
{
    const std::vector<TTopic> none;
    const std::vector<TTopic>& list = validUser(index) ? UserList[static_cast<size_t>(index)].TopicList : none;
    for (int row = 1; row <= topics.rowCount(); ++row) {
        if (row <= static_cast<int>(list.size())) {
            const TTopic& topic = list[static_cast<size_t>(row - 1)];
            topics.setRowTexts(row, {topic.fEnable ? QStringLiteral("Y") : QStringLiteral("N"), topic.fTopic,
                                     topic.fAccessType, topic.fMnemonic});
        } else {
            topics.setRowTexts(row, {QStringLiteral("Y")});
        }
    }
}

void BrokerUsers::storeTopics(int index, const RuleTable& topics)
{
    if (!validUser(index))
        return;
    std::vector<TTopic>& list = UserList[static_cast<size_t>(index)].TopicList;
    list.clear();
    for (int row = 1; row <= topics.rowCount(); ++row) {
        if (topics.cell(row, BtTopic).isEmpty())
            continue;
        list.push_back({topics.isChecked(row, BtEnable), topics.cell(row, BtTopic), topics.cell(row, BtAccessType),
                        topics.cell(row, BtMnemonic)});
    }
}

QString BrokerUsers::checkData(const Catalogue& catalogue, const TopicRowOf& rowOf) const
{
    for (size_t u = 0; u < UserList.size(); ++u) {
        const TUser& user = UserList[u];
        if (!user.fEnable)
            continue;
        for (size_t i = 0; i < user.TopicList.size(); ++i) {
            const TTopic& topic = user.TopicList[i];
            if (!topic.fEnable)
                continue;
            const int position = static_cast<int>(i) + 1;
            const int row = rowOf ? rowOf(static_cast<int>(u), position) : position;
            const QStringList fields{user.fUserName, QString::number(row)};
            if (errorInTopicTemplate(topic.fTopic))
                return formatFields(catalogue.text(1449), fields);
            if (topic.fAccessType.trimmed().isEmpty())
                return formatFields(catalogue.text(1450), fields);
        }
    }
    return {};
}

std::vector<TableColumn> brokerTopicColumns()
{
    std::vector<TableColumn> columns(4);
    columns[0].kind = ColumnKind::CheckBox;
    columns[0].width = 50;
    columns[1].width = 400;
    columns[2].kind = ColumnKind::FixedList;
    columns[2].choices = {QStringLiteral("Read"), QStringLiteral("Write"), QStringLiteral("ReadWrite"),
                          QStringLiteral("Deny")};
    columns[2].width = 100;
    columns[3].width = 470;
    return columns;
}

QString readBrokerUsers(const pugi::xml_document& document, BrokerUsers& users)
{
    users.reset();
    const pugi::xml_node list = document.child("MQTT_Users_Topics").child("MQTT_Users");
    QString error;
    int position = 0;
    for (const pugi::xml_node& element : list.children()) {
        if (element.type() != pugi::node_element)
            continue;
        const QString where = QStringLiteral("MQTT_User %1").arg(++position);
        if (position == 1) {
            if (!readTopics(element, where, users.UserList[0].TopicList, error))
                return error;
            continue;
        }
        TUser user;
        QString enable;
        if (!requiredAttribute(element, "Enable", where, enable, error)
            || !requiredAttribute(element, "UserName", where, user.fUserName, error)
            || !requiredAttribute(element, "Password", where, user.fPassword, error)
            || !requiredAttribute(element, "Mnemonic", where, user.fMnemonic, error))
            return error;
        user.fEnable = enable.toUpper() == QLatin1String("TRUE");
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
    for (size_t i = 0; i < users.UserList.size(); ++i) {
        const TUser& user = users.UserList[i];
        const bool anonymous = i == 0;
        pugi::xml_node element = list.append_child("MQTT_User");
        setAttribute(element, "Enable", trueFalse(anonymous || user.fEnable));
        setAttribute(element, "UserName", anonymous ? QString() : user.fUserName);
        setAttribute(element, "Password", anonymous ? QString() : user.fPassword);
        setAttribute(element, "Mnemonic", anonymous ? QString() : user.fMnemonic);
        pugi::xml_node topics = element.append_child("MQTT_Topics");
        for (const TTopic& topic : user.TopicList) {
            pugi::xml_node item = topics.append_child("MQTT_Topic");
            setAttribute(item, "Enable", trueFalse(topic.fEnable));
            setAttribute(item, "Topic", topic.fTopic);
            setAttribute(item, "AccessType", topic.fAccessType);
            setAttribute(item, "Mnemonic", topic.fMnemonic);
        }
    }
}

QString validateBrokerUsersFile(const QString& path, int, const Catalogue& catalogue)
{
    ProjectXmlFile file;
    pugi::xml_document document;
    BrokerUsers users;
    if (file.open(path, document)) {
        const QString error = readBrokerUsers(document, users);
        if (!error.isEmpty())
            file.markUnreadable(error);
    }
    if (file.unreadable())
        return file.problemMessage();
    return users.checkData(catalogue);
}

}  // namespace lumicor
