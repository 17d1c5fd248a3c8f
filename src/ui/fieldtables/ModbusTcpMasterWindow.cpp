/*
 * Builds the Modbus TCP master window. It has two pages, read requests and write requests, each a
 * table inside one ModbusTcpMasterRules, and it sets their captions and column texts.
 */
#include "ui/fieldtables/ModbusTcpMasterWindow.h"

#include "core/fieldtables/FieldTableExchange.h"

namespace lumicor {

TFModbus_TCP_Master_Set_Access::TFModbus_TCP_Master_Set_Access(AppContext& context, QWidget* parent)
    : TableWindow(context, "TFModbus_TCP_Master_Set_Access", QSize(1150, 480), parent)
{
    // The question is catalogue text 2361 with the row list appended directly after it.
    const auto deleteQuestion = [this](const QString& rows) { return context_.text(2361) + rows; };
    // One factory makes both pages' rules. They share the delete question and differ only in the
    // CSV name and in the writeTable flag passed to modbusCsvRules.
    const auto tableRules = [this, deleteQuestion](bool writeTable) {
        return RuleTableActions::TableRules{true, deleteQuestion, writeTable ? "modbus-write" : "modbus-read",
                                            [this, writeTable] { return modbusCsvRules(rules, writeTable); }};
    };
    // Read is added first and becomes page 0, and write becomes page 1. Set_Lang's tab texts rely
    // on this order.
    ACG_Modbus_Read = addPage(rules.read, tableRules(false));
    ACG_Modbus_Write = addPage(rules.write, tableRules(true));
    ACG_Modbus_Read->setObjectName(QStringLiteral("ACG_Modbus_Read"));
    ACG_Modbus_Write->setObjectName(QStringLiteral("ACG_Modbus_Write"));
    Set_Lang();
}

void TFModbus_TCP_Master_Set_Access::Set_Lang()
{
    setFrameTexts(2300, 2301, 2302, 2303, 2363, 2364);
    rowButtons->setTexts(context_.catalogue, 2304, 2365);
    // The first four captions run on from 2304; the copy and paste captions came later.
    rowButtons->Btn_CopyRow->setText(context_.text(2404));
    rowButtons->Btn_PasteRow->setText(context_.text(2405));
    pages->setTabText(0, context_.text(2306));
    pages->setTabText(1, context_.text(2307));
    setColumnTexts(ACG_Modbus_Read, ModbusTcpMasterRules::record(ModbusTcpMasterRules::ReadTable));
    setColumnTexts(ACG_Modbus_Write, ModbusTcpMasterRules::record(ModbusTcpMasterRules::WriteTable));
}

}  // namespace lumicor
