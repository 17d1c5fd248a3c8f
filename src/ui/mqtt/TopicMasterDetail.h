#pragma once

#include "core/app/AppContext.h"
#include "core/mqtt/TopicDetail.h"
#include "core/mqtt/TopicListsCsv.h"
#include "ui/common/RuleTableActions.h"
#include "ui/common/RuleTableView.h"

#include <QObject>
#include <functional>
#include <memory>

namespace lumicor {

// The master-detail pair of the broker and bridges windows: a grid with one row per owner (a user,
// a bridge) and the topics table of the owner selected there. Choosing another owner stores the
// topics of the one left; the window's row buttons act on the topics table ("Delete Row" deletes
// the rows the user selected, after the window's question). The master grid's context menu
// exchanges the whole list as one flat CSV file.
class TopicMasterDetail : public QObject {
    Q_OBJECT
public:
    struct Texts {
        int noTopicEntry;         // the selected row holds no topic
        int deleteQuestionEntry;  // asked before a topic row is deleted
    };

    // actions: the window's row buttons, with the topics table registered.
    TopicMasterDetail(AppContext& context, TopicOwners& owners, RuleTableView* master, RuleTableView* topics,
                      int keyColumn, RuleTableActions* actions, Texts texts, QObject* parent);

    // The owner of the master grid's current row; -1 when none.
    int selectedOwner() const { return master_->currentRow() - 1; }
    int shownOwner() const { return detail_.shownOwner(); }
    // Stores the topics shown, then shows those of the selected owner.
    void showSelected();
    // Stores the topics shown into their owner (before OK and before the owner list changes).
    void store() { detail_.store(); }
    // The owner list changed under the topics table (store first): rebuild the master grid with
    // rebuild, select owner's row, show its topics.
    void ownersChanged(const std::function<void()>& rebuild, int owner);
    // Selects the cell of a fault of the owners (TopicOwners), showing the owner's topics for a
    // topic's fault; returns it with the topic's row as the user sees it.
    TableFault showFault(TableFault fault);

    // The exchanges of the list's model: the whole list as one flat CSV file in the list's menu
    // (what the window shows is stored first; an import that passes and that the user agrees to
    // replaces the list and shows it with showList), and the shown owner's topics in the topics
    // table's menu, checked as OK checks them.
    template <class Model>
    void setExchanges(Model& model, const TopicListsFile<Model>& kind, std::function<void()> storeShown,
                      std::function<void()> showList, const QString& flatCsvName, const QString& topicsCsvName)
    {
        const auto checked = std::make_shared<TopicListsImport<Model>>();
        setFlatExchange(
            flatCsvName,
            [this, &model, &kind, storeShown] {
                storeShown();
                return kind.exportRecords(model, context_.catalogue);
            },
            [this, &kind, checked](const SheetText& sheet) {
                *checked = kind.importSheet(sheet, context_.catalogue);
                return checked->csv;
            },
            [this, &model, checked, showList] {
                model = std::move(checked->model);
                ownersChanged(showList, 0);
            });
        setTopicsExchange(topicsCsvName, [this, &model, storeShown](int owner) {
            storeShown();
            return ownerTopicsCsvRules(model, owner, keyColumn_);
        });
    }

    // Runs after another owner's topics are shown.
    std::function<void()> ownerShown;

private:
    // checkSheet checks a file; replaceList replaces the list with the last file checked, once it
    // passed and the user agreed.
    void setFlatExchange(const QString& csvName, std::function<std::vector<QStringList>()> exportRecords,
                         std::function<CsvImport(const SheetText&)> checkSheet, std::function<void()> replaceList);
    void setTopicsExchange(const QString& csvName, std::function<CsvTableRules(int owner)> rules);
    void insertRow();
    void deleteRow();
    void importTopics(const std::function<CsvTableRules(int owner)>& rules);

    AppContext& context_;
    RuleTableView* master_;
    RuleTableView* topics_;
    TopicDetail detail_;
    int keyColumn_;
    Texts texts_;
    RuleTableActions* actions_;
};

}  // namespace lumicor
