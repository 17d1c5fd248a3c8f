#pragma once

#include "core/profinet/network/NetworkFile.h"
#include "core/texts/Catalogue.h"

#include <QString>

namespace lumicor::profinet {

// What the network window tells when it opens and could not load everything: entry 2040 and
// the problems, one a line. Empty when the load lost nothing.
QString unloadedDevicesMessage(const NetworkLoad& load, const Catalogue& catalogue);
// The question asked before the network window's save would leave out what its show could not
// load: the message above and entry 2041. Empty when the load lost nothing.
QString droppedDevicesQuestion(const NetworkLoad& load, const Catalogue& catalogue);
// The error shown when the save failed (the window stays open): the file name and the reason.
QString networkSaveFailedMessage(const QString& error, const Catalogue& catalogue);

}  // namespace lumicor::profinet
