/*
 * Base for windows that edit rule tables inside a FramedWindow. Subclasses call addTable, addPage
 * or addList, which record each view in tables_ in that order; that index is the one a
 * TableFault's table refers to. Views from addTable and addPage are also registered with the
 * RuleTableActions, so the row buttons act on them. load fills the tables through loadTables, then
 * resets pages, views, focus and copied rows. save stores what is shown and runs firstFault. It
 * selects the fault's cell and hands its message and a buildDocument callback to the table file.
 */
#include "ui/common/TableWindow.h"

#include "core/tables/LoadedContents.h"
#include "ui/common/CellFocus.h"

namespace lumicor {

TableWindow::TableWindow(AppContext& context, const char* objectName, QSize clientSize, QWidget* parent,
                         XmlLayout layout)
    : FramedWindow(context, objectName, clientSize, parent),
      rowButtons(new RowButtonBar(this)),
      actions(new RuleTableActions(context, rowButtons, this)),
      layout_(layout)
{
    // Index 0 with stretch 1 puts the row buttons first in the bottom row, taking its spare width.
    bottom()->insertWidget(0, rowButtons, 1);
}

RuleTableView* TableWindow::makeView(RuleTable& table, QWidget* parent)
{
    auto* view = new RuleTableView(table, context_, parent);
    view->setMessageBoxes(context_.services.messageBoxes);
    // List views are recorded here too, so they count in fault table indices and in contents().
    tables_.push_back(view);
    return view;
}

RuleTableView* TableWindow::makeRuleTable(RuleTable& table, RuleTableActions::TableRules rules, QWidget* parent)
{
    RuleTableView* view = makeView(table, parent);
    actions->addTable(view, std::move(rules));
    // Only the first view made through makeRuleTable is kept; addList views never take the opening
    // focus.
    if (!firstRuleTable_)
        firstRuleTable_ = view;
    return view;
}

RuleTableView* TableWindow::addTable(RuleTable& table, RuleTableActions::TableRules rules, int stretch)
{
    RuleTableView* view = makeRuleTable(table, std::move(rules), this);
    body()->addWidget(view, stretch);
    return view;
}

RuleTableView* TableWindow::addPage(RuleTable& table, RuleTableActions::TableRules rules)
{
    if (!pages) {
        pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("PageControl"));
        body()->addWidget(pages);
        // The tab widget is made on the first page; from then on the actions take the current tab
        // index as the active table.
        actions->activeTable = [this] { return pages->currentIndex(); };
    }
    RuleTableView* view = makeRuleTable(table, std::move(rules), pages);
    pages->addTab(view, QString());
    return view;
}

RuleTableView* TableWindow::addList(RuleTable& table)
{
    RuleTableView* view = makeView(table, this);
    // Not passed to the actions, so the row buttons never act on this grid.
    view->setUsesTableOptions(false);
    return view;
}

QStringList TableWindow::contents()
{
    QStringList contents;
    for (RuleTableView* view : tables_)
        contents << tableContents(view->table());
    return contents;
}

TableFault TableWindow::showFault(const TableFault& fault)
{
    // A fault with a row below 1 or a table index outside tables_ is returned without selecting
    // anything.
    if (fault.row < 1 || fault.table < 0 || fault.table >= static_cast<int>(tables_.size()))
        return fault;
    if (pages)
        pages->setCurrentIndex(fault.table);
    // A column below 1 becomes 1, so a fault without a column selects the row's first column.
    focusCell(*tables_[static_cast<size_t>(fault.table)], {fault.row, std::max(fault.column, 1)});
    return fault;
}

void TableWindow::load()
{
    loadTables();
    if (pages)
        pages->setCurrentIndex(0);
    for (RuleTableView* view : tables_)
        view->startAtHome();
    // The keys go to the first table the row buttons act on.
    if (firstRuleTable_)
        firstRuleTable_->setFocus();
    // Rows copied during an earlier showing are dropped.
    actions->clearCopied();
    tableFile().reportOpening(context_.boxes(), context_.catalogue);
}

bool TableWindow::save()
{
    storeShown();
    const TableFault fault = firstFault();
    // The message stays empty when the checks find no fault; otherwise the fault's cell is
    // selected before its text is taken.
    const QString message = fault.failed() ? showFault(fault).message(context_.catalogue) : QString();
    return tableFile().confirmAndSave(
        message, [this](pugi::xml_document& document) { buildDocument(document); }, context_.boxes(),
        context_.catalogue, layout_);
}

}  // namespace lumicor
