#pragma once

#include "core/profinet/network/NetworkFile.h"
#include "core/texts/Catalogue.h"

#include <QStringList>

namespace lumicor::profinet {

// What the project check reports about the devices of a network, one line each, per device:
// a name of station used twice or against the naming rules, an IP address used twice (what the
// network window warns about), and parameters whose stored value is empty or not allowed,
// named with their slot and subslot.
QStringList networkFaults(const ProfinetNetwork& devices, const Catalogue& catalogue);

}  // namespace lumicor::profinet
