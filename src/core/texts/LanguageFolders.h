#pragma once

#include <QString>
#include <QStringList>

namespace lumicor {

// The path of fileName in the first of folders that holds such a file; empty when none does.
// Language files and flags are looked up this way, so the user's folder, listed first, wins
// over the files shipped with the program.
QString firstFileIn(const QStringList& folders, const QString& fileName);

}  // namespace lumicor
