#pragma once

#include "core/mqtt/TopicDetail.h"
#include "core/tables/RuleTable.h"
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

// The broker's users (MQTTBroker.xml). Item 0 of UserList is always the anonymous user: enabled,
// empty name, password and description; only its topics are edited. User operations take the
// index in UserList (users-table row - 1; -1 when no row is selected) and return the catalogue
// entry of their refusal, or 0.
class BrokerUsers : public TopicOwners {
public:
    static constexpr int TopicRows = 511;  // the topics table has 512 rows with its title row
    // Catalogue entries of the column titles of the users and the topics table, "N" first.
    inline static const std::vector<int> UserTitles = {1424, 1425, 1426, 1427, 1428};
    inline static const std::vector<int> TopicTitles = {1433, 1434, 1435, 1436, 1437};

    BrokerUsers() { reset(); }

    // Delete_UserLisrt then Insert_AnonymousUser.
    void reset();
    int addUser(const QString& name, const QString& password);
    int modifyUser(int index, const QString& name, const QString& password);
    int deleteUser(int index);
    bool validUser(int index) const { return index >= 0 && index < static_cast<int>(UserList.size()); }

    int ownerCount() const override { return static_cast<int>(UserList.size()); }
    // ShowUserTopicsTable: the user's topics in rows 1..n, every other row "Y" and empty.
    void showTopics(int index, RuleTable& topics) const override;
    // SaveTopicsforUser: the user's list becomes the rows whose Topic cell is not empty.
    void storeTopics(int index, const RuleTable& topics) override;

    // Check_data: the first fault of the enabled users' enabled topics, empty when none. The
    // row number in the message is the one rowOf gives (the list position when empty).
    QString checkData(const Catalogue& catalogue, const TopicRowOf& rowOf = {}) const;

    std::vector<TUser> UserList;
};

// The columns of the topics table: Enable, Topic, Access Type, Mnemonic.
enum BrokerTopicColumn { BtEnable = 1, BtTopic, BtAccessType, BtMnemonic };
std::vector<TableColumn> brokerTopicColumns();

// Load_Configuration into users (reset first). Returns the reader's error when an element lacks
// one of its attributes; what was read before it is kept.
QString readBrokerUsers(const pugi::xml_document& document, BrokerUsers& users);
void writeBrokerUsers(const BrokerUsers& users, pugi::xml_document& document);

// The OK validation of a saved MQTTBroker.xml, as the window would show it; empty when it passes.
QString validateBrokerUsersFile(const QString& path, int productVariant, const Catalogue& catalogue);

}  // namespace lumicor
