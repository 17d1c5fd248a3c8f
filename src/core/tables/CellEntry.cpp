/*
 * Checks text typed or pasted into a cell's editor against the cell's column. checkTypedEntry
 * sends fixed-list columns to checkListEntry. That function matches the text against the column's
 * choices, or reads it as a number when numberRange finds a long run of consecutive numbers. Any
 * other column refuses a tab or line break it does not take, and any character
 * characterXmlCannotHold reports. Refusals are catalogue texts that name the column through
 * inColumn.
 */
#include "core/tables/CellEntry.h"

#include "core/common/Xml.h"
#include "core/texts/FormatFields.h"

namespace lumicor {
namespace {

// Lists up to this length are short enough to pick from.
constexpr int longListLength = 20;

// " in \"Title\"" for messages; empty for a column without a title.
QString inColumn(const TableColumn& column, const Catalogue& catalogue)
{
    // A title of only whitespace counts as none.
    const QString title = column.title.trimmed();
    return title.isEmpty() ? QString() : formatFields(catalogue.text(2831), {title});
}

}  // namespace

std::optional<NumberRange> numberRange(const TableColumn& column)
{
    // Only fixed lists of more than longListLength items can be a range; shorter ones are picked
    // from.
    if (column.kind != ColumnKind::FixedList || column.choices.size() <= longListLength)
        return std::nullopt;
    bool ok = false;
    // The first item must read as a number, and each later item must be exactly the decimal text
    // of the one before plus 1, so "01" or a gap fails. For example, "0" to "1499" gives {0,
    // 1499}.
    const int first = column.choices.first().toInt(&ok);
    if (!ok)
        return std::nullopt;
    for (int i = 0; i < column.choices.size(); ++i) {
        if (column.choices[i] != QString::number(first + i))
            return std::nullopt;
    }
    return NumberRange{first, first + static_cast<int>(column.choices.size()) - 1};
}

CellEntry checkListEntry(const TableColumn& column, const QString& typed, const Catalogue& catalogue)
{
    const QString text = typed.trimmed();
    // Empty after trimming is accepted with empty text, which clears the cell.
    if (text.isEmpty())
        return {true, QString(), {}};
    const auto range = numberRange(column);
    if (range) {
        bool number = false;
        // A number in range is stored as QString::number gives it, so a typed "007" becomes "7".
        const int value = text.toInt(&number);
        if (number && value >= range->minimum && value <= range->maximum)
            return {true, QString::number(value), {}};
    }
    for (const QString& choice : column.choices) {
        if (choice.compare(text, Qt::CaseInsensitive) == 0)
            return {true, choice, {}};
    }
    // The start of an item completes it, as the open list's search does: the first that starts so.
    for (const QString& choice : column.choices) {
        // In a list edited as a number, no prefix completion is done, so a partial number never
        // completes to a different item.
        if (!range && choice.startsWith(text, Qt::CaseInsensitive))
            return {true, choice, {}};
    }
    const QString name = inColumn(column, catalogue);
    // The message quotes the text as typed, untrimmed. A range names its bounds (entry 2828); any
    // other list names all its choices, joined by ", " (entry 2829).
    if (range)
        return {false, {}, formatFields(catalogue.text(2828), {typed, name, QString::number(range->minimum),
                                                               QString::number(range->maximum)})};
    return {false, {}, formatFields(catalogue.text(2829), {typed, name, column.choices.join(QStringLiteral(", "))})};
}

bool holdsTabOrLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool refusesTabOrLineBreak(const TableColumn& column, const QString& text)
{
    // A column that takes line breaks takes tabs too.
    return !column.takesLineBreaks && holdsTabOrLineBreak(text);
}

CellEntry checkTypedEntry(const TableColumn& column, const QString& typed, const Catalogue& catalogue)
{
    // Fixed-list columns skip the tab and file-character checks, since what they accept is a
    // listed choice, a number in range or empty.
    if (column.kind == ColumnKind::FixedList)
        return checkListEntry(column, typed, catalogue);
    if (refusesTabOrLineBreak(column, typed))
        return {false, {}, formatFields(catalogue.text(2892), {inColumn(column, catalogue)})};
    const QString character = characterXmlCannotHold(typed);
    if (character.isEmpty())
        return {true, typed, {}};
    return {false, {}, formatFields(catalogue.text(2830), {inColumn(column, catalogue), character})};
}

}  // namespace lumicor
