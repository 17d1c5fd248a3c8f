#pragma once

#include "core/common/Xml.h"
#include "core/tables/TableCsv.h"
#include "core/tables/TableFile.h"

namespace lumicor {

// The import rules of one table (the window's table tableIndex) of a model that validates as a
// whole: check(model) runs the window's OK checks on a copy of the model holding the candidate in
// place of the table. The rules refer to the model, which must outlive them.
template <typename Model, typename Check>
CsvTableRules csvRulesChecking(const Model& model, RuleTable Model::*table, int tableIndex, int keyColumn,
                               bool enableFirst, Check check)
{
    CsvTableRules rules;
    rules.emptyRow = emptyTableRow((model.*table).fieldCount(), enableFirst);
    rules.keyColumn = keyColumn;
    rules.capacity = (model.*table).rowCount();
    rules.table = tableIndex;
    rules.check = [&model, table, check](const RuleTable& candidate) {
        Model probe = model;
        probe.*table = candidate;
        return check(probe);
    };
    return rules;
}

// Why a loaded table file cannot be exchanged: unreadable, or (for an import, which saves)
// holding rows that the table cannot show and the save would drop. Empty when it can.
QString tableFileExchangeProblem(const TableFile& file, bool importing, const Catalogue& catalogue);

// Refuses an import that holds no rows unless the options allow it: sets result's error and
// refusedEmpty and returns true when refused.
bool refuseEmptyImport(const CsvImport& imported, const CsvImportOptions& options, CsvExchange& result);

// Exports one loaded table of a table file with its column titles.
CsvExchange exportTableFile(const TableFile& file, RuleTable& table, const std::vector<int>& titles,
                            const Catalogue& catalogue);

// Imports into the loaded table and, when the whole file passes, writes the project file as the
// window's OK does. Model gives the file (file) and the document (buildDocument).
template <typename Model>
CsvExchange importTableFile(const QString& path, Model& model, RuleTable& table, const std::vector<int>& titles,
                            const CsvTableRules& rules, const SheetText& sheet, const Catalogue& catalogue,
                            const CsvImportOptions& options = {})
{
    CsvExchange result;
    result.error = tableFileExchangeProblem(model.file, true, catalogue);
    if (!result.error.isEmpty())
        return result;
    setColumnTitles(table, titles, catalogue);
    const CsvImport imported = importTableSheet(sheet, table, rules, catalogue);
    result.notes = imported.notes;
    if (imported.fault.failed()) {
        result.error = imported.fault.text(catalogue);
        return result;
    }
    if (refuseEmptyImport(imported, options, result))
        return result;
    replaceRows(table, imported.rows, rules.emptyRow);
    pugi::xml_document document;
    model.buildDocument(document);
    QString error;
    if (!saveXmlFile(document, path, &error, XmlLayout::Indented))
        result.error = model.file.xml().saveFailedMessage(error, catalogue);
    return result;
}

}  // namespace lumicor
