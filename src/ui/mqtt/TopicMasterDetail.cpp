#include "ui/mqtt/TopicMasterDetail.h"

namespace lumicor {

TopicMasterDetail::TopicMasterDetail(AppContext& context, TopicOwners& owners, RuleTableView* master,
                                     RuleTableView* topics, int keyColumn, RowButtonBar* buttons, Texts texts,
                                     QObject* parent)
    : QObject(parent),
      context_(context),
      master_(master),
      topics_(topics),
      detail_(owners, topics->table(), keyColumn),
      texts_(texts),
      actions_(new RuleTableActions(context, buttons, this))
{
    actions_->addTable(topics, {true, {}});
    actions_->replaceAction(RuleTableActions::Button::Insert, [this] { insertRow(); });
    actions_->replaceAction(RuleTableActions::Button::Delete, [this] { deleteRow(); });
    connect(master->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showSelected(); });
}

void TopicMasterDetail::showSelected()
{
    detail_.show(selectedOwner());
    if (ownerShown)
        ownerShown();
}

void TopicMasterDetail::ownersChanged(const std::function<void()>& rebuild, int owner)
{
    detail_.forget();
    const int column = std::max(1, master_->currentCell().column);
    {
        // The grid is rebuilt under the selection; the owner is shown once, below.
        const QSignalBlocker blocker(master_->selectionModel());
        rebuild();
        if (owner >= 0 && owner < master_->table().rowCount())
            master_->setCurrentCell({owner + 1, column});
    }
    showSelected();
}

void TopicMasterDetail::insertRow()
{
    if (detail_.shownOwner() < 0)
        return;
    actions_->insertRow();
}

void TopicMasterDetail::deleteRow()
{
    const int row = topics_->currentRow();
    if (detail_.shownOwner() < 0 || row < 1 || row > detail_.lastTopicRow()) {
        context_.boxes().error(context_.text(texts_.noTopicEntry));
        return;
    }
    if (!context_.boxes().confirm(context_.text(texts_.deleteQuestionEntry)))
        return;
    detail_.deleteRow(row);
    topics_->setFocus();
}

}  // namespace lumicor
