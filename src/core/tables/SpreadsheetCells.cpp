/*
 * Converts cell texts read from a spreadsheet into what a rule-table column holds, or into a
 * reason for refusing the cell. The constructor builds one map per column, from folded item key to
 * choice, for fixed lists compared ignoring case. take then normalises check-box words, refuses
 * characters XML cannot hold and maps a fixed-list cell to its choice's own spelling.
 */
#include "core/tables/SpreadsheetCells.h"

#include "core/common/Xml.h"
#include "core/tables/CellEntry.h"
#include "core/texts/FormatFields.h"

namespace lumicor {
namespace {

std::optional<QString> checkBoxText(const QString& cell)
{
    // The cell is trimmed and case-folded before lookup, so " Yes " reads as ticked and a blank
    // cell as unticked.
    static const QHash<QString, QString> values = {
        {QStringLiteral("y"), QStringLiteral("Y")},     {QStringLiteral("yes"), QStringLiteral("Y")},
        {QStringLiteral("1"), QStringLiteral("Y")},     {QStringLiteral("true"), QStringLiteral("Y")},
        {QStringLiteral("x"), QStringLiteral("Y")},     {QStringLiteral("n"), QStringLiteral("N")},
        {QStringLiteral("no"), QStringLiteral("N")},    {QStringLiteral("0"), QStringLiteral("N")},
        {QStringLiteral("false"), QStringLiteral("N")}, {QString(), QStringLiteral("N")},
    };
    const auto found = values.constFind(cell.trimmed().toCaseFolded());
    return found != values.constEnd() ? std::optional<QString>(*found) : std::nullopt;
}

// The key an item is found by where the column reads it in any letter case; none where it
// reads it letter for letter.
std::optional<QString> itemKey(const QString& text, CellReading reading)
{
    switch (reading) {
    // With no key, take returns the cell as written without matching it to a choice.
    case CellReading::AsWritten: return std::nullopt;
    case CellReading::IgnoringCase: return text.toCaseFolded();
    case CellReading::IgnoringCaseAndBlanks: return text.trimmed().toCaseFolded();
    }
    return std::nullopt;
}

}  // namespace

SpreadsheetCells::SpreadsheetCells(const RuleTable& table, const Catalogue& catalogue)
    : table_(table), catalogue_(catalogue)
{
    // Indexed once, so a long list (the 1500 positions) is looked up at once for each cell.
    for (int c = 1; c <= table.fieldCount(); ++c) {
        QHash<QString, QString> items;
        const TableColumn& column = table.column(c);
        if (column.kind == ColumnKind::FixedList) {
            for (const QString& choice : column.choices) {
                // When two choices give the same key, the later one is kept.
                if (const std::optional<QString> key = itemKey(choice, column.reading))
                    items.insert(*key, choice);
            }
        }
        // A map is pushed for every column, empty or not, so the vector is indexed by column - 1.
        choices_.push_back(items);
    }
}

std::optional<QString> SpreadsheetCells::take(int column, const QString& cell, QString& reason) const
{
    const TableColumn& definition = table_.column(column);
    if (definition.kind == ColumnKind::CheckBox) {
        const std::optional<QString> text = checkBoxText(cell);
        // Any word outside the list is refused with its text shown, e.g. "maybe".
        if (!text)
            reason = formatFields(catalogue_.text(2832), {cell});
        return text;
    }
    if (definition.kind == ColumnKind::FixedList && holdsTabOrLineBreak(cell)) {
        reason = formatFields(catalogue_.text(2890), {cell});
        return std::nullopt;
    }
    // Refused here, where the user can see which cell holds it, rather than when saving.
    const QString character = characterXmlCannotHold(cell);
    if (!character.isEmpty()) {
        reason = formatFields(catalogue_.text(2833), {character});
        return std::nullopt;
    }
    // When blanks are ignored, " LEFT " folds to "left" and comes back as the choice "Left".
    if (const std::optional<QString> key = itemKey(cell, definition.reading); key && definition.kind == ColumnKind::FixedList) {
        const QHash<QString, QString>& items = choices_[static_cast<size_t>(column - 1)];
        if (const auto found = items.constFind(*key); found != items.constEnd())
            return *found;
    }
    // A cell matching no choice, and any text or editable-list cell, is kept as it is and not
    // refused here.
    return cell;
}

}  // namespace lumicor
