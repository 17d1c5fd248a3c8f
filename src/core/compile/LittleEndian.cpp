#include "core/compile/LittleEndian.h"

#include "core/compile/CompileError.h"

namespace lumicor {

void putU8(QByteArray& bytes, qsizetype offset, qint64 value)
{
    // A field past the end is a fault of the layout: stop rather than write over other memory.
    if (offset < 0 || offset >= bytes.size())
        throw CompileError(QStringLiteral("byte %1 lies outside its bank of %2 bytes").arg(offset).arg(bytes.size()));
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
