/*
 * Adapts the core RuleTable to Qt's model interface. The constructor hooks the table's changed and
 * reset callbacks so that edits made in the core reach the attached views, and the destructor
 * unhooks them. Reads first ask the optional per-cell callbacks (choices, groups, tooltip,
 * background) and then fall back to the column definition. Writes through setData turn check
 * states into "Y"/"N" text and wrap each real change in aboutToEdit and cellEdited.
 */
#include "ui/common/RuleTableModel.h"

namespace lumicor {

RuleTableModel::RuleTableModel(RuleTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table)
{
    // Core rows count from 1, so a change to table rows 1 to 3 is reported for model rows 0 to 2,
    // across every column.
    table_.changed = [this](int firstRow, int lastRow) {
        emit dataChanged(index(firstRow - 1, 0), index(lastRow - 1, columnCount() - 1));
    };
    // The pair brackets no change of its own: views drop their indexes and re-read rows, columns
    // and cells from the table.
    table_.reset = [this] {
        beginResetModel();
        endResetModel();
    };
}

RuleTableModel::~RuleTableModel()
{
    // Both callbacks capture this, so clearing them stops the table from calling into a destroyed
    // model.
    table_.changed = nullptr;
    table_.reset = nullptr;
}

void RuleTableModel::refreshHeaders()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int RuleTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.rowCount();
}

int RuleTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.fieldCount();
}

QVariant RuleTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    const TableColumn& definition = table_.column(column);
    const bool checkBox = definition.kind == ColumnKind::CheckBox;
    // A per-cell list overrides the column: that cell reports the list and the FixedList kind, so
    // it is edited as a fixed list whatever its column's kind; a nullopt falls through to the
    // column's own choices and kind.
    if (cellChoices_ && (role == ChoicesRole || role == KindRole)) {
        if (const std::optional<QStringList> choices = cellChoices_(row, column))
            return role == ChoicesRole ? QVariant(*choices) : QVariant(static_cast<int>(ColumnKind::FixedList));
    }
    // Always answered, even without a callback; an empty list means no titles.
    if (role == ChoiceGroupsRole) {
        QVariantList groups;
        if (cellChoiceGroups_) {
            for (const auto& [position, title] : cellChoiceGroups_(row, column))
                groups << QVariant(QVariantList{position, title});
        }
        return groups;
    }
    if (cellToolTip_ && role == Qt::ToolTipRole) {
        const QString toolTip = cellToolTip_(row, column);
        return toolTip.isEmpty() ? QVariant() : QVariant(toolTip);
    }
    // An invalid colour falls through to the column background in the switch below.
    if (cellBackground_ && role == Qt::BackgroundRole) {
        const QColor colour = cellBackground_(row, column);
        if (colour.isValid())
            return colour;
    }
    switch (role) {
    case Qt::DisplayRole:
        // Check-box cells show no text, only a check state; EditRole still gives their raw text.
        return checkBox ? QVariant() : QVariant(table_.cell(row, column));
    case Qt::EditRole:
        return table_.cell(row, column);
    case Qt::CheckStateRole:
        return checkBox ? QVariant(table_.isChecked(row, column) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::BackgroundRole: {
        const auto found = backgrounds_.find(column);
        return found == backgrounds_.end() ? QVariant() : QVariant(found->second);
    }
    case ChoicesRole:
        return definition.choices;
    case KindRole:
        return static_cast<int>(definition.kind);
    default:
        return {};
    }
}

bool RuleTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    QString text;
    if (role == Qt::CheckStateRole)
        text = value.toInt() == Qt::Checked ? QStringLiteral("Y") : QStringLiteral("N");
    else if (role == Qt::EditRole)
        text = value.toString();
    else
        return false;
    // Writing the same text succeeds without signals, so no undo step is started for it.
    if (table_.cell(row, column) == text)
        return true;
    emit aboutToEdit();
    table_.setCell(row, column, text);
    emit cellEdited(row, column);
    return true;
}

Qt::ItemFlags RuleTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    const TableColumn& definition = table_.column(column);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Read-only cells stay enabled and selectable, so they can still be selected and copied.
    if (definition.readOnly || (cellEditable_ && !cellEditable_(row, column)))
        return flags;
    // Check boxes are toggled, never edited, so they get ItemIsUserCheckable and no editor.
    return flags | (definition.kind == ColumnKind::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant RuleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row numbers shown from 1, matching the core numbering.
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= table_.fieldCount())
        return {};
    const TableColumn& definition = table_.column(section + 1);
    if (role == Qt::DisplayRole)
        return definition.title;
    if (role == Qt::ToolTipRole && !definition.hint.trimmed().isEmpty())
        return definition.hint;
    return {};
}

}  // namespace lumicor
