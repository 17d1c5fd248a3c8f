#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace lumicor {

// One object of the EDE file; every field is a text.
struct TBACnet_EDE_Obj {
    QString Keyname;         // device instance "_" full mnemonic "_" object instance
    QString DevObjInstance;
    QString ObjectName;      // mnemonic cut to 16 characters, 32 with long names
    QString ObjectType;
    QString ObjectInstance;
    QString Description;     // the same as ObjectName
    QString UnitCode;        // Eng_Unit as stored
};

// What the export reads from ParGen.xml.
struct EdeDeviceSettings {
    QString deviceInstance;  // empty when it cannot be read
    bool longNames = false;
};

// The device instance comes from the MS/TP element when the product is MS/TP: BACnet_Type 1
// when that element exists, otherwise a product code without "-IP-" (as the compilation
// decides). A missing file gives an empty instance and short names.
EdeDeviceSettings readEdeDeviceSettings(const QString& parGenPath);

// The BACnet object-type number of a Data_Type text (trimmed, any letter case); 0 when unknown.
int edeObjectType(const QString& dataType);

struct EdeObjectList {
    std::vector<TBACnet_EDE_Obj> objects;
    QString error;  // set when BACnet_Slave.xml cannot be read; then there is no file to write
};

// The objects of BACnet_Slave.xml, read rows first, then write rows; each object type numbers
// its objects from 0 across both lists. A missing file gives no objects.
EdeObjectList edeObjects(const QString& bacnetSlavePath, const EdeDeviceSettings& device);

// The model in the project line: "GW52M09" in variant 9, "GW52R16" in variant 106, else empty.
QString edeModel(int productVariant);
// hh:mm:ss dd/mm/yyyy, every part with its leading zeros.
QString edeTimestamp(const QDateTime& time);

// The bytes of the file: seven header lines and one line per object, CR LF after each.
QByteArray edeFileBytes(const QString& model, const QString& projectName, const QString& timestamp,
                        const std::vector<TBACnet_EDE_Obj>& objects);

struct EdeExportInput {
    QString projectFolder;
    QString projectName;
    int productVariant = 9;
    QString timestamp;
};

// Builds the file from the project's ParGen.xml and BACnet_Slave.xml and writes it to outPath.
// Returns an empty text on success, else the message for the user (nothing is written).
QString exportEdeFile(const EdeExportInput& input, const QString& outPath);

}  // namespace lumicor
