#pragma once

#include "core/mqtt/BrokerUsers.h"
#include "core/tables/TableCsv.h"

namespace lumicor {

// The broker users as one flat CSV file: one line per topic, the user's columns (Enable, User,
// Password, Mnemonic) first and repeated on each of its lines; a user without topics has one
// line with empty topic columns. Lines with an empty User are the anonymous user's topics.
// On import the lines of one user name make one user (its other cells must agree), in the
// order of their first line.

// The flat table: the users table's columns, then the topics table's, with their titles.
RuleTable brokerUsersFlatTable(const Catalogue& catalogue);

QByteArray exportBrokerUsersCsv(const BrokerUsers& users, const Catalogue& catalogue);

// The topics table of one user (index in UserList) exchanges as the other rule tables do; the
// rules run the window's OK checks with the candidate as the user's topics. They refer to the
// users and the catalogue, which must outlive them.
CsvTableRules brokerTopicsCsvRules(const BrokerUsers& users, int index, const Catalogue& catalogue);

struct BrokerUsersCsvImport {
    CsvImport csv;       // the fault, when there is one, and the notes
    BrokerUsers users;   // the imported users, when there is no fault
};
// Reads the file and runs the window's user rules and OK checks on the result.
BrokerUsersCsvImport importBrokerUsersCsv(const QByteArray& bytes, const Catalogue& catalogue);

// The project's MQTTBroker.xml, loaded as the window loads it; an import replaces every user
// and saves the file only when the whole CSV file passes.
CsvExchange exportBrokerUsersFile(const QString& projectFolder, const Catalogue& catalogue);
CsvExchange importBrokerUsersFile(const QString& projectFolder, const QByteArray& csv, const Catalogue& catalogue,
                                  const CsvImportOptions& options = {});

}  // namespace lumicor
