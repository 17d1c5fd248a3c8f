#pragma once

#include "core/profinet/catalogue/CatalogTree.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor::profinet {

// True for names matching "GSDML*.xml", letter case ignored.
bool isCatalogFileName(const QString& fileName);

// What the scan of the catalogue folder found.
struct CatalogScan {
    // The GSDML files to decode, sorted by name with letter case ignored (so the catalogue is
    // filed in the same order on every platform).
    QStringList fileNames;
    // The GSDML files not taken, with the reason: a name that is not valid UTF-8 (shown with its
    // undecodable bytes escaped as \xHH), a file that cannot be read, a read-only file, a folder,
    // link or other special file.
    std::vector<CatalogProblem> problems;
    // Why the folder itself cannot be read; empty otherwise (also when it does not exist).
    QString folderError;
};

// Taken are regular files, also hidden ones; read-only files (on Windows also temporary,
// compressed, encrypted and offline ones) are not. A missing folder, or none set, gives nothing.
CatalogScan scanCatalogFolder(const QString& folder);

// A file name as bytes, for showing: valid UTF-8 as it is, every other byte and control
// characters as \xHH.
QString escapedFileName(const QByteArray& name);

}  // namespace lumicor::profinet
