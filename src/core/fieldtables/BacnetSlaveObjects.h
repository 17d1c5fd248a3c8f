#pragma once

#include "core/tables/TableFile.h"
#include "core/tables/RuleTable.h"
#include "core/texts/Catalogue.h"

#include <QStringList>

namespace lumicor {

// The two object tables of the BACnet slave window and their file BACnet_Slave.xml.
class BacnetSlaveObjects {
public:
    static constexpr int NByte = 1500;  // size of the read and of the write area
    static constexpr int MaxRows = 2000;
    enum Column { DataType = 1, EngUnit, Position, Bit, Length, Swap, SwapWord, Mnemonic };

    BacnetSlaveObjects();

    // The window's show: Desc_Lenght from ParGen.xml sets the rows of each table (and the object
    // limit), the rows are cleared, then BACnet_Slave.xml fills them if it exists.
    void load(const QString& bacnetSlavePath, const QString& parGenPath);
    // Controllo_dati: empty when both tables pass, else the message of the first fault.
    QString validate(const Catalogue& catalogue) const;
    void buildDocument(pugi::xml_document& document) const;

    // ACG_BACnet_in_WriteComboChange: the Length a write row gets when its type is chosen.
    void writeTypeChosen(int row);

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

// True when BACnet_Desc_Chars_Limit of the ParGen.xml at parGenPath is exactly "1".
bool readDescriptionLimit(const QString& parGenPath);

}  // namespace lumicor
