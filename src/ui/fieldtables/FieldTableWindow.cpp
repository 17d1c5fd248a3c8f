/*
 * Builds a dialog with a title panel, a body of rule tables, and a bottom row holding the row
 * buttons, OK and Cancel, and runs its open and close steps. Subclasses add tables through
 * addTable or addPage. Both go through makeView, which registers the view with the shared actions
 * and records it, with its key column, in tables_. Each non-spontaneous show reloads the tables,
 * resets the views and marks the loaded state, so unsaved_ can later compare contents. OK refuses
 * the first row gap it finds, then hands the subclass's validate result and document builder to
 * the table file's confirm-and-save.
 */
#include "ui/fieldtables/FieldTableWindow.h"

#include "core/tables/RowGap.h"
#include "ui/common/RowGapCheck.h"
#include "ui/common/WindowFrame.h"

#include <QHBoxLayout>
#include <QShowEvent>

namespace lumicor {

FieldTableWindow::FieldTableWindow(AppContext& context, const char* objectName, QSize clientSize, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      rowButtons(new RowButtonBar(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      actions(new RuleTableActions(context, rowButtons, this)),
      context_(context),
      body_(new QVBoxLayout),
      unsaved_(*this, context, [this] {
          // unsaved_ compares this snapshot: one entry per table, in the order the tables were
          // added. The lambda reads tables_ only when called, so tables added after construction
          // are included.
          QStringList contents;
          for (const Table& table : tables_)
              contents << tableContents(table.view->table());
          return contents;
      })
{
    setObjectName(QLatin1String(objectName));
    resize(clientSize);
    setMinimumSize(clientSize);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    titlePanel->setFixedHeight(56);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    for (QPushButton* button : {Btn_OK, Btn_Cancel}) {
        // With auto-default off, neither button becomes the dialog's default when focused, so
        // pressing Enter does not trigger it.
        button->setAutoDefault(false);
        button->setFixedSize(90, 32);
    }
    connect(Btn_OK, &QPushButton::clicked, this, &FieldTableWindow::Btn_OKClick);
    // Cancel is connected through QDialog::reject, which is virtual, so it reaches the override
    // below and asks before closing.
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    // Stretch factor 1 lets the row buttons take the spare width, which keeps OK and Cancel at the
    // right edge.
    bottom->addWidget(rowButtons, 1);
    bottom->addWidget(Btn_OK);
    bottom->addWidget(Btn_Cancel);
    layOutWindowFrame(*this, titlePanel, body_, bottom);
}

RuleTableView* FieldTableWindow::makeView(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules,
                                          QWidget* parent)
{
    auto* view = new RuleTableView(table, context_.state.settings, parent);
    view->setMessageBoxes(context_.services.messageBoxes);
    actions->addTable(view, std::move(rules));
    // Views are appended in creation order. refuseRowGaps uses that index as a page index, so it
    // matches the tab index only when every table is a page.
    tables_.push_back({view, keyColumn});
    return view;
}

RuleTableView* FieldTableWindow::addTable(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules)
{
    RuleTableView* view = makeView(table, keyColumn, std::move(rules), this);
    body_->addWidget(view);
    return view;
}

RuleTableView* FieldTableWindow::addPage(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules)
{
    // The tab widget is created with the first page. From then on, actions' activeTable reports
    // the current tab, so the row buttons act on the visible page.
    if (!pages) {
        pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("PageControl"));
        body_->addWidget(pages);
        actions->activeTable = [this] { return pages->currentIndex(); };
    }
    RuleTableView* view = makeView(table, keyColumn, std::move(rules), pages);
    // The tab caption is left empty here; the window sets it with its texts.
    pages->addTab(view, QString());
    return view;
}

void FieldTableWindow::setColumnTexts(RuleTableView* view, const std::vector<int>& titles,
                                      const std::vector<int>& hints)
{
    RuleTable& table = view->table();
    // Titles start at column 0, whose title goes to the view's number title. Hints start at column
    // 1. For titles {a,b,c} and hints {x,y}: the number title is a, column 1 gets b and hint x,
    // and column 2 gets c and hint y.
    int column = 0;
    for (const int entry : titles) {
        if (column == 0)
            view->setNumberTitle(context_.text(entry));
        else
            table.column(column).title = context_.text(entry);
        ++column;
    }
    column = 1;
    for (const int entry : hints)
        table.column(column++).hint = context_.text(entry);
    // Runs once, after both loops, so the headers show every new text.
    view->refreshHeaders();
}

void FieldTableWindow::setFrameTexts(int caption, int description, int ok, int cancel, int okHint, int cancelHint)
{
    setWindowTitle(context_.text(caption));
    titlePanel->L_SW_Desc->setText(context_.text(description));
    Btn_OK->setText(context_.text(ok));
    Btn_Cancel->setText(context_.text(cancel));
    Btn_OK->setToolTip(context_.text(okHint));
    Btn_Cancel->setToolTip(context_.text(cancelHint));
}

void FieldTableWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;  // shown again by the system (restored), not opened
    // The tables are filled first, then the first page is shown, each view goes home and copied
    // rows are cleared. markLoaded comes last, so its snapshot is of the freshly loaded file.
    loadTables();
    if (pages)
        pages->setCurrentIndex(0);
    for (const Table& table : tables_)
        table.view->startAtHome();
    actions->clearCopied();
    unsaved_.markLoaded();
    tableFile().reportOpening(context_.boxes());
}

bool FieldTableWindow::refuseRowGaps()
{
    // Checks the tables in creation order and stops at the first with a gap. It switches to that
    // table's page so the refusal shows on the visible table. Returns false when no table has a
    // gap.
    for (size_t i = 0; i < tables_.size(); ++i) {
        if (!findRowGap(tables_[i].view->table(), tables_[i].keyColumn))
            continue;
        if (pages)
            pages->setCurrentIndex(static_cast<int>(i));
        return refuseRowGap(*tables_[i].view, tables_[i].keyColumn, context_.boxes());
    }
    return false;
}

void FieldTableWindow::reject()
{
    // The dialog closes only when unsaved_ allows it; otherwise it stays open.
    if (unsaved_.mayLeave())
        QDialog::reject();
}

void FieldTableWindow::Btn_OKClick()
{
    // Row gaps are checked before validation and saving. confirmAndSave gets the validate message
    // and a builder that fills the document it writes.
    if (refuseRowGaps())
        return;
    const bool saved = tableFile().confirmAndSave(
        validate(), [this](pugi::xml_document& document) { buildDocument(document); }, context_.boxes());
    // accept runs only when a save is reported, so a declined or failed save keeps the window
    // open.
    if (saved)
        accept();
}

}  // namespace lumicor
