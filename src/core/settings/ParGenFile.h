#pragma once

#include "core/settings/ParGenModel.h"
#include "core/texts/Catalogue.h"

#include <QString>

namespace lumicor {

// Reads ParGen.xml for the variant: the "New" values when the file does not exist, otherwise
// each element from the file or, when it is absent or the file cannot be read, its "Missing"
// value. A declaration or comments before the root are tolerated.
ParGenModel readParGen(const QString& path, int productVariant);

// Writes the variant's elements in table order under the root Par_Gen, followed by the
// software-version comment, replacing the file. On failure error holds the reason.
bool writeParGen(const ParGenModel& model, const QString& path, QString* error = nullptr);

// The project check of ParGen.xml: loads it as the settings window does and returns the
// message its OK button would show, or an empty text when it passes.
QString validateParGenFile(const QString& path, int productVariant, const Catalogue& catalogue);

}  // namespace lumicor
