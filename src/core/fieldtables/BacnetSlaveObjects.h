#pragma once

#include "core/tables/TableFault.h"
#include "core/tables/TableFile.h"

#include <QStringList>

namespace lumicor {

// The two object tables of the BACnet slave window and their file BACnet_Slave.xml.
class BacnetSlaveObjects {
public:
    static constexpr int NByte = 1500;  // size of the read and of the write area
    static constexpr int MaxRows = 2000;
    // The window's tables, in page order.
    enum Table { ReadTable, WriteTable };
    enum Column { DataType = 1, EngUnit, Position, Bit, Length, Swap, SwapWord, Mnemonic };
    static const TableRecord& record(Table which);

    BacnetSlaveObjects();

    // The window's show: Desc_Lenght from ParGen.xml sets the rows of each table (and the object
    // limit), the rows are cleared, then BACnet_Slave.xml fills them if it exists.
    void load(const QString& bacnetSlavePath, const QString& parGenPath);
    // Controllo_dati: the first fault of the read table, then of the write table, then the object
    // limit over both; none when they pass. The rows of countedLast are counted after the other
    // table's, so the limit's fault is that table's first row beyond it.
    TableFault firstFault(Table countedLast = WriteTable) const;
    QString validate(const Catalogue& catalogue) const { return firstFault().message(catalogue); }
    void buildDocument(pugi::xml_document& document) const;

    // ACG_BACnet_in_WriteComboChange: the Length a write row gets when its type is chosen.
    void writeTypeChosen(int row);
    // The same for a read row, so that a row OK accepts also compiles.
    void readTypeChosen(int row);

    // Rows of each table, also the most objects allowed in both together: 1000 with long
    // descriptions, 2000 otherwise.
    int objectLimit() const { return rowsFor(Desc_Lenght); }
    static int rowsFor(bool longDescriptions) { return longDescriptions ? 1000 : MaxRows; }

    RuleTable read;
    RuleTable write;
    TableFile file;
    bool Desc_Lenght = false;
};

// Object types of the read and of the write table, in list order.
const QStringList& bacnetReadTypes();
const QStringList& bacnetWriteTypes();
// The Length set when a write-table type is chosen; empty for a text that is not a write type.
QString writeLengthForType(const QString& type);
// The Length set when a read-table type is chosen; empty for a text that is not a read type.
QString readLengthForType(const QString& type);

// True when BACnet_Desc_Chars_Limit of the ParGen.xml at parGenPath is exactly "1".
bool readDescriptionLimit(const QString& parGenPath);

}  // namespace lumicor
