#pragma once

#include "core/app/AppContext.h"
#include "core/tables/ColumnRecord.h"
#include "core/tables/TableFault.h"
#include "core/tables/TableFile.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableActions.h"
#include "ui/common/RuleTableView.h"
#include "ui/common/TitlePanel.h"
#include "ui/common/UnsavedChangesGuard.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lumicor {

// The frame of every table window: title panel, the window's body (its tables, one or a page
// each, and its own controls), then the row buttons, OK and Cancel. Each show reloads the file
// and starts at the top left; OK refuses a save that would drop rows below an empty one, runs
// the window's checks (a fault selects its cell and is shown), then saves and closes; leaving
// with unsaved changes asks first. The window's size is its initial and smallest size. A window
// supplies its tables, its file, its checks and its texts (TFHTTPREST_Server is a whole one):
//   ACG_HTTP_REST = addTable(rules.table, HttpRestRules::Endpoint, {true, deleteQuestion, "http-rest", csvRules});
//   void loadTables() override { rules.load(context_.state.files.httpRestServer); }
//   TableFault firstFault() const override { return rules.firstFault(); }
class TableWindow : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    TitlePanel* titlePanel;
    QTabWidget* pages = nullptr;  // only in windows with a page per table
    RowButtonBar* rowButtons;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;
    RuleTableActions* actions;

    // OK: refuses rows below an empty row, checks, asks before leaving out rows not shown,
    // saves and closes.
    void Btn_OKClick();
    // Esc, Cancel and the close button: asks before discarding unsaved changes.
    void reject() override;

protected:
    TableWindow(AppContext& context, const char* objectName, QSize clientSize, QWidget* parent,
                XmlLayout layout = XmlLayout::Indented);

    // A table of the body that the row buttons act on; keyColumn is the column whose blank cell
    // ends the saved rows (0: the window keeps no gaps). stretch shares the height the window grows by.
    RuleTableView* addTable(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules, int stretch = 0);
    // A table on its own page.
    RuleTableView* addPage(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules);
    // A grid of the window's tables that the row buttons do not act on (the list of a
    // master-detail window), placed by the window.
    RuleTableView* addList(RuleTable& table);
    // The body, for the window's own controls around its tables, and the bottom row, whose
    // window controls stand before the row buttons.
    QVBoxLayout* body() const { return body_; }
    QHBoxLayout* bottom() const { return bottom_; }

    // Titles of columns 0 to n from catalogue entries; hints of columns 1 to n (none when empty
    // or 0).
    void setColumnTexts(RuleTableView* view, const std::vector<int>& titles, const std::vector<int>& hints);
    void setColumnTexts(RuleTableView* view, const TableRecord& record);
    // Caption, title panel and the OK and Cancel captions and hints.
    void setFrameTexts(int caption, int description, int ok, int cancel, int okHint, int cancelHint);
    // A button's caption and hint from the catalogue.
    void setButtonTexts(QAbstractButton* button, int caption, int hint);

    // Fills the tables from the project file (each show).
    virtual void loadTables() = 0;
    virtual TableFile& tableFile() = 0;
    // The window's checks; the fault's table is the order in which the window added its tables.
    virtual TableFault firstFault() const = 0;
    virtual void buildDocument(pugi::xml_document& document) const = 0;
    // What the window holds now, in a fixed order, to tell unsaved changes: every table's cells.
    virtual QStringList contents();
    // Before the checks: the window takes what its tables show into its model.
    virtual void storeShown() {}
    // Selects the fault's cell, switching page; returns the fault as the user sees it.
    virtual TableFault showFault(const TableFault& fault);

    void showEvent(QShowEvent* event) override;

    AppContext& context_;

private:
    RuleTableView* makeView(RuleTable& table, int keyColumn, QWidget* parent);
    // A view the row buttons act on.
    RuleTableView* makeRuleTable(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules, QWidget* parent);
    // Shows the first table that would lose rows below an empty row; true when there is one.
    bool refuseRowGaps();

    struct Table {
        RuleTableView* view;
        int keyColumn;
    };
    std::vector<Table> tables_;
    RuleTableView* firstRuleTable_ = nullptr;  // has the focus when the window opens
    QVBoxLayout* body_;
    QHBoxLayout* bottom_;
    XmlLayout layout_;
    UnsavedChangesGuard unsaved_;
};

}  // namespace lumicor
