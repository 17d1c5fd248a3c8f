#pragma once

#include "core/tables/RuleTable.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace lumicor {

// Qt adapter over a core rule table: model column m is field column m + 1, model row r is data
// row r + 1; the vertical header gives the row numbers. Check-box columns are check states
// ("Y"/"N"), the list columns offer their choices through ChoicesRole.
class RuleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ChoicesRole = Qt::UserRole + 1;
    static constexpr int KindRole = Qt::UserRole + 2;
    // Titles shown in a cell's choice list, not choosable: QVariantList of {position, title}, the
    // title going before the choice at that position.
    static constexpr int ChoiceGroupsRole = Qt::UserRole + 3;

    explicit RuleTableModel(RuleTable& table, QObject* parent = nullptr);
    ~RuleTableModel() override;

    RuleTable& table() { return table_; }
    const RuleTable& table() const { return table_; }

    // Background of a field column (1-based).
    void setColumnBackground(int column, const QColor& color) { backgrounds_[column] = color; }
    // Cells for which editable returns false are read-only on top of the read-only columns
    // (row and column 1-based).
    void setCellEditable(std::function<bool(int row, int column)> editable) { cellEditable_ = std::move(editable); }
    // Tables whose lists differ from row to row: a cell for which choices gives a list is edited
    // with a fixed list of those texts, whatever its column's kind.
    void setCellChoices(std::function<std::optional<QStringList>(int row, int column)> choices)
    {
        cellChoices_ = std::move(choices);
    }
    // Group titles in the choice lists of single cells (ChoiceGroupsRole).
    void setCellChoiceGroups(std::function<std::vector<std::pair<int, QString>>(int row, int column)> groups)
    {
        cellChoiceGroups_ = std::move(groups);
    }
    // Tooltips of single cells; an empty text gives none.
    void setCellToolTip(std::function<QString(int row, int column)> toolTip) { cellToolTip_ = std::move(toolTip); }
    // Backgrounds of single cells; an invalid colour leaves the column's.
    void setCellBackground(std::function<QColor(int row, int column)> background)
    {
        cellBackground_ = std::move(background);
    }
    // Re-reads titles, hints and cell editability after the window changed them.
    void refreshHeaders();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The user is about to change a cell's text through the view (its undo step starts here).
    void aboutToEdit();
    // The user changed a cell's text through the view (not emitted for changes made by code).
    void cellEdited(int row, int column);

private:
    RuleTable& table_;
    std::map<int, QColor> backgrounds_;
    std::function<bool(int, int)> cellEditable_;
    std::function<std::optional<QStringList>(int, int)> cellChoices_;
    std::function<QColor(int, int)> cellBackground_;
    std::function<std::vector<std::pair<int, QString>>(int, int)> cellChoiceGroups_;
    std::function<QString(int, int)> cellToolTip_;
};

}  // namespace lumicor
