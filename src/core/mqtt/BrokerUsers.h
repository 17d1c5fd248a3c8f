#pragma once

#include "core/mqtt/TopicDetail.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace lumicor {

// One topic permission of a broker user.
struct TTopic {
    bool fEnable = true;
    QString fTopic;
    QString fAccessType = QStringLiteral("Read");
    QString fMnemonic;
};

struct TUser {
    bool fEnable = true;
    QString fUserName;
    QString fPassword;
    QString fMnemonic;
    std::vector<TTopic> TopicList;
};

// The columns of the users table and of the topics table.
enum BrokerUserColumn { BuEnable = 1, BuUserName, BuPassword, BuMnemonic };
enum BrokerTopicColumn { BtEnable = 1, BtTopic, BtAccessType, BtMnemonic };

// The broker's users (MQTTBroker.xml). Item 0 of UserList is always the anonymous user: enabled,
// empty name, password and description; only its topics are edited. User operations take the
// index in UserList (users-table row - 1; -1 when no row is selected) and return the catalogue
// entry of their refusal, or 0.
class BrokerUsers : public TopicOwners {
public:
    static constexpr int TopicRows = 511;  // the topics table has 512 rows with its title row
    // The users table (one row per user, the anonymous user first) and the topics table, with the
    // MQTT_User and MQTT_Topic attributes of their cells.
    static const ItemRecord<TUser>& userRecord();
    static const ItemRecord<TTopic>& topicRecord();

    BrokerUsers() { reset(); }

    // Delete_UserLisrt then Insert_AnonymousUser.
    void reset();
    int addUser(const QString& name, const QString& password);
    int modifyUser(int index, const QString& name, const QString& password);
    int deleteUser(int index);
    bool validUser(int index) const { return index >= 0 && index < static_cast<int>(UserList.size()); }

    // ShowUsersTable: one row per user; the anonymous user's row names it "Anonymous Access".
    void showUsers(RuleTable& table, const Catalogue& catalogue) const;
    // SaveUsers: each named user takes its row's Enable and Mnemonic.
    void storeUsers(const RuleTable& table);

    int ownerCount() const override { return static_cast<int>(UserList.size()); }
    // ShowUserTopicsTable: the user's topics in rows 1..n, every other row "Y" and empty.
    void showTopics(int index, RuleTable& topics) const override;
    // SaveTopicsforUser: the user's list becomes the rows whose Topic cell is not empty.
    void storeTopics(int index, const RuleTable& topics) override;

    // Check_data: the first fault of the enabled users' enabled topics, on the topics table
    // (owner: the user; row: the topic's position in its list); none when they pass.
    TableFault firstFault() const;
    QString checkData(const Catalogue& catalogue) const { return firstFault().message(catalogue); }

    std::vector<TUser> UserList;
};

// Load_Configuration into users (reset first). Returns the reader's error when an element lacks
// one of its attributes; what was read before it is kept.
QString readBrokerUsers(const pugi::xml_document& document, BrokerUsers& users);
void writeBrokerUsers(const BrokerUsers& users, pugi::xml_document& document);

// The OK validation of a saved MQTTBroker.xml, as the window would show it; empty when it passes.
QString validateBrokerUsersFile(const QString& path, int productVariant, const Catalogue& catalogue);

}  // namespace lumicor
