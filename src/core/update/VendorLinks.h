#pragma once

#include <QString>

namespace lumicor {

// The vendor's web server: "https://www.ombrix.com", or LUMICOR_VENDOR_URL when it is set.
QString vendorBaseUrl();

// The codes the online services use: the variant's own, or variant 0's for a value without
// its own texts.
QString onlineConfiguratorCode(int productVariant);
QString onlineHardwareCode(int productVariant);

QString versionServiceUrl(int productVariant);
QString downloadPageUrl(int productVariant);
// The home page carrying the configurator code; empty for a variant value without its own
// texts (the vendor link then does nothing).
QString homePageUrl(int productVariant);

}  // namespace lumicor
