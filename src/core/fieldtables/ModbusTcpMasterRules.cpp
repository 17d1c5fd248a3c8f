#include "core/fieldtables/ModbusTcpMasterRules.h"

#include "core/common/Helpers.h"
#include "core/fieldtables/ColumnLists.h"
#include "core/tables/RowFault.h"

namespace lumicor {
namespace {

TableColumn column(ColumnKind kind, int width, QStringList choices = {})
{
    TableColumn result;
    result.kind = kind;
    result.width = width;
    result.choices = std::move(choices);
    return result;
}

TableColumn checkBox(int width = 50) { return column(ColumnKind::CheckBox, width); }
TableColumn text(int width) { return column(ColumnKind::Text, width); }
TableColumn list(int width, QStringList choices) { return column(ColumnKind::FixedList, width, std::move(choices)); }

std::vector<TableColumn> readColumns()
{
    // The Topic column offers List_Publish_Topic, which nothing fills; the column stays hidden.
    TableColumn topic = list(120, {});
    topic.hidden = true;
    return {checkBox(), text(110), text(50), text(60),
            list(120, {QStringLiteral("Coil Status"), QStringLiteral("Input Status"), QStringLiteral("Holding Register"),
                       QStringLiteral("Input Register")}),
            text(60), text(55), text(65), text(65), list(65, numberChoices(ModbusTcpMasterRules::NByte - 1)),
            list(60, numberChoices(7)), checkBox(45), checkBox(70), topic, text(200)};
}

std::vector<TableColumn> writeColumns()
{
    return {checkBox(), text(110), text(50), text(60),
            list(120, {QStringLiteral("Coil Status"), QStringLiteral("Holding Register")}),
            text(60), text(55), text(65), checkBox(70), checkBox(60), text(65),
            list(65, numberChoices(ModbusTcpMasterRules::NByte - 1)), list(60, numberChoices(7)), checkBox(45),
            checkBox(70), text(200)};
}

// The cells and texts one table's checks use; the read and write tables differ only in these.
struct ModbusChecks {
    int ip, port, slaveId, type, address, nPoint, pollTime, maxError, position, bit;
    int ipText, portText, slaveIdText, typeText, addressText, nPointText, pollTimeText, maxErrorText, positionText,
        bitText, tooManyText;
    int pollTimeMinimum;
    QStringList bitTypes;  // upper-cased types addressed by bit; the others are register types
    int bitTypeLimit;
    int registerLimit;
};

const ModbusChecks readChecks = {
    ModbusTcpMasterRules::ReadIp, ModbusTcpMasterRules::ReadPort, ModbusTcpMasterRules::ReadSlaveId,
    ModbusTcpMasterRules::ReadType, ModbusTcpMasterRules::ReadAddress, ModbusTcpMasterRules::ReadNPoint,
    ModbusTcpMasterRules::ReadPollTime, ModbusTcpMasterRules::ReadMaxError, ModbusTcpMasterRules::ReadPosition,
    ModbusTcpMasterRules::ReadBit,
    2339, 2340, 2341, 2342, 2343, 2344, 2399, 2346, 2347, 2348, 2349,
    1, {QStringLiteral("COIL STATUS"), QStringLiteral("INPUT STATUS")}, 2000, 125};

const ModbusChecks writeChecks = {
    ModbusTcpMasterRules::WriteIp, ModbusTcpMasterRules::WritePort, ModbusTcpMasterRules::WriteSlaveId,
    ModbusTcpMasterRules::WriteType, ModbusTcpMasterRules::WriteAddress, ModbusTcpMasterRules::WriteNPoint,
    ModbusTcpMasterRules::WritePollTime, ModbusTcpMasterRules::WriteMaxError, ModbusTcpMasterRules::WritePosition,
    ModbusTcpMasterRules::WriteBit,
    2350, 2351, 2352, 2353, 2354, 2355, 2356, 2357, 2358, 2359, 2360,
    0, {QStringLiteral("COIL STATUS")}, 1968, 123};

bool inRange(const QString& text, int low, int high)
{
    const int value = decimalOr(text, -1);
    return value >= low && value <= high;
}

// The fault text of one enabled row, or empty when it passes.
QString rowFault(const RuleTable& table, int row, const ModbusChecks& checks, const Catalogue& catalogue)
{
    const auto cell = [&](int column) { return table.cell(row, column); };
    if (Check_IP_Address(cell(checks.ip)))
        return catalogue.text(checks.ipText);
    if (!inRange(cell(checks.port), 0, 65535))
        return catalogue.text(checks.portText);
    if (!inRange(cell(checks.slaveId), 1, 247))
        return catalogue.text(checks.slaveIdText);
    if (cell(checks.type).trimmed().isEmpty())
        return catalogue.text(checks.typeText);
    const bool bitType = checks.bitTypes.contains(cell(checks.type).trimmed().toUpper());
    if (!inRange(cell(checks.address), 0, 65535))
        return catalogue.text(checks.addressText);
    const int limit = bitType ? checks.bitTypeLimit : checks.registerLimit;
    if (!inRange(cell(checks.nPoint), 1, limit))
        return catalogue.text(checks.nPointText) + QString::number(limit);
    if (!inRange(cell(checks.pollTime), checks.pollTimeMinimum, 100000000))
        return catalogue.text(checks.pollTimeText);
    if (!inRange(cell(checks.maxError), 0, 100000000))
        return catalogue.text(checks.maxErrorText);
    if (!inRange(cell(checks.position), 0, ModbusTcpMasterRules::NByte - 1))
        return catalogue.text(checks.positionText) + QString::number(ModbusTcpMasterRules::NByte - 1);
    const int position = decimalOr(cell(checks.position), -1);
    const int points = decimalOr(cell(checks.nPoint), -1);
    int lastByte = position + 2 * points - 1;
    if (bitType) {
        if (cell(checks.bit).trimmed().isEmpty())
            return catalogue.text(checks.bitText);
        lastByte = position + (points + decimalOr(cell(checks.bit), 0) - 1) / 8;
    }
    if (lastByte >= ModbusTcpMasterRules::NByte)
        return catalogue.text(checks.tooManyText);
    return {};
}

QString tableFault(const RuleTable& table, const ModbusChecks& checks, int enableColumn, const Catalogue& catalogue)
{
    const int rows = usedRowCount(table, checks.ip);
    for (int row = 1; row <= rows; ++row) {
        if (table.cell(row, enableColumn).trimmed() != QLatin1String("Y"))
            continue;
        const QString fault = rowFault(table, row, checks, catalogue);
        if (!fault.isEmpty())
            return rowFaultMessage(catalogue.text(2338), row, fault);
    }
    return {};
}

void resetRows(RuleTable& table)
{
    table.numberRows();
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setCell(row, 1, QStringLiteral("Y"));
}

RowAttribute attribute(const char* name, int column) { return {name, column, true, {}, {}, {}}; }
RowAttribute optional(const char* name, int column, const char* missing)
{
    return {name, column, false, QLatin1String(missing), {}, {}};
}

}  // namespace

bool Check_IP_Address(const QString& address)
{
    const QStringList pieces = address.split(QLatin1Char('.'));
    if (pieces.size() < 4)
        return true;
    const QStringList parts = {pieces[0], pieces[1], pieces[2], pieces.mid(3).join(QLatin1Char('.'))};
    for (const QString& part : parts) {
        const int value = decimalOr(part, -1);
        if (value < 0 || value > 255)
            return true;
    }
    return false;
}

ModbusTcpMasterRules::ModbusTcpMasterRules() : read(readColumns(), Rows), write(writeColumns(), Rows) {}

int ModbusTcpMasterRules::Get_Index_From_Topic(const QString& topic) const
{
    return static_cast<int>(List_Publish_Topic.indexOf(topic));
}

QString ModbusTcpMasterRules::Get_Topic_From_Index(int index) const
{
    return index >= 0 && index < List_Publish_Topic.size() ? List_Publish_Topic[index] : QString();
}

std::vector<RowAttribute> ModbusTcpMasterRules::readAttributes() const
{
    RowAttribute topic = optional("Index_Topic", ReadTopic, "");
    topic.fromFile = [this](const QString& index) { return Get_Topic_From_Index(decimalOr(index, -1)); };
    topic.toFile = [this](const QString& cell) { return QString::number(Get_Index_From_Topic(cell)); };
    return {optional("Enable", ReadEnable, "Y"), attribute("IP_Address", ReadIp), attribute("Port", ReadPort),
            attribute("Slave_ID", ReadSlaveId), attribute("Type", ReadType), attribute("Address", ReadAddress),
            attribute("NPoint", ReadNPoint), attribute("PollTime", ReadPollTime),
            attribute("MaxError", ReadMaxError), attribute("Position", ReadPosition), attribute("Bit", ReadBit),
            optional("Swap", ReadSwap, "N"), optional("SwapWord", ReadSwapWord, "N"), topic,
            attribute("Mnemonic", ReadMnemonic)};
}

std::vector<RowAttribute> ModbusTcpMasterRules::writeAttributes() const
{
    return {optional("Enable", WriteEnable, "Y"), attribute("IP_Address", WriteIp), attribute("Port", WritePort),
            attribute("Slave_ID", WriteSlaveId), attribute("Type", WriteType), attribute("Address", WriteAddress),
            attribute("NPoint", WriteNPoint), attribute("PollTime", WritePollTime),
            attribute("OnChange", WriteOnChange), optional("OnCMD", WriteOnCmd, "N"),
            attribute("MaxError", WriteMaxError), attribute("Position", WritePosition), attribute("Bit", WriteBit),
            optional("Swap", WriteSwap, "N"), optional("SwapWord", WriteSwapWord, "N"),
            attribute("Mnemonic", WriteMnemonic)};
}

void ModbusTcpMasterRules::load(const QString& path)
{
    resetRows(read);
    resetRows(write);
    pugi::xml_document document;
    if (!file.open(path, document))
        return;
    const pugi::xml_node root = rootElement(document);
    file.readRows(root.child("Modbus_Read"), "row", read, readAttributes());
    file.readRows(root.child("Modbus_Write"), "row", write, writeAttributes());
}

QString ModbusTcpMasterRules::validate(const Catalogue& catalogue) const
{
    const QString readFault = tableFault(read, readChecks, ReadEnable, catalogue);
    return readFault.isEmpty() ? tableFault(write, writeChecks, WriteEnable, catalogue) : readFault;
}

void ModbusTcpMasterRules::buildDocument(pugi::xml_document& document) const
{
    pugi::xml_node root = startTableDocument(document, "PROFINET_Master_to_Modbus_TCP_Master");
    writeRows(root.append_child("Modbus_Read"), read, readAttributes(), ReadIp);
    writeRows(root.append_child("Modbus_Write"), write, writeAttributes(), WriteIp);
}

}  // namespace lumicor
