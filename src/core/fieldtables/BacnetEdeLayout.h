#pragma once

#include <QByteArray>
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
    QString Settable;        // "Y" for the write table, which clients write; "N" for the read table
};

// What the export reads from ParGen.xml.
struct EdeDeviceSettings {
    QString deviceInstance;  // empty when it cannot be read
    QString deviceName;      // the BACnet device object's name, as the gateway stores it
    bool longNames = false;
};

// Classic: seven columns, the unit code in the seventh, as the installed base reads it.
// Standard: the sixteen columns of the published EDE layout 2.3, the device object first.
enum class EdeLayout { Classic, Standard };

struct EdeFileContent {
    QString model;
    QString projectName;
    QString timestamp;
    EdeDeviceSettings device;
    std::vector<TBACnet_EDE_Obj> objects;
};

// The bytes of the file in the Windows ANSI code page, CR LF after every line. A field that
// holds ";", a double quote or a line break is enclosed in double quotes with its quotes doubled;
// every other field is written as it stands.
QByteArray edeFileBytes(const EdeFileContent& content, EdeLayout layout);

}  // namespace lumicor
