#pragma once

#include <QString>
#include <QWidget>

namespace lumicor {

// The save dialog of the "BACnet EDE File" step, opened in the project folder with the CSV
// filter. Returns the chosen name, or an empty text when the user cancels. It asks nothing
// about an existing file: the step does, once the ".csv" ending is settled.
QString askEdeFileName(QWidget* parent, const QString& projectFolder);

}  // namespace lumicor
