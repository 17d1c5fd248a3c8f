#pragma once

#include "core/tables/RuleTable.h"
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

    // The catalogue entries of the column titles, the row number's first.
    inline static const std::vector<int> Titles = {1914, 1915, 1916, 1917, 1918, 1919,
                                                   1920, 1921, 1922, 1923, 1924, 1925};

    ProfinetMasterMapping();

    // The window's show: every row reset (Enable "Y", the rest empty), then the file if it exists.
    void load(const QString& path);
    // Controllo_dati: empty when the table passes, else the message of the first fault.
    QString validate(const Catalogue& catalogue) const;
    void buildDocument(pugi::xml_document& document) const;

    RuleTable table;
    TableFile file;
};

// The project check of PROFINET_Master.xml: the message its window would show, or empty.
QString checkProfinetMasterFile(const QString& path, const Catalogue& catalogue);

}  // namespace lumicor
