#pragma once

#include "core/common/FileSystem.h"

#include <QString>

namespace lumicor {

// Makes sure folder is a real folder, creating it (one level) when it is missing. Outputs go
// only into such a folder: a link there would send them elsewhere. Returns why the folder
// cannot be used (it is a file, a link, or cannot be created), or an empty text.
QString prepareOutputFolder(const QString& folder);

// What is at a path, links not followed; Missing also when it cannot be looked at.
files::EntryKind pathKind(const QString& path);

}  // namespace lumicor
