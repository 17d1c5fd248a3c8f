#pragma once

#include <QString>

namespace lumicor {

// The locale of a language file named after its language in that language ("Italiano" -> "it",
// "Deutsch" -> "de"), ignoring letter case; empty for a name not known. A language file may
// name its locale itself in entry Catalogue::LocaleEntry, which wins over this table.
QString knownLocale(const QString& languageName);

}  // namespace lumicor
