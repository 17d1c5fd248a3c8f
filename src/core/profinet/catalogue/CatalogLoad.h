#pragma once

#include "core/profinet/catalogue/CatalogTree.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <vector>

// Reading the catalogue folder: the files are decoded in parallel, then filed one by one in scan
// order, so the catalogue is the same whatever the timing of the decodes.
namespace lumicor::profinet {

// One file's decode: what the catalogue keeps of it, or the reason it did not decode.
struct DecodedCatalogFile {
    QString fileName;
    SharedCatalogFile file;  // null when the file did not decode
    QString reason;
};

// Decodes folder/fileNames[i] into element i, on every core. When cancel becomes true the files
// not yet started are left undecoded (without file or reason).
std::vector<DecodedCatalogFile> decodeCatalogFiles(const QString& folder, const QStringList& fileNames,
                                                   const std::atomic<bool>* cancel = nullptr);

// Files the decoded files in order; the files that did not decode go to the problem list.
void fileDecodedFiles(TCat_Root& Cat_Root, std::vector<DecodedCatalogFile> decoded);

// Scan, parallel decode and filing, all before returning.
void loadCatalogFolder(TCat_Root& Cat_Root, const QString& folder);

}  // namespace lumicor::profinet
