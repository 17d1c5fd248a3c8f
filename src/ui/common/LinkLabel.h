#pragma once

#include <QLabel>

namespace lumicor {

// A web link the keyboard reaches: Tab gives it the focus, Enter or Space follows it as a click
// does, and screen readers hear a link. A message shown instead (setMessage) is plain text that
// takes no focus.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Shows caption as a link to address. Without an address the owner knows where it leads:
    // linkActivated then gives an empty address.
    void setLink(const QString& caption, const QString& address = {});
    void setMessage(const QString& text);
    bool isLink() const { return isLink_; }
    QString caption() const { return caption_; }
    // Emits linkActivated with the address, when a link is shown.
    void follow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QString address_;
    bool isLink_ = false;
};

}  // namespace lumicor
