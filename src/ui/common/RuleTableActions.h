#pragma once

#include "core/app/AppContext.h"
#include "core/tables/RowClipboard.h"
#include "core/tables/TableCsv.h"
#include "core/tables/TableUndo.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableView.h"

#include <QObject>
#include <functional>
#include <map>
#include <vector>

namespace lumicor {

// The shared behaviour of the row buttons of a window with one or more rule tables. Each
// registered table has a copied flag (its registration index); the buttons act on the active
// table; Delete and Insert act on every selected row when several are, after one question.
// A window whose button does something else replaces that button's action. The window's tables
// share one undo step; a table with import rules exchanges CSV files through its context menu.
class RuleTableActions : public QObject {
    Q_OBJECT
public:
    struct TableRules {
        // Insert_Row's enable choice: true when column 1 is an enable check box.
        bool insertEnables = false;
        // The confirmation asked before Delete_Row (the window's text with the row numbers,
        // "7" or "2, 3, 7").
        std::function<QString(const QString& rows)> deleteQuestion;
        // The proposed CSV file name (the table's lumicor-cli name) and the import's checks;
        // without them the table does not exchange.
        QString csvName = {};
        std::function<CsvTableRules()> csvRules = {};
    };

    enum class Button { Delete, Insert, Copy, Paste };

    RuleTableActions(AppContext& context, RowButtonBar* buttons, QObject* parent = nullptr);

    // Registers a table; returns its copied-flag index.
    int addTable(RuleTableView* view, TableRules rules);
    // Which registered table the buttons act on (the table of the active page); default 0.
    std::function<int()> activeTable = [] { return 0; };

    // Clears every copied flag (each time the window is shown).
    void clearCopied() { flags_.clear(); }

    // Replaces the shared action of a button; an empty action makes the button do nothing.
    void replaceAction(Button button, std::function<void()> action);

    void copyRow();
    void pasteRow();
    void insertRow();
    void deleteRow();
    void exportTable(int table);
    void importTable(int table);

    // Shows a row of the table of that CSV name: its page in front, the row selected. False when
    // the window has no such table.
    bool showRow(const QString& csvName, int row);

    TableUndo& undoStep() { return undo_; }
    // The proposed path of an exported file: NAME.csv in the project folder.
    QString proposedCsvPath(const QString& name) const;

private:
    struct Registered {
        RuleTableView* view;
        TableRules rules;
    };
    void run(Button button);
    // The data map with this window's rows in place of their saved files'.
    void openDataMap();
    Registered& active();
    // The selected rows when there are several, else the current row; empty when none.
    std::vector<int> rowsToChange(RuleTableView* view) const;

    AppContext& context_;
    std::vector<Registered> tables_;
    CopiedFlags flags_;
    std::map<Button, std::function<void()>> replaced_;
    TableUndo undo_;
};

}  // namespace lumicor
