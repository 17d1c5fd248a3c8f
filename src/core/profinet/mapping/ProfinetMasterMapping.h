#pragma once

#include "core/tables/ColumnRecord.h"
#include "core/tables/RuleTable.h"
#include "core/tables/TableFault.h"
#include "core/tables/TableFile.h"
#include "core/texts/Catalogue.h"

#include <pugixml.hpp>

namespace lumicor {

// The master data mapping table (one row per IO device served by the controller) and its file
// PROFINET_Master.xml.
class ProfinetMasterMapping {
public:
    static constexpr int Rows = 10;
    // Sizes of the gateway's input and output data areas.
    static constexpr int Num_Byte_In = 1438;
    static constexpr int Num_Byte_Out = 1438;

    enum Column { Enable = 1, IpAddress, StartInput, NumInput, StartOutput, NumOutput, TimePoll, NameOfStation,
                  ProfinetNumInput, ProfinetNumOutput, Mnemonic };
    static const TableRecord& record();

    ProfinetMasterMapping();

    // The window's show: every row reset (Enable "Y", the rest empty), then the file if it exists.
    void load(const QString& path);
    // Controllo_dati: the first fault of the table; none when it passes. A total over its data
    // area is about the row at which the enabled rows' total passes it.
    TableFault firstFault() const;
    QString validate(const Catalogue& catalogue) const { return firstFault().message(catalogue); }
    void buildDocument(pugi::xml_document& document) const;

    RuleTable table;
    TableFile file;
};

// The project check of PROFINET_Master.xml: the message its window would show, or empty.
QString checkProfinetMasterFile(const QString& path, const Catalogue& catalogue);

}  // namespace lumicor
