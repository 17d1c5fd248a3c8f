#pragma once

#include "core/profinet/catalogue/CatalogScan.h"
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

// Files the decoded files in order; the files the scan did not take and those that did not
// decode go to the problem list, in name order, and the scan's folder error to the catalogue.
void fileDecodedFiles(TCat_Root& Cat_Root, const CatalogScan& scan, std::vector<DecodedCatalogFile> decoded);

// Scan, parallel decode and filing, all before returning.
void loadCatalogFolder(TCat_Root& Cat_Root, const QString& folder);

}  // namespace lumicor::profinet
