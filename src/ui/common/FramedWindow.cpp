/*
 * Lays out the OK and Cancel frame shared by editing windows and drives the three steps a subclass
 * supplies. Each non-spontaneous show calls load, puts the bottom row last in the Tab order and
 * has the guard remember what contents returns. OK calls save and accepts only on success, and
 * reject asks the guard first.
 */
#include "ui/common/FramedWindow.h"

#include "ui/common/KeyboardUse.h"
#include "ui/common/WindowFrame.h"

#include <QShowEvent>

namespace lumicor {
namespace {

constexpr int tableKeysEntry = 2877;  // what the keys do in a table

}  // namespace

FramedWindow::FramedWindow(AppContext& context, const char* objectName, QSize clientSize, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context),
      body_(new QVBoxLayout),
      bottom_(new QHBoxLayout),
      unsaved_(*this, context, [this] { return contents(); })
{
    setObjectName(QLatin1String(objectName));
    // The first size is the smallest; the body takes what the window grows by.
    resize(clientSize);
    setMinimumSize(clientSize);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    titlePanel->setFixedHeight(56);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    for (QPushButton* button : {Btn_OK, Btn_Cancel})
        button->setFixedSize(90, 32);
    // Every push button becomes auto-default, so Enter presses the focused button and otherwise
    // OK.
    setDefaultButton(*this, Btn_OK);
    connect(Btn_OK, &QPushButton::clicked, this, &FramedWindow::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    bottom_->addWidget(Btn_OK);
    bottom_->addWidget(Btn_Cancel);
    layOutWindowFrame(*this, titlePanel, body_, bottom_);
}

void FramedWindow::setFrameTexts(int caption, int description, int ok, int cancel, int okHint, int cancelHint)
{
    setWindowTitle(context_.text(caption));
    titlePanel->L_SW_Desc->setText(context_.text(description));
    setButtonTexts(Btn_OK, ok, okHint);
    setButtonTexts(Btn_Cancel, cancel, cancelHint);
}

void FramedWindow::setButtonTexts(QAbstractButton* button, int caption, int hint)
{
    button->setText(context_.text(caption));
    button->setToolTip(context_.text(hint));
}

void FramedWindow::setColumnTexts(RuleTableView* view, const TableRecord& record)
{
    // A number title of 0 leaves the view's number title as it is, and a hint of 0 gives an empty
    // header hint.
    if (record.numberTitle != 0)
        view->setNumberTitle(context_.text(record.numberTitle));
    // The declared columns fill the table's columns in order, from column 1 on.
    int column = 1;
    for (const ColumnRecord& declared : record.columns) {
        TableColumn& shown = view->table().column(column++);
        shown.title = context_.text(declared.title);
        shown.hint = declared.hint != 0 ? context_.text(declared.hint) : QString();
    }
    view->setKeyHelp(context_.text(tableKeysEntry));
    // Headers are redrawn once, after all titles and hints are set.
    view->refreshHeaders();
}

void FramedWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;  // shown again by the system (restored), not opened
    load();
    // Tab follows the window from top to bottom, with the bottom row (row buttons, OK, Cancel) last.
    std::vector<QWidget*> bottomRow;
    // Layout items without a widget, such as stretches, are skipped.
    for (int i = 0; i < bottom_->count(); ++i) {
        if (QWidget* widget = bottom_->itemAt(i)->widget())
            bottomRow.push_back(widget);
    }
    placeLastInTabOrder(bottomRow);
    // Taken after load, so filling the window does not count as an unsaved change.
    unsaved_.markLoaded();
}

void FramedWindow::reject()
{
    // When the guard refuses, the window stays open with its edits.
    if (unsaved_.mayLeave())
        QDialog::reject();
}

void FramedWindow::Btn_OKClick()
{
    if (save())
        accept();
}

}  // namespace lumicor
