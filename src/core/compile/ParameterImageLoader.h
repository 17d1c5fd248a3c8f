#pragma once

#include <QtGlobal>

namespace lumicor {

class ParameterImage;
class ParGenSettings;

// Fills the image from ParGen.xml for the variant (7, 9, 23 or 103): version text, host name,
// DHCP flags, DNS and the variant's protocol group. Without ParGen.xml the image keeps its
// reset values. Returns the BACnet description-length choice: true for the long form (up to 32
// characters), false for the short form.
bool Load_Parameter_Image(ParameterImage& image, const ParGenSettings& parGen, int productVariant);

// MS/TP baud rate in bit/s for the settings' list index; an index outside the list gives 9600.
qint64 bacnetBaudRate(qint64 index);

}  // namespace lumicor
