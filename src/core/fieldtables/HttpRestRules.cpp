#include "core/fieldtables/HttpRestRules.h"

#include "core/tables/RowFault.h"

namespace lumicor {
namespace {

std::vector<TableColumn> columns()
{
    std::vector<TableColumn> result(5);
    result[0].kind = ColumnKind::CheckBox;
    result[0].width = 50;
    result[1].width = 300;
    result[2].kind = ColumnKind::FixedList;
    result[2].width = 80;
    result[2].choices = {QStringLiteral("GET"), QStringLiteral("POST")};
    result[3].width = 450;
    result[4].width = 200;
    return result;
}

const std::vector<RowAttribute>& attributes()
{
    static const std::vector<RowAttribute> list = {
        {"Enable", HttpRestRules::Enable, false, QStringLiteral("Y"), {}, {}},
        // Checked trimmed, so saved trimmed: the device matches the endpoint as it is written.
        {"Endpoint", HttpRestRules::Endpoint, true, {}, {}, [](const QString& cell) { return cell.trimmed(); }},
        {"Method", HttpRestRules::Method, true, {}, {}, {}},
        {"Template", HttpRestRules::Template, true, {}, {}, {}},
        {"Mnemonic", HttpRestRules::Mnemonic, true, {}, {}, {}},
    };
    return list;
}

QString withRow(const Catalogue& catalogue, int entry, int row)
{
    return formatFields(catalogue.text(entry), {QString::number(row)});
}

}  // namespace

bool endpointCharactersValid(const QString& endpoint)
{
    static const QString others = QStringLiteral("!$%&'()*+,-./:;=@_~");
    for (const QChar ch : endpoint) {
        const char16_t code = ch.unicode();
        const bool letterOrDigit = (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z')
            || (code >= u'0' && code <= u'9');
        if (!letterOrDigit && !others.contains(ch))
            return false;
    }
    return true;
}

HttpRestRules::HttpRestRules() : table(columns(), Rows) {}

void HttpRestRules::load(const QString& path)
{
    table.numberRows();
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setCell(row, Enable, QStringLiteral("Y"));
    pugi::xml_document document;
    if (file.open(path, document))
        file.readRows(rootElement(document), nullptr, table, attributes());
}

QString HttpRestRules::validate(const Catalogue& catalogue) const
{
    const int rows = usedRowCount(table, Endpoint);
    for (int row = 1; row <= rows; ++row) {
        if (table.cell(row, Enable).trimmed() != QLatin1String("Y"))
            continue;
        const QString endpoint = table.cell(row, Endpoint).trimmed();
        if (endpoint.startsWith(QLatin1Char('\\')))
            return withRow(catalogue, 2526, row);
        if (!endpointCharactersValid(endpoint))
            return withRow(catalogue, 2527, row);
        if (table.cell(row, Method).trimmed().isEmpty())
            return withRow(catalogue, 2528, row);
    }
    return {};
}

void HttpRestRules::buildDocument(pugi::xml_document& document) const
{
    writeRows(startTableDocument(document, "HTTP_REST_Server"), table, attributes(), Endpoint);
}

}  // namespace lumicor
