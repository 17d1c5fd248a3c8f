#pragma once

#include "core/mqtt/BrokerUsers.h"
#include "core/mqtt/TopicListsCsv.h"

namespace lumicor {

// The broker users as one flat CSV file (TopicListsCsv): one line per topic, the user's columns
// (Enable, User, Password, Mnemonic) first. Lines with an empty User are the anonymous user's
// topics; the lines of one user name make one user.

QByteArray exportBrokerUsersCsv(const BrokerUsers& users, const Catalogue& catalogue);

// The topics table of one user (index in UserList) exchanges as the other rule tables do; the
// rules run the window's OK checks with the candidate as the user's topics. They refer to the
// users, which must outlive them.
CsvTableRules brokerTopicsCsvRules(const BrokerUsers& users, int index);

using BrokerUsersCsvImport = TopicListsImport<BrokerUsers>;
// Reads the file and runs the window's user rules and OK checks on the result.
BrokerUsersCsvImport importBrokerUsersCsv(const QByteArray& bytes, const Catalogue& catalogue);

// The project's MQTTBroker.xml, loaded as the window loads it; an import replaces every user
// and saves the file only when the whole CSV file passes.
CsvExchange exportBrokerUsersFile(const QString& projectFolder, const Catalogue& catalogue);
CsvExchange importBrokerUsersFile(const QString& projectFolder, const QByteArray& csv, const Catalogue& catalogue);

}  // namespace lumicor
