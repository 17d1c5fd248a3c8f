#pragma once

#include <QString>

namespace lumicor {

// Position of the project's product code (Select_Product_Code of ParGen.xml) in the
// variant's list; a missing or unreadable file, or a code not in the list, gives 0.
int GetProductCode(const QString& parGenPath, int productVariant);

// BACnet type of the project's product code: 0 for BACnet/IP (the code holds "-IP-") and when
// the file is missing or unreadable, 1 for MS/TP.
int GetBacknetType(const QString& parGenPath);

// The variants whose update passes the BACnet type to the update window: 8, 9, 105 and 106.
bool usesBacnetType(int productVariant);

}  // namespace lumicor
