#pragma once

#include <QByteArray>

namespace lumicor {

struct CompileProject;
class ParameterImage;

// Bank 2 of the Modbus TCP master: 1024 request records of 32 bytes.
class ModbusRequestTable {
public:
    static constexpr int Capacity = 1024;
    static constexpr qsizetype RecordSize = 32;
    static constexpr qsizetype BankSize = Capacity * RecordSize;

    ModbusRequestTable() { Reset_Modbus_Tables(); }

    void Reset_Modbus_Tables();
    // Fills the records from the enabled rows of ModbusTCPM_SetAccess.xml (nothing when it does
    // not exist) and stores the request count in the image. Throws CompileError on a conversion
    // error or when there are more enabled rows than the table holds.
    void Load_Modbus_Tables(const CompileProject& project, ParameterImage& image);
    // The 32768 bytes of bank2.bin.
    QByteArray Add_Modbus_Tables_To_Bank() const { return records_; }

private:
    QByteArray records_;
};

// Function code of a request: read lists by type alone, write lists by type and point count.
int modbusFunctionCode(bool write, const QString& type, qint64 points);
// Number of data bytes of a request, kept in 8 bits by the caller.
qint64 modbusDataBytes(int functionCode, qint64 points);

}  // namespace lumicor
