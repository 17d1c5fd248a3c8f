#pragma once

#include "core/app/AppContext.h"
#include "core/mqtt/TopicDetail.h"
#include "core/tables/TableCsv.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableActions.h"
#include "ui/common/RuleTableView.h"

#include <QObject>
#include <functional>

namespace lumicor {

// The master-detail pair of the broker and bridges windows: a grid with one row per owner (a user,
// a bridge) and the topics table of the owner selected there. Choosing another owner stores the
// topics of the one left; the row buttons act on the topics table ("Delete Row" deletes the rows
// the user selected, after the window's question). The master grid's context menu exchanges the
// whole list as one flat CSV file.
class TopicMasterDetail : public QObject {
    Q_OBJECT
public:
    struct Texts {
        int noTopicEntry;         // the selected row holds no topic
        int deleteQuestionEntry;  // asked before a topic row is deleted
    };

    TopicMasterDetail(AppContext& context, TopicOwners& owners, RuleTableView* master, RuleTableView* topics,
                      int keyColumn, RowButtonBar* buttons, Texts texts, QObject* parent);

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
    // The rows the user sees, for the validation messages.
    TopicRowOf rowOf() const { return detail_.rowOf(); }

    RuleTableActions* actions() const { return actions_; }

    // The flat CSV exchange of the whole list: exportCsv gives the file (the window stores what it
    // shows first); checkCsv checks a file, and replaceList replaces the list with the last file
    // checked and shows it, once it passed and the user agreed.
    void setFlatExchange(const QString& csvName, std::function<QByteArray()> exportCsv,
                         std::function<CsvImport(const QByteArray&)> checkCsv, std::function<void()> replaceList);
    // The topics table exchanges as the other rule tables do, checked by rules(owner shown).
    void setTopicsExchange(const QString& csvName, std::function<CsvTableRules(int owner)> rules);

    // Runs after another owner's topics are shown.
    std::function<void()> ownerShown;

private:
    void insertRow();
    void deleteRow();
    void importTopics(const std::function<CsvTableRules(int owner)>& rules);

    AppContext& context_;
    RuleTableView* master_;
    RuleTableView* topics_;
    TopicDetail detail_;
    Texts texts_;
    RuleTableActions* actions_;
};

}  // namespace lumicor
