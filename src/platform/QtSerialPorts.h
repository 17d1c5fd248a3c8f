#pragma once

#include "core/common/SerialPorts.h"

namespace lumicor {

// The ports named "COM" and a number that Qt SerialPort finds.
class QtSerialPorts final : public SerialPorts {
public:
    QStringList portNumbers() override;
};

}  // namespace lumicor
