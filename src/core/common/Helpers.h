#pragma once

#include <QString>
#include <array>

namespace lumicor {

// Reads a decimal integer (blanks around it and a leading sign allowed); any other text,
// including an empty one, gives fallback.
int decimalOr(const QString& text, int fallback);

struct Ipv4Split {
    bool valid = false;
    std::array<QString, 4> octets;  // as far as the text could be split
};

// Splits a dotted IPv4 text into its four octet texts and checks each is 0..255.
Ipv4Split splitIpv4(const QString& text);

// What an octet field may hold while it is typed: nothing, or up to three digits worth 0..255.
bool isOctetInput(const QString& text);
// Digits worth more than 255 ("300"): an octet refuses them and says why; other text it refuses
// without a word, as a field for digits does.
bool isOverOctet(const QString& text);

// The true form of the boolean texts in files: "TRUE" in any letter case. isTrueAsWritten takes
// the text as it stands (MQTTBroker.xml); isTrueText takes blanks around it too (GSDML files,
// MQTT_Bridges.xml).
bool isTrueAsWritten(const QString& text);
bool isTrueText(const QString& text);

// True when the text holds a character other than an ASCII letter or digit.
bool nameHasOtherCharacters(const QString& text);

// Base64 (RFC 4648, no line breaks) of a file's bytes, read with readFileInside; the text is
// empty when the file does not exist, and error says why a file that exists was refused.
struct FileBase64 {
    QString text;
    QString error;
};
FileBase64 fileToBase64(const QString& path, const QString& folder, qint64 maxBytes);

}  // namespace lumicor
