#pragma once

#include "core/app/AppState.h"
#include "core/common/MessageBoxes.h"
#include "core/texts/Catalogue.h"

#include <QDateTime>
#include <QString>

namespace lumicor {

// The name the EDE file is written to: the chosen name, with ".csv" appended unless it already
// ends in ".csv" in any letter case.
QString edeFileNameFor(const QString& chosenName);

// BACnet_EDE_File once the save dialog has closed (an empty name: the user cancelled). An
// existing file is replaced only when the user answers Yes to entry 1303. Export failures are
// shown. True when the file was written.
bool runBacnetEdeStep(const AppState& state, const QString& chosenName, const QDateTime& now, MessageBoxes& boxes,
                      const Catalogue& catalogue);

}  // namespace lumicor
