#pragma once

#include "core/app/AppSettingsFile.h"
#include "core/tables/RowClipboard.h"
#include "core/tables/RuleTable.h"
#include "ui/common/RuleTableModel.h"

#include <QLabel>
#include <QTableView>
#include <functional>
#include <map>

namespace lumicor {

// The view of every rule table: a QTableView over the core table (no widget per cell). The row
// numbers are the fixed vertical header (column 0, 40 pixels, title in the corner); field
// columns take their widths, hidden flags, titles and hints from the core columns. Enter jump
// and title auto-size follow the application options, read when they are used.
class RuleTableView : public QTableView {
    Q_OBJECT
public:
    RuleTableView(RuleTable& table, const AppSettings& options, QWidget* parent = nullptr);

    RuleTable& table() { return table_; }
    RuleTableModel* tableModel() const { return model_; }

    // Title of column 0 ("N").
    void setNumberTitle(const QString& title);
    // Re-applies the core columns' widths and hidden flags (after a mode or variant change).
    void applyColumnLayout();
    // Re-reads titles and hints (after the window's language setup changed them).
    void refreshHeaders() { model_->refreshHeaders(); }
    // A click on a row number selects the whole row (windows that ask for it).
    void setNumberClickSelectsRow(bool selects);
    // Whether this table follows the Enter-jump option (on by default); a window may bind the
    // jump to some of its tables only.
    void setEnterJumpEnabled(bool enabled) { enterJumpEnabled_ = enabled; }
    // A double-click on a data cell of this field column runs action (a picker) instead of
    // starting the cell's editor.
    void setDoubleClickAction(int column, std::function<void(int row)> action);

    // The current cell in table numbering (row and column from 1; 0 when there is none).
    CellPosition currentCell() const;
    void setCurrentCell(CellPosition cell);
    int currentRow() const { return currentCell().row; }

    // Grids that are not rule tables (one row per list item) take neither Enter jump nor
    // title auto-size.
    void setUsesTableOptions(bool uses) { usesOptions_ = uses; }

    // Table_Double_Click on a title: fits the column to its widest text when the option is on.
    void titleDoubleClicked(int column);

signals:
    void cellDoubleClicked(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void updateGeometries() override;

private:
    void jumpOnEnter();
    void selectWholeRow(int section);

    RuleTable& table_;
    const AppSettings& options_;
    RuleTableModel* model_;
    QLabel* numberTitle_;
    std::map<int, std::function<void(int)>> doubleClickActions_;
    bool usesOptions_ = true;
    bool enterJumpEnabled_ = true;
};

}  // namespace lumicor
