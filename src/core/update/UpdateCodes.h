#pragma once

#include <QString>

namespace lumicor {

// What the update options combo offers, in its order.
enum UpdateOption { FirmwareAndConfiguration = 0, FirmwareOnly = 1, ConfigurationOnly = 2 };

// True for the variant values that carry their own texts in the job files (0 to 27 and
// 100 to 131); any other value uses the generic texts.
bool hasOwnUpdateTexts(int productVariant);

// "0x" and three upper-case hexadecimal digits that unlock the device's boot loader.
// bacnetType chooses between the BACnet/IP (0) and MS/TP (1) codes of the BACnet variants.
QString protectionCode(int productVariant, int bacnetType);

// Modem suffix of a product code at position in the variant's list. The list's groups (IP and
// MS/TP, or the two serial versions) repeat the same five modem endings, so an MS/TP code with
// a modem gets the same suffix as the BACnet/IP code of that hardware.
QString modemSuffix(int productCodePosition);

// NameModel followed by the modem suffix of ProductCode.
QString GetModelType(const QString& nameModel, int productCode);

// Texts of the job files that depend on the variant.
struct UpdateJobTexts {
    QString sitaraTitle;     // "Ombrix - CF52M09 Ethernet Update"
    QString parameterTitle;  // "Ombrix - GW52M09 Ethernet Update"
    QString softwareName;    // "CF52M09"
    QString hardwareName;    // without modem suffix: "GW52M09"
    QString firmwareFileName;  // "Sim52M09.sim", in the MASTER folder
};
UpdateJobTexts updateJobTexts(int productVariant);

}  // namespace lumicor
