#pragma once

#include "core/app/AppContext.h"
#include "core/tables/ColumnRecord.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/RuleTableView.h"
#include "ui/common/TitlePanel.h"
#include "ui/common/UnsavedChangesGuard.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumicor {

// The frame of every window that edits part of the project and is left with OK or Cancel (the
// table windows, the PROFINET network and modules windows): the title panel, the window's body,
// a bottom row ending in OK and Cancel. Each show fills the window and remembers what it shows;
// OK takes what is shown, checks and saves it, and closes when that succeeds; Esc, Cancel and
// the close button ask before discarding what changed since the show. The window's size is its
// initial and smallest size. A window supplies three steps:
//   void load() override;             // each show: fill the window from what it edits
//   QStringList contents() override;  // what it holds now, in a fixed order
//   bool save() override;             // OK: false keeps the window open
class FramedWindow : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    TitlePanel* titlePanel;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

    // OK: saves and, when that succeeds, closes.
    void Btn_OKClick();
    // Esc, Cancel and the close button: asks before discarding unsaved changes.
    void reject() override;

protected:
    FramedWindow(AppContext& context, const char* objectName, QSize clientSize, QWidget* parent);

    // The body, for the window's tables and controls, and the bottom row, whose controls stand
    // before OK and Cancel.
    QVBoxLayout* body() const { return body_; }
    QHBoxLayout* bottom() const { return bottom_; }

    // Caption, title panel and the OK and Cancel captions and hints.
    void setFrameTexts(int caption, int description, int ok, int cancel, int okHint, int cancelHint);
    // A button's caption and hint from the catalogue.
    void setButtonTexts(QAbstractButton* button, int caption, int hint);
    // The column titles and header hints of a table from its record.
    void setColumnTexts(RuleTableView* view, const TableRecord& record);

    // Fills the window from what it edits (each show).
    virtual void load() = 0;
    // What the window holds now, in a fixed order, to tell unsaved changes.
    virtual QStringList contents() = 0;
    // OK: takes what is shown, checks and saves it; false keeps the window open.
    virtual bool save() = 0;

    void showEvent(QShowEvent* event) override;

    AppContext& context_;

private:
    QVBoxLayout* body_;
    QHBoxLayout* bottom_;
    UnsavedChangesGuard unsaved_;
};

}  // namespace lumicor
