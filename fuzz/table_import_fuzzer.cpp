#include "FuzzFiles.h"
#include "core/project/ProjectTables.h"
#include "core/texts/Catalogue.h"

#include <QFile>
#include <cstdlib>
#include <vector>

namespace {

// A variant whose steps include the table's window.
int variantFor(const lumicor::ProjectTable& table)
{
    for (const int variant : {9, 0, 7, 23, 27, 103, 100, 104})
        if (lumicor::tableAppliesTo(table, variant))
            return variant;
    std::abort();
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// A spreadsheet imported into one project table (the input's first byte chooses it) in a project
// without the table's file. What is imported must export and import again to the same file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const Catalogue catalogue;
    const std::vector<ProjectTable>& tables = projectTables();
    if (size == 0)
        return 0;
    const ProjectTable& table = tables[data[0] % tables.size()];
    const int variant = variantFor(table);
    const QString path = fuzz::folder() + QLatin1Char('/') + table.fileName;
    QFile::remove(path);
    if (!table.importCsv(fuzz::folder(), variant, fuzz::bytes(data + 1, size - 1), catalogue, {}).error.isEmpty())
        return 0;
    const QByteArray imported = fileContent(path);
    const CsvExchange exported = table.exportCsv(fuzz::folder(), catalogue);
    QFile::remove(path);
    if (!exported.error.isEmpty() || !table.importCsv(fuzz::folder(), variant, exported.csv, catalogue, {}).error.isEmpty()
        || fileContent(path) != imported)
        std::abort();
    return 0;
}
