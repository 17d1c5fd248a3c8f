#pragma once

#include "core/settings/ParGenModel.h"
#include "core/texts/Catalogue.h"

#include <QString>

namespace lumicor {

// The settings window's OK validation: checks the variant's groups in a fixed order and
// returns the message of the first rule that fails, built from the catalogue exactly as the
// error box shows it, or an empty text when every rule passes.
QString Controllo_Dati(const ParGenModel& model, const Catalogue& catalogue);

// A setting read as a decimal integer; a text that is not one (empty, letters, inner blanks,
// a sign alone) counts as -1, below every allowed range.
int settingNumber(const QString& text);

}  // namespace lumicor
