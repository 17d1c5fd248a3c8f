#pragma once

#include "core/app/AppContext.h"
#include "core/tables/RowClipboard.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableView.h"

#include <QObject>
#include <functional>
#include <map>
#include <vector>

namespace lumicor {

// The shared behaviour of the row buttons of a window with one or more rule tables. Each
// registered table has a copied flag (its registration index); the buttons act on the active
// table. A window whose button does something else replaces that button's action.
class RuleTableActions : public QObject {
    Q_OBJECT
public:
    struct TableRules {
        // Insert_Row's enable choice: true when column 1 is an enable check box.
        bool insertEnables = false;
        // The confirmation asked before Delete_Row of a row (the window's text with the number).
        std::function<QString(int row)> deleteQuestion;
    };

    enum class Button { Delete, Insert, Copy, Paste };

    RuleTableActions(AppContext& context, RowButtonBar* buttons, QObject* parent = nullptr);

    // Registers a table; returns its copied-flag index.
    int addTable(RuleTableView* view, TableRules rules);
    // Which registered table the buttons act on (the table of the active page); default 0.
    std::function<int()> activeTable = [] { return 0; };

    // Clears every copied flag (each time the window is shown).
    void clearCopied() { flags_.clear(); }
    const CopiedFlags& copiedFlags() const { return flags_; }

    // Replaces the shared action of a button; an empty action makes the button do nothing.
    void replaceAction(Button button, std::function<void()> action);

    void copyRow();
    void pasteRow();
    void insertRow();
    void deleteRow();

private:
    struct Registered {
        RuleTableView* view;
        TableRules rules;
    };
    void run(Button button);
    Registered& active();

    AppContext& context_;
    std::vector<Registered> tables_;
    CopiedFlags flags_;
    std::map<Button, std::function<void()>> replaced_;
};

}  // namespace lumicor
