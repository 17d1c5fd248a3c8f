#pragma once

#include "core/mqtt/BrokerUsers.h"
#include "core/mqtt/TopicListsCsv.h"

namespace lumicor {

// The broker users as one flat CSV file (TopicListsCsv): one line per topic, the user's columns
// (Enable, User, Password, Mnemonic) first. Lines with an empty User are the anonymous user's
// topics; the lines of one user name make one user.

// How the window and lumicor-cli read, write and exchange MQTTBroker.xml.
const TopicListsFile<BrokerUsers>& brokerUsersFile();

}  // namespace lumicor
