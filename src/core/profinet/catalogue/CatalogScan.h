#pragma once

#include <QString>
#include <QStringList>

namespace lumicor::profinet {

// True for names matching "GSDML*.xml", letter case ignored.
bool isCatalogFileName(const QString& fileName);

// The GSDML files the catalogue takes from folder, sorted by name with letter case ignored (so
// the catalogue is filed in the same order on every platform). Taken are regular files, also
// hidden ones; skipped are folders, links and other special files and read-only files (on
// Windows also temporary, compressed, encrypted and offline ones). Empty when the folder does
// not exist.
QStringList scanCatalogFolder(const QString& folder);

}  // namespace lumicor::profinet
