#pragma once

#include "core/common/MessageBoxes.h"

namespace lumicor {

// Modal message boxes over the active window.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(MessageIcon icon, const QString& text, MessageButtons buttons) override;
};

}  // namespace lumicor
