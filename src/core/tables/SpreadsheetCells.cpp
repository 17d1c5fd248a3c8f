#include "core/tables/SpreadsheetCells.h"

#include "core/common/Xml.h"
#include "core/texts/FormatFields.h"

namespace lumicor {
namespace {

QString folded(const QString& text)
{
    return text.trimmed().toCaseFolded();
}

std::optional<QString> checkBoxText(const QString& cell)
{
    const QString value = folded(cell);
    if (value.isEmpty())
        return QString();
    if (value == QLatin1String("y") || value == QLatin1String("1") || value == QLatin1String("true")
        || value == QLatin1String("x"))
        return QStringLiteral("Y");
    if (value == QLatin1String("n") || value == QLatin1String("0") || value == QLatin1String("false"))
        return QStringLiteral("N");
    return std::nullopt;
}

}  // namespace

SpreadsheetCells::SpreadsheetCells(const RuleTable& table, const Catalogue& catalogue)
    : table_(table), catalogue_(catalogue)
{
    // Indexed once, so a long list (the 1500 positions) is looked up at once for each cell.
    for (int c = 1; c <= table.fieldCount(); ++c) {
        QHash<QString, QString> items;
        if (table.column(c).kind == ColumnKind::FixedList) {
            for (const QString& choice : table.column(c).choices)
                items.insert(folded(choice), choice);
        }
        choices_.push_back(items);
    }
}

std::optional<QString> SpreadsheetCells::take(int column, const QString& cell, QString& reason) const
{
    const TableColumn& definition = table_.column(column);
    if (definition.kind == ColumnKind::CheckBox) {
        const std::optional<QString> text = checkBoxText(cell);
        if (!text)
            reason = formatFields(catalogue_.text(2832), {cell});
        return text;
    }
    if (definition.kind != ColumnKind::FixedList || cell.trimmed().isEmpty()) {
        // Refused here, where the user can see which cell holds it, rather than when saving.
        const QString character = characterXmlCannotHold(cell);
        if (character.isEmpty())
            return cell;
        reason = formatFields(catalogue_.text(2833), {character});
        return std::nullopt;
    }
    const QHash<QString, QString>& items = choices_[static_cast<size_t>(column - 1)];
    const auto found = items.constFind(folded(cell));
    if (found != items.constEnd())
        return *found;
    reason = formatFields(catalogue_.text(2834), {cell});
    if (!definition.choices.isEmpty() && definition.choices.size() <= 16)
        reason += QStringLiteral(" (%1)").arg(definition.choices.join(QStringLiteral(", ")));
    return std::nullopt;
}

}  // namespace lumicor
