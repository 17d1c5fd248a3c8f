#pragma once

#include "core/common/MessageBoxes.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <optional>

namespace lumicor {

// The project's Certificates folder, where the PEM files named in ParGen.xml are kept.
QString certificatesFolder(const QString& projectFolder);

// Creates the Certificates folder (with any missing level); false when it cannot be created.
bool ensureCertificatesFolder(const QString& projectFolder);

// Takes the file the user chose for a certificate row: copies it into the Certificates folder
// unless it already lies there, asking before it replaces a file of the same name. Returns the
// name to put into the row, or nothing when the field must stay as it is (the file vanished,
// the user declined, or the copy failed, which is reported with an error box).
std::optional<QString> importCertificate(const QString& projectFolder, const QString& chosenPath,
                                         MessageBoxes& boxes, const Catalogue& catalogue);

}  // namespace lumicor
