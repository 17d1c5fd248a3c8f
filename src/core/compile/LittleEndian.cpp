#include "core/compile/LittleEndian.h"

namespace lumicor {

void putU8(QByteArray& bytes, qsizetype offset, qint64 value)
{
    bytes[offset] = static_cast<char>(value & 0xFF);
}

void putU16(QByteArray& bytes, qsizetype offset, qint64 value)
{
    putU8(bytes, offset, value);
    putU8(bytes, offset + 1, value >> 8);
}

void putU32(QByteArray& bytes, qsizetype offset, qint64 value)
{
    putU16(bytes, offset, value);
    putU16(bytes, offset + 2, value >> 16);
}

void putText(QByteArray& bytes, qsizetype offset, qsizetype width, const QString& text)
{
    for (qsizetype i = 0; i < width; ++i)
        putU8(bytes, offset + i, i < text.size() ? text.at(i).unicode() : 0);
}

}  // namespace lumicor
