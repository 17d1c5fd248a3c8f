#pragma once

#include "core/fieldtables/BacnetEdeFindings.h"
#include "core/fieldtables/BacnetEdeLayout.h"
#include "core/texts/Catalogue.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace lumicor {

// The device instance comes from the MS/TP element when the product is MS/TP: BACnet_Type 1
// when that element exists, otherwise a product code without "-IP-" (as the compilation
// decides). So does the device's name. A missing file gives an empty instance and name and
// short names.
EdeDeviceSettings readEdeDeviceSettings(const QString& parGenPath);

// The BACnet object-type number of a Data_Type text (trimmed, any letter case); 0 when unknown.
int edeObjectType(const QString& dataType);

struct EdeObjectList {
    std::vector<TBACnet_EDE_Obj> objects;
    QString error;  // set when BACnet_Slave.xml cannot be read; then there is no file to write
};

// The objects of BACnet_Slave.xml, read rows first, then write rows; each object type numbers
// its objects from 0 across both lists. A missing file gives no objects; one that cannot be read
// gives the reason as error.
EdeObjectList edeObjects(const QString& bacnetSlavePath, const EdeDeviceSettings& device);

// The model in the project line: "GW52M09" in variant 9, "GW52R16" in variant 106, else empty.
QString edeModel(int productVariant);
// hh:mm:ss dd/mm/yyyy, every part with its leading zeros.
QString edeTimestamp(const QDateTime& time);

struct EdeExportInput {
    QString projectFolder;
    QString projectName;
    int productVariant = 9;
    QString timestamp;
    EdeLayout layout = EdeLayout::Classic;
};

// Builds the file from the project's ParGen.xml and BACnet_Slave.xml and writes it to outPath,
// which the caller has checked with exportTargetRefusal. Returns an empty text on success, else
// the message for the user (nothing is written). What a reader of the written file would get
// wrong goes to findings.
QString exportEdeFile(const EdeExportInput& input, const QString& outPath, const Catalogue& catalogue,
                      std::vector<EdeFinding>* findings = nullptr);

}  // namespace lumicor
