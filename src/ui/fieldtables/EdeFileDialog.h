#pragma once

#include "core/fieldtables/BacnetEdeStep.h"

#include <QString>
#include <QWidget>

namespace lumicor {

// The save dialog of the "BACnet EDE File" step, opened in the project folder with one CSV file
// type per layout, the given one selected. Returns the chosen name (empty when the user
// cancels) and the layout of the chosen type. It asks nothing about an existing file: the step
// does, once the ".csv" ending is settled.
EdeFileChoice askEdeFile(QWidget* parent, const QString& projectFolder, EdeLayout selected,
                         const Catalogue& catalogue);

}  // namespace lumicor
