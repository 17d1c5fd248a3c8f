#pragma once

#include "core/tables/TableFault.h"
#include "core/tables/TableFile.h"
#include "ui/common/FramedWindow.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableActions.h"
#include "ui/common/RuleTableView.h"

#include <QTabWidget>

namespace lumicor {

// The frame of every table window: the window frame with the window's tables (one or a page
// each) and its own controls in the body, and the row buttons before OK and Cancel. Each show
// reloads the file and starts at the top left; OK refuses a save that would drop rows below an
// empty one, runs the window's checks (a fault selects its cell and is shown), then saves and
// closes; leaving with unsaved changes asks first. A window supplies its tables, its file, its
// checks and its texts (TFHTTPREST_Server is a whole one):
//   ACG_HTTP_REST = addTable(rules.table, HttpRestRules::Endpoint, {true, deleteQuestion, "http-rest", csvRules});
//   void loadTables() override { rules.load(context_.state.files.httpRestServer); }
//   TableFault firstFault() const override { return rules.firstFault(); }
class TableWindow : public FramedWindow {
    Q_OBJECT
public:
    QTabWidget* pages = nullptr;  // only in windows with a page per table
    RowButtonBar* rowButtons;
    RuleTableActions* actions;

protected:
    TableWindow(AppContext& context, const char* objectName, QSize clientSize, QWidget* parent,
                XmlLayout layout = XmlLayout::Indented);

    // A table of the body that the row buttons act on; stretch shares the height the window grows by.
    RuleTableView* addTable(RuleTable& table, RuleTableActions::TableRules rules, int stretch = 0);
    // A table on its own page.
    RuleTableView* addPage(RuleTable& table, RuleTableActions::TableRules rules);
    // A grid of the window's tables that the row buttons do not act on (the list of a
    // master-detail window), placed by the window. The window's controls in the bottom row stand
    // before the row buttons.
    RuleTableView* addList(RuleTable& table);

    // Fills the tables from the project file (each show).
    virtual void loadTables() = 0;
    virtual TableFile& tableFile() = 0;
    // The window's checks; the fault's table is the order in which the window added its tables.
    virtual TableFault firstFault() const = 0;
    virtual void buildDocument(pugi::xml_document& document) const = 0;
    // What the window holds now: every table's cells.
    QStringList contents() override;
    // Before the checks: the window takes what its tables show into its model.
    virtual void storeShown() {}
    // Selects the fault's cell, switching page; returns the fault as the user sees it.
    virtual TableFault showFault(const TableFault& fault);

    // Each show: the file, page 1, every table at home, the file's problems reported.
    void load() final;
    // OK: checks (rows below an empty row first), asks before leaving out rows not shown and
    // saves.
    bool save() final;

private:
    RuleTableView* makeView(RuleTable& table, QWidget* parent);
    // A view the row buttons act on.
    RuleTableView* makeRuleTable(RuleTable& table, RuleTableActions::TableRules rules, QWidget* parent);
    std::vector<RuleTableView*> tables_;
    RuleTableView* firstRuleTable_ = nullptr;  // has the focus when the window opens
    XmlLayout layout_;
};

}  // namespace lumicor
