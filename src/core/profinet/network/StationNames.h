#pragma once

#include "core/profinet/network/NetworkFile.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <QStringList>

// Names of station and addresses within one network: the PROFINET naming rules, the names a new
// device is given, and the warnings about names and addresses used twice.
namespace lumicor::profinet {

// The longest name of station the network window takes.
inline constexpr int maxNameOfStation = 31;

// The PROFINET rules: labels separated by ".", each of 1 to 63 lower-case letters, digits and
// "-", not starting or ending with "-".
bool followsNamingRules(const QString& nameOfStation);

// A name for a device added to network: the first of candidates that gives one, made to follow
// the naming rules (lower case, other characters as one "-") within maxNameOfStation characters,
// and made unique with "-2", "-3", ... ("device" when no candidate gives a name).
QString presetNameOfStation(const QStringList& candidates, const ProfinetNetwork& network);

// The warnings about device index's name of station: used by another device (entry 2045),
// against the naming rules (entry 2047). Empty when there is nothing to say.
QStringList nameOfStationWarnings(const ProfinetNetwork& network, int index, const Catalogue& catalogue);
// The warning about device index's IP address used by another device (entry 2046).
QStringList ipAddressWarnings(const ProfinetNetwork& network, int index, const Catalogue& catalogue);

}  // namespace lumicor::profinet
