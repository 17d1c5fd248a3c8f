#include "ui/common/RuleTableActions.h"

namespace lumicor {

RuleTableActions::RuleTableActions(AppContext& context, RowButtonBar* buttons, QObject* parent)
    : QObject(parent), context_(context)
{
    connect(buttons->Btn_DelRow, &QAbstractButton::clicked, this, [this] { run(Button::Delete); });
    connect(buttons->Btn_InsRow, &QAbstractButton::clicked, this, [this] { run(Button::Insert); });
    connect(buttons->Btn_CopyRow, &QAbstractButton::clicked, this, [this] { run(Button::Copy); });
    connect(buttons->Btn_PasteRow, &QAbstractButton::clicked, this, [this] { run(Button::Paste); });
}

int RuleTableActions::addTable(RuleTableView* view, TableRules rules)
{
    tables_.push_back({view, std::move(rules)});
    flags_ = CopiedFlags(static_cast<int>(tables_.size()));
    return static_cast<int>(tables_.size()) - 1;
}

void RuleTableActions::replaceAction(Button button, std::function<void()> action)
{
    replaced_[button] = action ? std::move(action) : [] {};
}

void RuleTableActions::run(Button button)
{
    const auto replaced = replaced_.find(button);
    if (replaced != replaced_.end())
        return replaced->second();
    switch (button) {
    case Button::Delete: return deleteRow();
    case Button::Insert: return insertRow();
    case Button::Copy: return copyRow();
    case Button::Paste: return pasteRow();
    }
}

RuleTableActions::Registered& RuleTableActions::active()
{
    return tables_.at(static_cast<size_t>(activeTable()));
}

void RuleTableActions::copyRow()
{
    const int row = active().view->currentRow();
    if (row < 1)
        return;
    lumicor::copyRow(active().view->table(), row, context_.state.rowClipboard);
    flags_.copiedFrom(activeTable());
}

void RuleTableActions::pasteRow()
{
    RuleTableView* view = active().view;
    const int row = view->currentRow();
    if (row < 1)
        return;
    lumicor::pasteRow(view->table(), row, flags_.copied(activeTable()), context_.state.rowClipboard,
                      context_.boxes(), context_.catalogue);
    view->setFocus();
}

void RuleTableActions::insertRow()
{
    RuleTableView* view = active().view;
    const int row = view->currentRow();
    if (row < 1)
        return;
    view->table().insertRow(row, active().rules.insertEnables);
    view->setFocus();
}

void RuleTableActions::deleteRow()
{
    RuleTableView* view = active().view;
    const int row = view->currentRow();
    if (row < 1)
        return;
    const auto& question = active().rules.deleteQuestion;
    if (question && !context_.boxes().confirm(question(row)))
        return;
    view->table().deleteRow(row);
}

}  // namespace lumicor
