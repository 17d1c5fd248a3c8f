#pragma once

#include <QString>
#include <QStringList>

namespace lumicor {

// The order codes the variant is sold under, in list order (Compile_Product_Code); empty for
// variants sold in one version only.
QStringList productCodeList(int productVariant);

// The hardware options a product code carries.
struct ProductOptions {
    bool cellular = false;
    bool eSim = false;
    bool vpn = false;
};

ProductOptions GetOptionsFormProductCode(const QString& productCode);

// The BACnet variants come as BACnet/IP ("-IP-" in the code as written) or MS/TP.
bool isBacnetIp(const QString& productCode);

}  // namespace lumicor
