#pragma once

#include <QStringList>

namespace lumicor {

// The serial ports present on the PC.
class SerialPorts {
public:
    virtual ~SerialPorts() = default;
    // Port numbers as decimal texts, ascending ("1", "3" for COM1 and COM3).
    virtual QStringList portNumbers() = 0;
};

}  // namespace lumicor
