#pragma once

#include "core/fieldtables/BacnetSlaveObjects.h"
#include "ui/common/TableWindow.h"

namespace lumicor {

class TFBACnet_Eng_Unit;

// "BACnet Set Access": the read and write objects of BACnet_Slave.xml. A double-click on the
// unit column opens the engineering-unit picker.
class TFBACnetSlaveSetAccess : public TableWindow {
    Q_OBJECT
public:
    TFBACnetSlaveSetAccess(AppContext& context, TFBACnet_Eng_Unit& unitPicker, QWidget* parent = nullptr);
    void Set_Lang() override;

    BacnetSlaveObjects objects;
    RuleTableView* ACG_BACnet_in_Read;
    RuleTableView* ACG_BACnet_in_Write;

protected:
    void loadTables() override;
    TableFile& tableFile() override { return objects.file; }
    TableFault firstFault() const override { return objects.firstFault(); }
    void buildDocument(pugi::xml_document& document) const override { objects.buildDocument(document); }

private:
    // Shows the picker for the unit cell of the row and takes its code on OK.
    void pickUnit(RuleTableView* view, int row);

    TFBACnet_Eng_Unit& unitPicker_;
};

}  // namespace lumicor
