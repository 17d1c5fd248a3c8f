#pragma once

#include <QByteArray>
#include <array>

namespace lumicor {

class ParGenSettings;

// The 2048-byte parameter image of bank 1: field-side network settings, protocol settings and
// table counters, closed by a checksum at 2044.
class ParameterImage {
public:
    static constexpr qsizetype Size = 2048;
    static constexpr qsizetype ChecksumOffset = 2044;
    static constexpr qint64 Bank2Address = 524288;  // where the update loads bank 2

    // Field offsets that other parts of the compilation write.
    static constexpr qsizetype ModbusRequestCount = 72;
    static constexpr qsizetype ModbusTableAddress = 196;
    static constexpr qsizetype BacnetTableAddress = 248;

    ParameterImage() { Reset_Parameter_Image(); }

    // Every field at its reset value, zero elsewhere.
    void Reset_Parameter_Image();

    void setU8(qsizetype offset, qint64 value);
    void setU16(qsizetype offset, qint64 value);
    void setU32(qsizetype offset, qint64 value);
    void setAddress(qsizetype offset, const std::array<qint64, 4>& octets);
    void setText(qsizetype offset, qsizetype width, const QString& text);
    void orU8(qsizetype offset, quint8 bits);

    // The 32-bit sum of bytes 0 to 2043.
    quint32 checksum() const;
    // The image with its checksum stored: the content of bank1.bin.
    QByteArray Add_Image_To_Bank();

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace lumicor
