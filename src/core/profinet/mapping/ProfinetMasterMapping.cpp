#include "core/profinet/mapping/ProfinetMasterMapping.h"

#include "core/common/Helpers.h"
#include "core/tables/RowFault.h"

namespace lumicor {
namespace {

std::vector<TableColumn> columns()
{
    std::vector<TableColumn> result(11);
    result[0].kind = ColumnKind::CheckBox;
    result[0].width = 50;
    const int widths[] = {110, 75, 75, 75, 75, 75, 200, 75, 75, 200};
    for (int index = 1; index < 11; ++index)
        result[size_t(index)].width = widths[index - 1];
    return result;
}

// Every attribute may be absent: it then gives an empty cell.
const std::vector<RowAttribute>& attributes()
{
    using M = ProfinetMasterMapping;
    static const std::vector<RowAttribute> list = {
        {"Enable", M::Enable, false, {}, {}, {}},
        {"IP_Address", M::IpAddress, false, {}, {}, {}},
        {"Start_Input", M::StartInput, false, {}, {}, {}},
        {"Num_Input", M::NumInput, false, {}, {}, {}},
        {"Start_Output", M::StartOutput, false, {}, {}, {}},
        {"Num_Output", M::NumOutput, false, {}, {}, {}},
        {"Time_Poll", M::TimePoll, false, {}, {}, {}},
        {"PROFINET_Name_of_Station", M::NameOfStation, false, {}, {}, {}},
        {"PROFINET_Num_Input", M::ProfinetNumInput, false, {}, {}, {}},
        {"PROFINET_Num_Output", M::ProfinetNumOutput, false, {}, {}, {}},
        {"Mnemonic", M::Mnemonic, false, {}, {}, {}},
    };
    return list;
}

bool inRange(const QString& text, int low, int high)
{
    const int value = decimalOr(text, -1);
    return value >= low && value <= high;
}

// The fault text of one enabled row, or empty when it passes.
QString rowFault(const RuleTable& table, int row, const Catalogue& catalogue)
{
    using M = ProfinetMasterMapping;
    const auto cell = [&](int column) { return table.cell(row, column); };
    if (!splitIpv4(cell(M::IpAddress)).valid)
        return catalogue.text(1938);
    const struct {
        int column, low, high, entry;
    } ranges[] = {{M::StartInput, 0, 65535, 1939}, {M::NumInput, 0, 65535, 1940}, {M::StartOutput, 0, 65535, 1941},
                  {M::NumOutput, 0, 65535, 1942}, {M::TimePoll, 1, 100000000, 1943}};
    for (const auto& range : ranges) {
        if (!inRange(cell(range.column), range.low, range.high))
            return catalogue.text(range.entry);
    }
    if (cell(M::NameOfStation).trimmed().isEmpty())
        return catalogue.text(1944);
    if (cell(M::NameOfStation).size() >= 32)
        return catalogue.text(1945);
    if (!inRange(cell(M::ProfinetNumInput), 0, 65535))
        return catalogue.text(1946);
    if (!inRange(cell(M::ProfinetNumOutput), 0, 65535))
        return catalogue.text(1947);
    return {};
}

}  // namespace

ProfinetMasterMapping::ProfinetMasterMapping() : table(columns(), Rows) {}

void ProfinetMasterMapping::load(const QString& path)
{
    table.numberRows();
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setCell(row, Enable, QStringLiteral("Y"));
    pugi::xml_document document;
    if (file.open(path, document))
        file.readRows(rootElement(document), "row", table, attributes());
}

QString ProfinetMasterMapping::validate(const Catalogue& catalogue) const
{
    int inputTotal = 0;
    int outputTotal = 0;
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (table.cell(row, Enable).toUpper() != QLatin1String("Y"))
            continue;
        if (table.cell(row, IpAddress).trimmed().isEmpty())
            break;
        const QString fault = rowFault(table, row, catalogue);
        if (!fault.isEmpty())
            return rowFaultMessage(catalogue.text(1937), row, fault);
        inputTotal += decimalOr(table.cell(row, NumInput), 0);
        outputTotal += decimalOr(table.cell(row, NumOutput), 0);
    }
    if (inputTotal > Num_Byte_In)
        return catalogue.text(1948) + QString::number(Num_Byte_In);
    if (outputTotal > Num_Byte_Out)
        return catalogue.text(1949) + QString::number(Num_Byte_Out);
    return {};
}

void ProfinetMasterMapping::buildDocument(pugi::xml_document& document) const
{
    writeRows(startTableDocument(document, "EtherNetIP_Master_Access"), table, attributes(), IpAddress);
}

QString checkProfinetMasterFile(const QString& path, const Catalogue& catalogue)
{
    ProfinetMasterMapping mapping;
    mapping.load(path);
    return mapping.file.checkMessage(mapping.validate(catalogue), catalogue);
}

}  // namespace lumicor
