#include "core/mqtt/BrokerUsersCsv.h"

#include "core/app/ProjectFiles.h"
#include "core/mqtt/MqttCsvFile.h"
#include "core/tables/RowClipboard.h"

namespace lumicor {
namespace {

enum FlatColumn { UserEnable = 1, UserName, UserPassword, UserMnemonic, TopicEnable, TopicText, TopicAccess,
                  TopicMnemonic };
constexpr int UserColumns = 4;

QStringList userCells(const BrokerUsers& users, size_t index)
{
    if (index == 0)  // the anonymous user: enabled, no name, password or description
        return {QStringLiteral("Y"), {}, {}, {}};
    const TUser& user = users.UserList[index];
    return {user.fEnable ? QStringLiteral("Y") : QStringLiteral("N"), user.fUserName, user.fPassword, user.fMnemonic};
}

// Groups the lines into users, applying the rules of the window's user buttons: a named user
// needs a name and a password; the anonymous user has no password.
TableFault groupLines(const RuleTable& lines, BrokerUsers& users, const Catalogue& catalogue)
{
    users.reset();
    std::vector<int> firstRows{0};
    std::vector<RuleTable> topics;
    topics.emplace_back(brokerTopicColumns(), BrokerUsers::TopicRows);
    std::vector<int> topicCounts{0};
    for (int row = 1; row <= lines.rowCount(); ++row) {
        if (!rowIsUsed(lines, row))
            continue;
        const QString name = lines.cell(row, UserName);
        const QString password = lines.cell(row, UserPassword);
        int index = 0;
        if (name.isEmpty()) {
            if (!password.trimmed().isEmpty())
                return {catalogue.text(1443), row, UserName};
        } else {
            const int count = static_cast<int>(users.UserList.size());
            while (index < count && (index == 0 || users.UserList[index].fUserName != name))
                ++index;
            if (index == count) {
                if (name.trimmed().isEmpty() || password.trimmed().isEmpty())
                    return {catalogue.text(1443), row, name.trimmed().isEmpty() ? UserName : UserPassword};
                users.UserList.push_back(
                    {lines.isChecked(row, UserEnable), name, password, lines.cell(row, UserMnemonic), {}});
                firstRows.push_back(row);
                topics.emplace_back(brokerTopicColumns(), BrokerUsers::TopicRows);
                topicCounts.push_back(0);
            } else {
                for (int c = UserEnable; c <= UserMnemonic; ++c) {
                    if (lines.cell(row, c) != lines.cell(firstRows[static_cast<size_t>(index)], c))
                        return {QStringLiteral("the user's Enable, Password and Mnemonic must be the same on each "
                                               "of its lines"), row, c};
                }
            }
        }
        const QStringList topic = lines.rowTexts(row).mid(UserColumns);
        const bool otherTopicCells = !topic.mid(TopicAccess - TopicEnable).join(QString()).trimmed().isEmpty();
        if (topic[TopicText - TopicEnable].isEmpty() && !otherTopicCells)
            continue;
        if (topic[TopicText - TopicEnable].isEmpty())
            return {QStringLiteral("the line has topic cells but no Topic"), row, TopicText};
        int& count = topicCounts[static_cast<size_t>(index)];
        if (count == BrokerUsers::TopicRows)
            return {QStringLiteral("the user has more topics than the %1 rows of the topics table")
                        .arg(BrokerUsers::TopicRows), row, TopicText};
        topics[static_cast<size_t>(index)].setRowTexts(++count, topic);
    }
    for (size_t index = 0; index < users.UserList.size(); ++index)
        users.storeTopics(static_cast<int>(index), topics[index]);
    return {};
}

QString loadUsers(MqttCsvFile& file, const QString& projectFolder, BrokerUsers& users)
{
    return file.load(projectFilesFor(projectFolder).mqttBroker,
                     [&users](const pugi::xml_document& document) { return readBrokerUsers(document, users); });
}

}  // namespace

RuleTable brokerUsersFlatTable(const Catalogue& catalogue)
{
    std::vector<TableColumn> columns(UserColumns);
    columns[UserEnable - 1].kind = ColumnKind::CheckBox;
    for (const TableColumn& column : brokerTopicColumns())
        columns.push_back(column);
    RuleTable table(columns, 0);
    std::vector<int> titles = BrokerUsers::UserTitles;
    titles.insert(titles.end(), BrokerUsers::TopicTitles.begin() + 1, BrokerUsers::TopicTitles.end());
    setColumnTitles(table, titles, catalogue);
    return table;
}

QByteArray exportBrokerUsersCsv(const BrokerUsers& users, const Catalogue& catalogue)
{
    std::vector<QStringList> lines;
    RuleTable topics(brokerTopicColumns(), BrokerUsers::TopicRows);
    for (size_t index = 0; index < users.UserList.size(); ++index) {
        const QStringList user = userCells(users, index);
        const int count = static_cast<int>(users.UserList[index].TopicList.size());
        users.showTopics(static_cast<int>(index), topics);
        for (int row = 1; row <= count; ++row)
            lines.push_back(user + topics.rowTexts(row));
        if (count == 0)
            lines.push_back(user + QStringList(topics.fieldCount()));
    }
    RuleTable flat = brokerUsersFlatTable(catalogue);
    flat.setRowCount(static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        flat.setRowTexts(static_cast<int>(i) + 1, lines[i]);
    return exportTableCsv(flat);
}

CsvTableRules brokerTopicsCsvRules(const BrokerUsers& users, int index, const Catalogue& catalogue)
{
    CsvTableRules rules;
    rules.emptyRow = {QStringLiteral("Y"), {}, {}, {}};
    rules.keyColumn = TopicText - UserColumns;
    rules.capacity = BrokerUsers::TopicRows;
    rules.faultColumns = {{1449, TopicText - UserColumns}, {1450, TopicAccess - UserColumns}};
    rules.check = [&users, &catalogue, index](const RuleTable& candidate) {
        BrokerUsers probe = users;
        probe.storeTopics(index, candidate);
        return TableFault{probe.checkData(catalogue)};
    };
    return rules;
}

BrokerUsersCsvImport importBrokerUsersCsv(const QByteArray& bytes, const Catalogue& catalogue)
{
    const RuleTable flat = brokerUsersFlatTable(catalogue);
    // Without its User or Topic column a file would make every user anonymous or drop every topic.
    CsvTableRules rules;
    rules.emptyRow = {QStringLiteral("Y"), {}, {}, {}, QStringLiteral("Y"), {}, {}, {}};
    rules.requiredColumns = {UserName, TopicText};
    rules.faultColumns = {{1449, TopicText}, {1450, TopicAccess}};
    rules.check = [&catalogue](const RuleTable& candidate) {
        BrokerUsers users;
        const TableFault fault = groupLines(candidate, users, catalogue);
        return fault.message.isEmpty() ? TableFault{users.checkData(catalogue)} : fault;
    };
    BrokerUsersCsvImport result{importTableCsv(bytes, flat, rules, catalogue), {}};
    if (!result.csv.fault.failed()) {
        RuleTable lines = flat;
        lines.setRowCount(static_cast<int>(result.csv.rows.size()));
        replaceRows(lines, result.csv.rows, rules.emptyRow);
        groupLines(lines, result.users, catalogue);
    }
    return result;
}

CsvExchange exportBrokerUsersFile(const QString& projectFolder, const Catalogue& catalogue)
{
    MqttCsvFile file;
    BrokerUsers users;
    const QString problem = loadUsers(file, projectFolder, users);
    return exportedCsv(problem, [&] { return exportBrokerUsersCsv(users, catalogue); });
}

CsvExchange importBrokerUsersFile(const QString& projectFolder, const QByteArray& csv, const Catalogue& catalogue,
                                  const CsvImportOptions& options)
{
    MqttCsvFile file;
    BrokerUsers users;
    const QString problem = loadUsers(file, projectFolder, users);
    const BrokerUsersCsvImport imported =
        problem.isEmpty() ? importBrokerUsersCsv(csv, catalogue) : BrokerUsersCsvImport{};
    return importedCsv(
        problem, imported.csv, [&] { users = imported.users; }, file,
        [&](pugi::xml_document& document) { writeBrokerUsers(users, document); }, options);
}

}  // namespace lumicor
