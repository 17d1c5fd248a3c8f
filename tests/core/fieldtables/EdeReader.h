#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor::testing {

// A reader of EDE files as building-management tools read them, written from the published
// column list of layout 2.x alone: ";"-separated records, quoted fields as in RFC 4180, lines
// beginning with "#" are comments, the header keys name the file, every other record is one
// object whose columns are taken by position.
struct EdeObjectRecord {
    enum Column {
        Keyname, DeviceInstance, ObjectName, ObjectType, ObjectInstance, Description, PresentValueDefault,
        MinPresentValue, MaxPresentValue, Settable, SupportsCov, HiLimit, LowLimit, StateTextReference, UnitCode,
        VendorSpecificAddress, ColumnCount
    };
    QStringList columns;  // always ColumnCount texts; missing trailing columns are empty

    QString at(Column column) const { return columns.at(column); }
    int number(Column column) const { return columns.at(column).toInt(); }
};

struct EdeDocument {
    QMap<QString, QString> header;  // PROJECT_NAME, VERSION_OF_LAYOUT, ... → the value column
    std::vector<EdeObjectRecord> objects;
    QString error;  // set when the bytes are not a well-formed EDE file
};

// The bytes are in Windows-1252; only its Latin-1 part is decoded here.
EdeDocument readEdeFile(const QByteArray& bytes);

}  // namespace lumicor::testing
