#include "core/mqtt/BrokerUsersCsv.h"

namespace lumicor {
namespace {

// The rules of the window's user buttons: a named user needs a name and a password; the
// anonymous user (an empty name) has no password.
TableFault userOf(const RuleTable& lines, int row, const std::vector<OwnerLines>& users, size_t& user)
{
    const QString name = lines.cell(row, BuUserName);
    const QString password = lines.cell(row, BuPassword);
    if (name.isEmpty()) {
        user = 0;
        return password.trimmed().isEmpty() ? TableFault{} : TableFault{.row = row, .column = BuUserName, .entry = 1443};
    }
    user = 1;
    while (user < users.size() && lines.cell(users[user].firstLine, BuUserName) != name)
        ++user;
    if (user == users.size() && (name.trimmed().isEmpty() || password.trimmed().isEmpty()))
        return {.row = row, .column = name.trimmed().isEmpty() ? BuUserName : BuPassword, .entry = 1443};
    return {};
}

const FlatTopicLists& userLists()
{
    static const FlatTopicLists lists{
        BrokerUsers::userRecord(),
        BrokerUsers::topicRecord(),
        BtTopic,
        BrokerUsers::TopicRows,
        1458,  // more topics than the table's rows
        1457,  // the user's cells differ
        // Without its User or Topic column a file would make every user anonymous or drop every topic.
        {BuUserName, BrokerUsers::userRecord().columnCount() + BtTopic},
        BrokerUsers::userRecord().cells(TUser{}),
        {{BrokerUsers::userRecord().cells(TUser{}), {}, 0, {}}},
        &userOf};
    return lists;
}

BrokerUsers usersOf(const std::vector<OwnerLines>& lines)
{
    BrokerUsers users;
    users.UserList = ownersOf(lines, BrokerUsers::userRecord(), BrokerUsers::topicRecord(), &TUser::TopicList);
    return users;
}


std::vector<QStringList> exportBrokerUsersRecords(const BrokerUsers& users, const Catalogue& catalogue)
{
    return exportFlatTopicLists(
        userLists(), ownerLines(users.UserList, BrokerUsers::userRecord(), BrokerUsers::topicRecord(), &TUser::TopicList),
        catalogue);
}

TopicListsImport<BrokerUsers> importBrokerUsersSheet(const SheetText& sheet, const Catalogue& catalogue)
{
    const FlatTopicListsImport imported = importFlatTopicLists(
        sheet, userLists(), [](const std::vector<OwnerLines>& lines) { return usersOf(lines).firstFault(); }, catalogue);
    return {imported.csv, imported.csv.fault.failed() ? BrokerUsers() : usersOf(imported.owners)};
}

}  // namespace

const TopicListsFile<BrokerUsers>& brokerUsersFile()
{
    static const TopicListsFile<BrokerUsers> kind{&readBrokerUsers, &writeBrokerUsers, &exportBrokerUsersRecords, &importBrokerUsersSheet};
    return kind;
}

}  // namespace lumicor
