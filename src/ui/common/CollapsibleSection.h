#pragma once

#include <QToolButton>
#include <QWidget>

namespace lumicor {

// The header of a CollapsibleSection: a button that folds the section away and back (a click,
// Space, Enter); screen readers hear an expandable button, expanded or collapsed.
class SectionHeader : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

protected:
    // Enter folds the section too (it does not press the window's default button).
    void keyPressEvent(QKeyEvent* event) override;
};

// A captioned panel whose header folds its content away; the content has a fixed height set
// by its owner, so a column of sections can be laid out row by row.
class CollapsibleSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 24;

    explicit CollapsibleSection(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return header_->text(); }
    // The area the rows are placed on.
    QWidget* content() const { return content_; }
    void setContentHeight(int height);
    bool isExpanded() const { return header_->isChecked(); }
    SectionHeader* header() const { return header_; }

signals:
    void expandedChanged(bool expanded);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateHeight();

    SectionHeader* header_;
    QWidget* content_;
    int contentHeight_ = 0;
};

}  // namespace lumicor
