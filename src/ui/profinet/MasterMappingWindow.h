#pragma once

#include "core/profinet/mapping/ProfinetMasterMapping.h"
#include "ui/common/TableWindow.h"

namespace lumicor {

// The master data mapping table of PROFINET_Master.xml: one row per IO device served by the
// gateway's controller.
class TFPROFINET_Master_Access : public TableWindow {
    Q_OBJECT
public:
    explicit TFPROFINET_Master_Access(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    ProfinetMasterMapping mapping;
    RuleTableView* ACG;

protected:
    void loadTables() override { mapping.load(context_.state.files.profinetMaster); }
    TableFile& tableFile() override { return mapping.file; }
    TableFault firstFault() const override { return mapping.firstFault(); }
    void buildDocument(pugi::xml_document& document) const override { mapping.buildDocument(document); }
};

}  // namespace lumicor
