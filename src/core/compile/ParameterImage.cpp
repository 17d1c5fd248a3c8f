/*
 * Holds bank 1's parameter image as a fixed 2048-byte buffer written at fixed offsets through the
 * little-endian put helpers. The constructor resets it and the loader then overwrites fields.
 * Add_Image_To_Bank should come after every write, since the stored checksum covers only the bytes
 * present when it is called.
 */
#include "core/compile/ParameterImage.h"

#include "core/compile/LittleEndian.h"

namespace lumicor {

void ParameterImage::Reset_Parameter_Image()
{
    // Rebuilding the whole buffer zeroes every byte, an old checksum included, before the reset
    // values go in.
    bytes_ = QByteArray(Size, '\0');
    setU32(0, 250000);
    setU32(4, 250000);
    setU32(12, 9600);
    setAddress(44, {255, 255, 255, 0});
    setAddress(48, {255, 255, 255, 255});
    setU16(52, 10000);
    setU16(54, 10001);
    setU16(56, 10001);
    // Offsets 436 to 443 inclusive: eight bytes, each set to 8.
    for (qsizetype offset = 436; offset <= 443; ++offset)
        setU8(offset, 8);
}

void ParameterImage::setU8(qsizetype offset, qint64 value)
{
    putU8(bytes_, offset, value);
}

void ParameterImage::setU16(qsizetype offset, qint64 value)
{
    putU16(bytes_, offset, value);
}

void ParameterImage::setU32(qsizetype offset, qint64 value)
{
    putU32(bytes_, offset, value);
}

void ParameterImage::setAddress(qsizetype offset, const std::array<qint64, 4>& octets)
{
    for (size_t i = 0; i < octets.size(); ++i)
        putU8(bytes_, offset + static_cast<qsizetype>(i), octets[i]);
}

void ParameterImage::setText(qsizetype offset, qsizetype width, const QString& text)
{
    putText(bytes_, offset, width, text);
}

void ParameterImage::orU8(qsizetype offset, quint8 bits)
{
    // Bits already set stay set: a byte 0x01 ORed with 64 becomes 0x41.
    bytes_[offset] = static_cast<char>(static_cast<quint8>(bytes_[offset]) | bits);
}

quint32 ParameterImage::checksum() const
{
    quint32 sum = 0;
    // Each byte is added as unsigned. The checksum's own four bytes lie outside the loop, so
    // storing it never changes the sum.
    for (qsizetype i = 0; i < ChecksumOffset; ++i)
        sum += static_cast<quint8>(bytes_[i]);
    return sum;
}

QByteArray ParameterImage::Add_Image_To_Bank()
{
    // The sum is written into the image itself. A second call stores the same value, because those
    // bytes are not summed.
    setU32(ChecksumOffset, checksum());
    return bytes_;
}

}  // namespace lumicor
