#pragma once

#include "core/common/MessageBoxes.h"
#include "core/profinet/catalogue/CatalogTree.h"
#include "core/texts/Catalogue.h"

#include <QString>

namespace lumicor::profinet {

enum class AddDeviceResult { NotAdded, Added, Replaced };

// "Add Device" once the file dialog has closed (an empty chosenPath: the user cancelled). The
// chosen file must decode; it is copied into the catalogue folder (asking before it replaces a
// file there), decoded from there and filed, replacing the entry of a file of that name already
// filed in its product family. A file that does not decode or cannot be copied is reported with
// entry 2208 and the reason. The window shows the catalogue again unless the result is NotAdded.
AddDeviceResult addDeviceToCatalog(TCat_Root& Cat_Root, const QString& catalogFolder, const QString& chosenPath,
                                   MessageBoxes& boxes, const Catalogue& texts);

}  // namespace lumicor::profinet
