/*
 * Computes which connection controls of the options window are enabled, and copies the window's
 * choices into the application settings when OK is pressed; other settings are left unchanged.
 */
#include "core/update/SoftOptions.h"

namespace lumicor {

ConnectionControls connectionControls(bool internetChecked, bool updateChecked)
{
    ConnectionControls controls;
    controls.updateEnabled = internetChecked;
    // With internet unchecked both stay false, whatever the update box holds.
    controls.checkButtonEnabled = controls.updateEnabled && updateChecked;
    return controls;
}

void applySoftOptions(const SoftOptionsChoice& choice, AppSettings& settings)
{
    settings.languageName = choice.languageInUse;
    settings.enableInternet = choice.internet;
    settings.enableUpdate = choice.update;
    settings.enableJumpFieldTables = choice.jumpField;
    settings.doubleClickAutoSize = choice.doubleClickAutoSize;
}

}  // namespace lumicor
