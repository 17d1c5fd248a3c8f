#pragma once

#include "core/tables/TableFault.h"
#include "core/tables/TableFile.h"

#include <QStringList>

namespace lumicor {

// The two tables of the Modbus TCP master window and their file ModbusTCPM_SetAccess.xml.
class ModbusTcpMasterRules {
public:
    static constexpr int Rows = 512;
    static constexpr int NByte = 1500;  // size of the read and of the write data array

    // The window's tables, in page order.
    enum Table { ReadTable, WriteTable };
    // Read table columns (field columns from 1).
    enum ReadColumn { ReadEnable = 1, ReadIp, ReadPort, ReadSlaveId, ReadType, ReadAddress, ReadNPoint,
                      ReadPollTime, ReadMaxError, ReadPosition, ReadBit, ReadSwap, ReadSwapWord, ReadTopic,
                      ReadMnemonic };
    enum WriteColumn { WriteEnable = 1, WriteIp, WritePort, WriteSlaveId, WriteType, WriteAddress, WriteNPoint,
                       WritePollTime, WriteOnChange, WriteOnCmd, WriteMaxError, WritePosition, WriteBit, WriteSwap,
                       WriteSwapWord, WriteMnemonic };
    static const TableRecord& record(Table which);

    ModbusTcpMasterRules();

    // The window's show: every row reset (Enable "Y", the rest empty), then the file if it exists.
    void load(const QString& path);
    // Controllo_dati: the first fault of the read table, then of the write table; none when both pass.
    TableFault firstFault() const;
    QString validate(const Catalogue& catalogue) const { return firstFault().message(catalogue); }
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
};

}  // namespace lumicor
