#pragma once

#include "core/texts/Catalogue.h"

#include <QLineEdit>
#include <array>
#include <functional>

namespace lumicor {

// One octet field of an IPv4 address. It takes what an octet may hold (up to three digits worth
// 0..255: a key or paste that would make more is refused in place, and a number over 255 is told
// beside the field in the catalogue's words); "." moves on as Tab does and selects the next
// octet's text, so typing replaces it; a dotted address pasted into any octet fills the four
// octets of its address.
class OctetEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit OctetEdit(QWidget* parent = nullptr);

    // Binds four octets into one address, in order.
    static void makeAddress(const std::array<OctetEdit*, 4>& octets);
    // Gives the octet the focus with its text selected.
    void enter();
    // The texts of the refusal; without them a refusal is silent.
    void setCatalogue(const Catalogue& catalogue) { catalogue_ = &catalogue; }

    // The octet "." moves on to; by default the next of its address (none after the fourth).
    std::function<QLineEdit*()> next;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool pasteAddress();
    // Shows why typed digits were refused.
    void tellRefused(const QString& refused);

    std::array<OctetEdit*, 4> address_{};
    const Catalogue* catalogue_ = nullptr;
};

}  // namespace lumicor
