/*
 * Implements the octet field. Its validator accepts a text only when isOctetInput holds and
 * otherwise refuses the edit outright, calling back to show a tooltip when isOverOctet holds.
 * makeAddress gives each of the four fields the same array of the four, which next, the dot key
 * and address pasting use to move on and to fill all four.
 */
#include "ui/common/OctetEdit.h"

#include "core/common/Helpers.h"
#include "core/texts/FormatFields.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>
#include <QValidator>

namespace lumicor {
namespace {

class OctetValidator final : public QValidator {
public:
    OctetValidator(std::function<void(const QString&)> refused, QObject* parent)
        : QValidator(parent), refused_(std::move(refused))
    {
    }
    State validate(QString& input, int&) const override
    {
        if (isOctetInput(input))
            return Acceptable;
        if (isOverOctet(input))
            refused_(input);
        // Never Intermediate: any text the check rejects is dropped at once.
        return Invalid;
    }

private:
    std::function<void(const QString&)> refused_;
};

}  // namespace

OctetEdit::OctetEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new OctetValidator([this](const QString& refused) { tellRefused(refused); }, this));
    next = [this]() -> QLineEdit* {
        // Before makeAddress all four entries are null, so no match is found and nothing comes
        // next; the fourth octet has none either.
        for (size_t n = 0; n + 1 < address_.size(); ++n) {
            if (address_[n] == this)
                return address_[n + 1];
        }
        return nullptr;
    };
}

void OctetEdit::makeAddress(const std::array<OctetEdit*, 4>& octets)
{
    for (OctetEdit* octet : octets)
        octet->address_ = octets;
}

void OctetEdit::tellRefused(const QString& refused)
{
    // Only what the user typed or pasted is told; the field keeps what it held.
    if (!catalogue_ || !hasFocus())
        return;
    // Long enough to be read after typing on into the next octets.
    constexpr int shownMilliseconds = 6000;
    // The tip appears just below the field's bottom-left corner, with the refused text put into
    // the catalogue's words.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), formatFields(catalogue_->text(2897), {refused}), this, {},
                       shownMilliseconds);
}

void OctetEdit::enter()
{
    setFocus(Qt::TabFocusReason);
    selectAll();
}

void OctetEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->text() == QLatin1String(".")) {
        // The dot never enters the field.
        if (QLineEdit* following = next ? next() : nullptr) {
            if (auto* octet = qobject_cast<OctetEdit*>(following))
                octet->enter();
            else
                following->setFocus(Qt::TabFocusReason);
        }
        return;
    }
    // A clipboard that does not hold a valid address falls through to the ordinary paste.
    if (event->matches(QKeySequence::Paste) && pasteAddress())
        return;
    QLineEdit::keyPressEvent(event);
}

void OctetEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's Paste takes an address as the keys do.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        // The standard menu names its Paste with the line edit's own translated text.
        if (action->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        // Only the Paste entry gets here, matched on the text before any tab, which holds the
        // shortcut; its standard handler is removed so a pasted address does not also go in as
        // plain text.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] {
            if (!pasteAddress())
                paste();
        });
    }
    menu->popup(event->globalPos());
}

bool OctetEdit::pasteAddress()
{
    const Ipv4Split pasted = splitIpv4(QApplication::clipboard()->text());
    // An unbound field, whose first entry is null, pastes nothing here.
    if (!pasted.valid || !address_[0])
        return false;
    for (size_t n = 0; n < address_.size(); ++n)
        address_[n]->setText(QString::number(pasted.octets[n].toInt()));
    return true;
}

}  // namespace lumicor
