#pragma once

#include "core/fieldtables/TableFile.h"
#include "core/tables/RuleTable.h"
#include "core/texts/Catalogue.h"

#include <QStringList>

namespace lumicor {

// The two tables of the Modbus TCP master window and their file ModbusTCPM_SetAccess.xml.
class ModbusTcpMasterRules {
public:
    static constexpr int Rows = 512;
    static constexpr int NByte = 1500;  // size of the read and of the write data array

    // Read table columns (field columns from 1).
    enum ReadColumn { ReadEnable = 1, ReadIp, ReadPort, ReadSlaveId, ReadType, ReadAddress, ReadNPoint,
                      ReadPollTime, ReadMaxError, ReadPosition, ReadBit, ReadSwap, ReadSwapWord, ReadTopic,
                      ReadMnemonic };
    enum WriteColumn { WriteEnable = 1, WriteIp, WritePort, WriteSlaveId, WriteType, WriteAddress, WriteNPoint,
                       WritePollTime, WriteOnChange, WriteOnCmd, WriteMaxError, WritePosition, WriteBit, WriteSwap,
                       WriteSwapWord, WriteMnemonic };
    // Catalogue entries of the column titles of each table, the row-number column's first.
    inline static const std::vector<int> ReadTitles = {2308, 2309, 2310, 2311, 2312, 2313, 2314, 2315,
                                                       2316, 2317, 2318, 2319, 2320, 2400, 2362, 2321};
    inline static const std::vector<int> WriteTitles = {2322, 2323, 2324, 2325, 2326, 2327, 2328, 2329, 2330,
                                                        2331, 2332, 2333, 2334, 2335, 2336, 2401, 2337};

    ModbusTcpMasterRules();

    // The window's show: every row reset (Enable "Y", the rest empty), then the file if it exists.
    void load(const QString& path);
    // Controllo_dati: empty when both tables pass, else the message of the first fault.
    QString validate(const Catalogue& catalogue) const;
    void buildDocument(pugi::xml_document& document) const;

    RuleTable read;
    RuleTable write;
    TableFile file;
    // The topics offered in the read table's (hidden) Topic column; nothing fills it.
    QStringList List_Publish_Topic;

    int Get_Index_From_Topic(const QString& topic) const;
    QString Get_Topic_From_Index(int index) const;

private:
    std::vector<RowAttribute> readAttributes() const;
    std::vector<RowAttribute> writeAttributes() const;
};

// Check_IP_Address: true when the text is NOT a valid dotted address (four parts of 0..255,
// the fourth part being everything after the third dot).
bool Check_IP_Address(const QString& address);

}  // namespace lumicor
