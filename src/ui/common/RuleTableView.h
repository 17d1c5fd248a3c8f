#pragma once

#include "core/app/AppContext.h"
#include "core/common/MessageBoxes.h"
#include "core/tables/RowClipboard.h"
#include "core/tables/RuleTable.h"
#include "core/tables/TableUndo.h"
#include "ui/common/RuleTableModel.h"

#include <QBasicTimer>
#include <QLabel>
#include <QPersistentModelIndex>
#include <QTableView>
#include <functional>
#include <map>
#include <optional>

namespace lumicor {

// The view of every rule table: a QTableView over the core table (no widget per cell). The row
// numbers are the fixed vertical header (column 0, 40 pixels, title in the corner); field
// columns take their widths, hidden flags, titles and hints from the core columns. Enter jump
// and title auto-size follow the application options, read when they are used.
// Editing: a click on the current cell, F2, Alt+Down or a typed key opens the current cell's
// editor (a list cell shows its list); a typed key becomes the first character of the entry.
// Keyboard: arrows and Tab move between cells (Tab from an editor stores its cell and opens none); Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the
// next and previous control, from a cell editor too; Enter stays in the grid (it never presses
// the window's default button).
// Nothing but the user's clicks and the arrow keys moves the current cell: there is no keyboard
// search, and a click never scrolls the grid under the pointer.
// Spreadsheet editing: click, Shift- and Ctrl-click on cells and row numbers and Ctrl+A select;
// Ctrl+C copies the selected cells as tab-separated text, Ctrl+V pastes such text at the
// current cell (all or nothing), also from an open cell editor, Delete clears the selected cells,
// Ctrl+Z takes back the window's changes one by one (each typed cell, paste, clear, row insert or
// delete, import), Ctrl+F finds a text and F3 the next (saying when it went on from row 1). The context menu holds the same, and the CSV export and import when the window
// gives them.
class RuleTableView : public QTableView {
    Q_OBJECT
public:
    // The options and the catalogue are the context's.
    RuleTableView(RuleTable& table, const AppContext& context, QWidget* parent = nullptr);

    RuleTable& table() { return table_; }
    RuleTableModel* tableModel() const { return model_; }
    using QTableView::edit;

    // Title of column 0 ("N").
    void setNumberTitle(const QString& title);
    // What the keys do in the grid: told to screen readers and as the hint of the row numbers.
    void setKeyHelp(const QString& help);
    // Re-applies the core columns' widths and hidden flags (after a mode or variant change).
    void applyColumnLayout();
    // Re-reads titles and hints (after the window's language setup changed them).
    void refreshHeaders() { model_->refreshHeaders(); }
    // Where refused cell entries are reported (the window's message boxes).
    void setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes; }
    MessageBoxes* messageBoxes() const { return boxes_; }
    const Catalogue& catalogue() const { return catalogue_; }
    // A double-click on a data cell of this field column runs action (a picker) instead of
    // starting the cell's editor; so do F2, Alt+Down and Enter (unless Enter jumps) on the cell.
    void setDoubleClickAction(int column, std::function<void(int row)> action);

    // The current cell in table numbering (row and column from 1; 0 when there is none).
    CellPosition currentCell() const;
    void setCurrentCell(CellPosition cell);
    int currentRow() const { return currentCell().row; }
    // Each show: row 1, column 1, scrolled home, the columns as the window defines them.
    void startAtHome();

    // The rows holding a selected cell, in order.
    std::vector<int> selectedRows() const;
    // The shown field columns, in order.
    std::vector<int> visibleColumns() const;
    void copySelection();
    // Pastes tab-separated text at the current cell; a refusal is reported and changes nothing.
    // True when pasted.
    bool pasteText(const QString& text);
    // Ctrl+V in the current cell's editor: a block of cells is pasted into the grid (the editor
    // closes without storing its text), one cell's text goes into the editor. False when the
    // editor should paste it itself (nothing to paste, or an editor without a text field).
    bool pasteIntoEditor(QWidget* editor, const QString& text);
    void clearSelectedCells();
    void undo();
    // Moves to the next cell holding the text (from the current cell on); says so when none does.
    void findText(const QString& text);

    // The window's undo steps, shared by its tables; a view starts with its own.
    void shareUndo(TableUndo* undo) { undo_ = undo; }
    TableUndo& undoStep() { return *undo_; }
    // The export and import of this table as a CSV file or workbook, offered in the context menu.
    void setExchange(std::function<void()> exportFile, std::function<void()> importFile);
    // "Data Map..." in the context menu, for a table whose rows address the data areas; the
    // caption is read when the menu opens.
    void setDataMapAction(std::function<QString()> caption, std::function<void()> open);

    // Grids that are not rule tables (one row per list item) take neither Enter jump nor
    // title auto-size, and typing in them is no undo step (it ends the grid's steps).
    void setUsesTableOptions(bool uses) { usesOptions_ = uses; }

    // Table_Double_Click on a title: fits the column to its widest text when the option is on.
    void titleDoubleClicked(int column);

signals:
    void cellDoubleClicked(int row, int column);

protected slots:
    // An editor released during its own commit (the answer to the edit rebuilt the table) has
    // nothing left to commit or close.
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyboardSearch(const QString&) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void updateGeometries() override;

private:
    void jumpOnEnter();
    // Runs the current cell's picker, when its column has one and no cell is being edited.
    bool runPicker();
    // Ctrl+F: asks for the text; F3: the last text again (asks when there is none).
    void askAndFind();
    void findNext();
    // Handles the spreadsheet keys; false for other keys.
    bool spreadsheetKey(QKeyEvent* event);
    void showMenuAtCurrentCell();
    void selectCells(CellPosition first, CellPosition last);
    // A single pasted value over a selected rectangle: the block filling it and its top left cell.
    std::optional<CellPosition> selectedBlockStart(std::vector<QStringList>& block) const;
    bool cellEditable(int row, int column) const;
    // Opens the cell's editor as a click or F2 does; a list cell shows its list.
    void openWithList(const QModelIndex& index);

    RuleTable& table_;
    const AppSettings& options_;
    const Catalogue& catalogue_;
    RuleTableModel* model_;
    QLabel* numberTitle_;
    std::map<int, std::function<void(int)>> doubleClickActions_;
    bool usesOptions_ = true;
    MessageBoxes* boxes_ = nullptr;
    bool pressOnCurrent_ = false;
    bool showListOnOpen_ = false;
    // A click on the current cell of a column with a double-click action waits for a second click.
    QBasicTimer clickEdit_;
    QPersistentModelIndex clickedCell_;
    TableUndo ownUndo_;
    TableUndo* undo_ = &ownUndo_;
    QString findWhat_;
    std::function<void()> exportFile_;
    std::function<void()> importFile_;
    std::function<QString()> dataMapCaption_;
    std::function<void()> openDataMap_;
};

}  // namespace lumicor
