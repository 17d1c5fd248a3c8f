/*
 * Shows the ProfinetMasterMapping table in one RuleTableView of a TableWindow. The window's load,
 * file, fault and document hooks forward to mapping, and the CSV rules are built from mapping each
 * time they are needed.
 */
#include "ui/profinet/MasterMappingWindow.h"

#include "core/profinet/mapping/ProfinetMappingExchange.h"

namespace lumicor {

TFPROFINET_Master_Access::TFPROFINET_Master_Access(AppContext& context, QWidget* parent)
    : TableWindow(context, "TFPROFINET_Master_Access", QSize(1180, 337), parent)
{
    // The row-count text is entry 1950 followed by the rows string.
    ACG = addTable(mapping.table,
                   {true, [this](const QString& rows) { return context_.text(1950) + rows; }, "profinet-mapping",
                    [this] { return profinetMappingCsvRules(mapping); }});
    ACG->setObjectName(QStringLiteral("ACG"));
    Set_Lang();
}

void TFPROFINET_Master_Access::Set_Lang()
{
    setFrameTexts(1900, 1901, 1902, 1903, 1908, 1909);
    rowButtons->setTexts(context_.catalogue, 1904, 1910);
    setColumnTexts(ACG, ProfinetMasterMapping::record());
}

}  // namespace lumicor
