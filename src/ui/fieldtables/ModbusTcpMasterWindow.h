/*
 * Declares the Modbus TCP master window. Its read and write tables both live in one
 * ModbusTcpMasterRules, which loads from the project's modbusTcpMaster file, saves through its own
 * file, and supplies the first fault and the saved document.
 */
#pragma once

#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "ui/common/TableWindow.h"

namespace lumicor {

// "Set Modbus TCP Master Access": the Modbus read and write requests of ModbusTCPM_SetAccess.xml.
class TFModbus_TCP_Master_Set_Access : public TableWindow {
    Q_OBJECT
public:
    explicit TFModbus_TCP_Master_Set_Access(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    // Owns both tables: ACG_Modbus_Read shows rules.read and ACG_Modbus_Write shows rules.write.
    ModbusTcpMasterRules rules;
    RuleTableView* ACG_Modbus_Read;
    RuleTableView* ACG_Modbus_Write;

protected:
    void loadTables() override { rules.load(context_.state.files.modbusTcpMaster); }
    TableFile& tableFile() override { return rules.file; }
    TableFault firstFault() const override { return rules.firstFault(); }
    void buildDocument(pugi::xml_document& document) const override { rules.buildDocument(document); }
};

}  // namespace lumicor
