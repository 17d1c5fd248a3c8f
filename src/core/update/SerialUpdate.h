#pragma once

#include "core/update/UpdateCodes.h"

#include <QString>

namespace lumicor {

// Update_Options: s_opt followed by the four three-character steps of the serial updater
// (write firmware, read back firmware, write parameters, read back parameters), "NO " for a
// step that is not done.
QString Update_Options(const QString& s_opt, int optionIndex, bool readBack);

// The parameter text of the serial updater: the port device, the steps, the firmware image
// and the project's bin folder.
QString serialUpdaterParameter(const QString& comPort, int optionIndex, bool readBack, const QString& masterFolder,
                               const QString& projectFolder);

}  // namespace lumicor
