#pragma once

#include <QStringList>

namespace lumicor {

// "0" to "last", the choices of a Position or Start Bit column.
QStringList numberChoices(int last);

}  // namespace lumicor
