#pragma once

#include "core/app/AppSettingsFile.h"

namespace lumicor {

// Which connection controls of the options window are enabled (Update_CheckBox).
struct ConnectionControls {
    bool updateEnabled = false;       // CB_Update: only while internet use is checked
    bool checkButtonEnabled = false;  // Btn_Check_Update: only while CB_Update is enabled and checked
};
ConnectionControls connectionControls(bool internetChecked, bool updateChecked);

// What the options window's check boxes and language choice hold when OK is pressed.
struct SoftOptionsChoice {
    QString languageInUse;
    bool internet = false;
    bool update = false;  // kept as checked even while its box is disabled
    bool jumpField = false;
    bool doubleClickAutoSize = false;
};

// OK of the options window: the choice becomes the application's settings.
void applySoftOptions(const SoftOptionsChoice& choice, AppSettings& settings);

}  // namespace lumicor
