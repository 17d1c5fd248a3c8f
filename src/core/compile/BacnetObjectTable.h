#pragma once

#include <QByteArray>
#include <array>

namespace lumicor {

struct CompileProject;
class ParameterImage;

// Bank 2 of the BACnet slave: 16-byte object records grouped by object type, then a pool of
// zero-terminated descriptions that the records point to by device address.
class BacnetObjectTable {
public:
    static constexpr int TypeCount = 19;
    static constexpr qsizetype RecordSize = 16;
    static constexpr qsizetype PoolSize = 34816;
    static constexpr qsizetype BankSize = 67584;

    // Records in the bank and description length of the two forms.
    struct Form {
        int records;
        int descriptionLength;
    };
    static constexpr Form LongForm{1023, 32};
    static constexpr Form ShortForm{2047, 16};

    BacnetObjectTable() { Reset_BACnet_Tables(); }

    void Reset_BACnet_Tables();
    // Fills records, pool and counters from BACnet_Slave.xml (nothing when it does not exist).
    // Throws CompileError on a conversion error, or when the objects do not fit the form.
    void Load_BACnet_Tables(const CompileProject& project, bool longForm, qint64 bank2Address);
    // Writes the per-type counters into the image.
    void Store_BACnet_Counters(ParameterImage& image) const;
    // The 67584 bytes of bank2.bin.
    QByteArray Add_BACnet_Tables_To_Bank() const;

private:
    Form form_ = ShortForm;
    QByteArray records_;
    QByteArray pool_;
    std::array<quint32, TypeCount> counters_{};
};

// The record order of a row's Data_Type (upper-cased, not trimmed); -1 for a text that is
// compiled into no record.
int bacnetObjectType(const QString& dataType);

}  // namespace lumicor
