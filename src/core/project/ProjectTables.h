#pragma once

#include "core/tables/TableCsv.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <functional>
#include <vector>

namespace lumicor {

// A rule table of the project that exchanges with spreadsheets as a CSV file or a workbook.
struct ProjectTable {
    QString name;      // as lumicor-cli names it: "bacnet-read"
    QString fileName;  // its project file; the table belongs to the variants whose steps edit that file
    std::function<CsvExchange(const QString& projectFolder, const Catalogue& catalogue)> exportCsv;
    std::function<CsvExchange(const QString& projectFolder, int productVariant, const SheetText& sheet,
                              const Catalogue& catalogue, const CsvImportOptions& options)>
        importCsv;
};

// Every exchangeable table, in the order of the main window's steps.
const std::vector<ProjectTable>& projectTables();
// The table of that name; null when there is none.
const ProjectTable* findProjectTable(const QString& name);
// Whether the variant's steps include the window that edits the table.
bool tableAppliesTo(const ProjectTable& table, int productVariant);

}  // namespace lumicor
