#pragma once

#include "core/common/MessageBoxes.h"

namespace lumicor {

class Catalogue;

// Modal message boxes over the active window. Their titles come from the catalogue, their
// buttons from Qt's own texts (QtTranslations).
class QtMessageBoxes final : public MessageBoxes {
public:
    // The catalogue of the run; until it is set the titles are the built-in English texts.
    void setCatalogue(const Catalogue* catalogue) { catalogue_ = catalogue; }

    MessageAnswer show(MessageIcon icon, const QString& text, MessageButtons buttons) override;

private:
    QString title(int entry) const;

    const Catalogue* catalogue_ = nullptr;
};

}  // namespace lumicor
