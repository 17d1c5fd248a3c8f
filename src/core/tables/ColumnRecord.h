#pragma once

#include "core/tables/RuleTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace lumicor {

// How one attribute of a row element maps to a table column.
struct RowAttribute {
    const char* name;
    int column;  // field column, from 1
    // An optional attribute gives missingText when absent; a required one makes the file
    // unreadable (its cell stays empty and reading goes on).
    bool required = true;
    QString missingText;
    // Conversions between the cell and the attribute, where they differ.
    std::function<QString(const QString& attribute)> fromFile;
    std::function<QString(const QString& cell)> toFile;
};

// One field column of a table, declared once: its title and header hint (catalogue entries), its
// editor, and the attribute of the row element that keeps its cell in the project file. The
// table's columns, the reading and writing of its rows, its CSV titles and the window's header
// texts all come from these records. A table of the Modbus read rules, for example:
//   {.title = 2310, .width = 110, .attribute = "IP_Address"},                       required
//   {.title = 2320, .kind = ColumnKind::CheckBox, .width = 45, .attribute = "Swap", .missing = "N"},
// The fault texts of the checks stay with the checks, which name the column of each fault.
// A check box's cell is "Y" or "N" as the compilation reads its attribute (reading; an absent
// attribute gives missing), so the window and a spreadsheet show what the device will do.
struct ColumnRecord {
    int title = 0;  // catalogue entry of the title
    int hint = 0;   // catalogue entry of the header hint; 0 shows none
    ColumnKind kind = ColumnKind::Text;
    // How the compilation compares the attribute with "Y" (a check box) or with the items (a
    // fixed list): a spreadsheet's cell becomes an item only where the device cannot tell them apart.
    CellReading reading = CellReading::AsWritten;
    int width = 64;
    QStringList choices = {};  // for the two list kinds
    bool hidden = false;
    bool readOnly = false;
    bool takesLineBreaks = false;  // a text laid out over lines (a template)
    const char* attribute = nullptr;   // the row element's attribute; null when the file has none
    std::optional<QString> missing = {};  // the cell of an absent attribute; none: the attribute is required
    std::function<QString(const QString& attribute)> fromFile = {};
    std::function<QString(const QString& cell)> toFile = {};
    // A topic column's title in the flat file of its owners, where its own title is also an owner
    // column's ("Topic Enable" beside the user's "Enable"); 0 where it is not.
    int flatTitle = 0;
};

// The columns of one table, in column order (field column 1 first).
struct TableRecord {
    int numberTitle = 0;  // catalogue entry of the row-number column's title ("N")
    std::vector<ColumnRecord> columns;

    std::vector<TableColumn> tableColumns() const;
    // A table of these columns with rows empty rows.
    RuleTable newTable(int rows) const { return RuleTable(tableColumns(), rows); }
    // The title entries, the row-number column's first (as setColumnTitles takes them).
    std::vector<int> titles() const;
    // The row element's attributes, in column order.
    std::vector<RowAttribute> attributes() const;
};

// A column of a table that shows one item of a list per row (a user, a topic, a bridge): its
// record and the item's field it shows. A check box shows a bool field.
template <class Item>
struct ItemColumn {
    ColumnRecord column;
    std::variant<QString Item::*, bool Item::*> field;
};

// The record of such a table, with the copying between an item and its row's cells.
template <class Item>
class ItemRecord : public TableRecord {
public:
    using Field = std::variant<QString Item::*, bool Item::*>;

    // attributeOrder lists the columns in the order of their attributes in the file, where it
    // differs from the column order.
    ItemRecord(int numberTitle, std::vector<ItemColumn<Item>> columns, std::vector<int> attributeOrder = {})
    {
        this->numberTitle = numberTitle;
        for (ItemColumn<Item>& column : columns) {
            this->columns.push_back(std::move(column.column));
            fields_.push_back(column.field);
        }
        for (int c = 1; c <= columnCount(); ++c)
            order_.push_back(attributeOrder.empty() ? c : attributeOrder[static_cast<size_t>(c - 1)]);
    }

    int columnCount() const { return static_cast<int>(fields_.size()); }
    const Field& field(int column) const { return fields_[static_cast<size_t>(column - 1)]; }
    const char* attribute(int column) const { return this->columns[static_cast<size_t>(column - 1)].attribute; }
    // The columns in the order of their attributes in the file.
    const std::vector<int>& attributeOrder() const { return order_; }

    // The item as its row shows it: a bool as "Y" or "N".
    QStringList cells(const Item& item) const
    {
        QStringList cells;
        for (const Field& field : fields_) {
            if (const auto* text = std::get_if<QString Item::*>(&field))
                cells << item.**text;
            else
                cells << (item.*std::get<bool Item::*>(field) ? QStringLiteral("Y") : QStringLiteral("N"));
        }
        return cells;
    }
    // Takes a row's cells into the item's fields: a bool is true for "Y".
    void store(const QStringList& cells, Item& item) const
    {
        for (int c = 1; c <= columnCount(); ++c) {
            const QString cell = cells.value(c - 1);
            if (const auto* text = std::get_if<QString Item::*>(&field(c)))
                item.**text = cell;
            else
                item.*std::get<bool Item::*>(field(c)) = cell == QLatin1String("Y");
        }
    }
    Item itemOf(const QStringList& cells) const
    {
        Item item;
        store(cells, item);
        return item;
    }

private:
    std::vector<Field> fields_;
    std::vector<int> order_;
};

}  // namespace lumicor
