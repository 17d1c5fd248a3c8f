#include "ui/common/TableWindow.h"

#include "core/tables/LoadedContents.h"
#include "core/tables/RowGap.h"
#include "ui/common/CellFocus.h"
#include "ui/common/KeyboardUse.h"
#include "ui/common/WindowFrame.h"

#include <QShowEvent>

namespace lumicor {
namespace {

constexpr int tableKeysEntry = 2850;  // what the keys do in a table

}  // namespace

TableWindow::TableWindow(AppContext& context, const char* objectName, QSize clientSize, QWidget* parent,
                         XmlLayout layout)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      rowButtons(new RowButtonBar(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      actions(new RuleTableActions(context, rowButtons, this)),
      context_(context),
      body_(new QVBoxLayout),
      bottom_(new QHBoxLayout),
      layout_(layout),
      unsaved_(*this, context, [this] { return contents(); })
{
    setObjectName(QLatin1String(objectName));
    // The first size is the smallest; the tables take what the window grows by.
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
    setDefaultButton(*this, Btn_OK);
    connect(Btn_OK, &QPushButton::clicked, this, &TableWindow::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    bottom_->addWidget(rowButtons, 1);
    bottom_->addWidget(Btn_OK);
    bottom_->addWidget(Btn_Cancel);
    layOutWindowFrame(*this, titlePanel, body_, bottom_);
}

RuleTableView* TableWindow::makeView(RuleTable& table, int keyColumn, QWidget* parent)
{
    auto* view = new RuleTableView(table, context_.state.settings, parent);
    view->setMessageBoxes(context_.services.messageBoxes);
    tables_.push_back({view, keyColumn});
    return view;
}

RuleTableView* TableWindow::makeRuleTable(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules,
                                          QWidget* parent)
{
    RuleTableView* view = makeView(table, keyColumn, parent);
    actions->addTable(view, std::move(rules));
    if (!firstRuleTable_)
        firstRuleTable_ = view;
    return view;
}

RuleTableView* TableWindow::addTable(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules, int stretch)
{
    RuleTableView* view = makeRuleTable(table, keyColumn, std::move(rules), this);
    body_->addWidget(view, stretch);
    return view;
}

RuleTableView* TableWindow::addPage(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules)
{
    if (!pages) {
        pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("PageControl"));
        body_->addWidget(pages);
        actions->activeTable = [this] { return pages->currentIndex(); };
    }
    RuleTableView* view = makeRuleTable(table, keyColumn, std::move(rules), pages);
    pages->addTab(view, QString());
    return view;
}

RuleTableView* TableWindow::addList(RuleTable& table)
{
    RuleTableView* view = makeView(table, 0, this);
    view->setUsesTableOptions(false);
    return view;
}

void TableWindow::setColumnTexts(RuleTableView* view, const std::vector<int>& titles, const std::vector<int>& hints)
{
    RuleTable& table = view->table();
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
        table.column(column++).hint = entry != 0 ? context_.text(entry) : QString();
    view->refreshHeaders();
}

void TableWindow::setColumnTexts(RuleTableView* view, const TableRecord& record)
{
    setColumnTexts(view, record.titles(), record.hints());
}

void TableWindow::setFrameTexts(int caption, int description, int ok, int cancel, int okHint, int cancelHint)
{
    setWindowTitle(context_.text(caption));
    titlePanel->L_SW_Desc->setText(context_.text(description));
    setButtonTexts(Btn_OK, ok, okHint);
    setButtonTexts(Btn_Cancel, cancel, cancelHint);
    for (const Table& table : tables_)
        table.view->setKeyHelp(context_.text(tableKeysEntry));
}

void TableWindow::setButtonTexts(QAbstractButton* button, int caption, int hint)
{
    button->setText(context_.text(caption));
    button->setToolTip(context_.text(hint));
}

QStringList TableWindow::contents()
{
    QStringList contents;
    for (const Table& table : tables_)
        contents << tableContents(table.view->table());
    return contents;
}

TableFault TableWindow::showFault(const TableFault& fault)
{
    if (fault.row < 1 || fault.table < 0 || fault.table >= static_cast<int>(tables_.size()))
        return fault;
    if (pages)
        pages->setCurrentIndex(fault.table);
    focusCell(*tables_[static_cast<size_t>(fault.table)].view, {fault.row, std::max(fault.column, 1)});
    return fault;
}

void TableWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;  // shown again by the system (restored), not opened
    loadTables();
    if (pages)
        pages->setCurrentIndex(0);
    for (const Table& table : tables_)
        table.view->startAtHome();
    // The keys go to the first table the row buttons act on; Tab follows the window from top to
    // bottom, with the bottom row (row buttons, OK, Cancel) last.
    if (firstRuleTable_)
        firstRuleTable_->setFocus();
    std::vector<QWidget*> bottomRow;
    for (int i = 0; i < bottom_->count(); ++i) {
        if (QWidget* widget = bottom_->itemAt(i)->widget())
            bottomRow.push_back(widget);
    }
    placeLastInTabOrder(bottomRow);
    actions->clearCopied();
    unsaved_.markLoaded();
    tableFile().reportOpening(context_.boxes());
}

bool TableWindow::refuseRowGaps()
{
    for (size_t i = 0; i < tables_.size(); ++i) {
        const Table& table = tables_[i];
        const RowGap gap = table.keyColumn > 0 ? findRowGap(table.view->table(), table.keyColumn) : RowGap{};
        if (!gap)
            continue;
        if (pages)
            pages->setCurrentIndex(static_cast<int>(i));
        focusCell(*table.view, {gap.emptyRow, table.keyColumn});
        context_.boxes().error(rowGapMessage(gap, table.view->table().column(table.keyColumn).title));
        return true;
    }
    return false;
}

void TableWindow::reject()
{
    if (unsaved_.mayLeave())
        QDialog::reject();
}

void TableWindow::Btn_OKClick()
{
    storeShown();
    if (refuseRowGaps())
        return;
    const TableFault fault = firstFault();
    const QString message = fault.failed() ? showFault(fault).message(context_.catalogue) : QString();
    const bool saved = tableFile().confirmAndSave(
        message, [this](pugi::xml_document& document) { buildDocument(document); }, context_.boxes(), layout_);
    if (saved)
        accept();
}

}  // namespace lumicor
