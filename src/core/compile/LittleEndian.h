#pragma once

#include <QByteArray>
#include <QString>

namespace lumicor {

// Field writers of the binary banks: integers little-endian keeping the low-order bits that fit
// the width, texts as the low byte of each character, zero-filled and cut to the width. A byte
// outside the bank throws CompileError.
void putU8(QByteArray& bytes, qsizetype offset, qint64 value);
void putU16(QByteArray& bytes, qsizetype offset, qint64 value);
void putU32(QByteArray& bytes, qsizetype offset, qint64 value);
void putText(QByteArray& bytes, qsizetype offset, qsizetype width, const QString& text);

}  // namespace lumicor
