#pragma once

#include "core/profinet/gsdml/Gsdml.h"

#include <QString>
#include <memory>
#include <vector>

// What the catalogue keeps of a decoded GSDML file: where it is filed and what its access points
// show, texts resolved. The model itself is not kept: it takes more memory than the file, and a
// device taken into the network is decoded again from its copy in the project.
namespace lumicor::profinet {

struct CatalogAccessPoint {
    QString id;
    QString nameId;          // text ID of the name
    QString name;            // the name resolved through the file's texts
    QString categoryRef;     // text ID, as written
    QString subCategoryRef;  // text ID, as written
    QString category;        // resolved
    QString subCategory;     // resolved
    QString info;            // the info text, resolved
    QString orderNumber;
    QString hardwareRelease;
    QString softwareRelease;
};

struct CatalogFile {
    QString fileName;  // FGSDML_FileName of the model
    QString path;      // FGSDML_Path of the model: the folder with a trailing separator
    QString mainFamily;
    QString vendor;
    QString productFamily;
    std::vector<CatalogAccessPoint> accessPoints;
};

// Shared, so that a selection taken from the catalogue stays valid when "Add Device" replaces
// the filed file.
using SharedCatalogFile = std::shared_ptr<const CatalogFile>;

SharedCatalogFile catalogFileOf(const gsdml::TGSDML& GSDML);

// The access point whose ID, name text ID or name is key (in that order of preference); the
// first one when key is empty. Null when none matches.
const CatalogAccessPoint* findAccessPoint(const CatalogFile& file, const QString& key);

}  // namespace lumicor::profinet
