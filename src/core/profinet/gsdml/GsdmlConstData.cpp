/*
 * Builds the hex text of a parameter record's constant bytes: a zeroed buffer of the record
 * length, cut to the caller's limit, is filled from each constant's comma-separated values
 * starting at its byte offset, and is then written out as 0xNN pieces joined by commas.
 */
#include "core/profinet/gsdml/GsdmlNumbers.h"
#include "core/profinet/gsdml/GsdmlRecords.h"

#include <QStringList>
#include <algorithm>

namespace lumicor::gsdml {
namespace {

// A record longer than this is not a parameter record any device takes; building its text
// would only exhaust memory.
constexpr qint32 maxRecordBytes = 1 << 20;

}  // namespace

QString TParameterRecordDataItem::GetConstData(qint32 maxBytes) const
{
    if (FLen <= 0 || FLen > maxRecordBytes || maxBytes <= 0)
        return {};
    const qint32 shown = std::min(FLen, maxBytes);
    QByteArray bytes(shown, '\0');
    for (const TRecordDataConst& constant : RecordDataConstList) {
        qint64 position = constant.FByteOffset;
        for (const QString& piece : constant.FData.toQString().split(QLatin1Char(','))) {
            const qint64 value = parseWholeNumber(piece.trimmed()).value_or(-1);
            // A value that is not a number, is out of byte range or falls outside the buffer is
            // skipped without moving the position. Example: FLen 4, maxBytes 2, offset 1, data
            // "5,300,7": 5 goes to byte 1, 300 is skipped, 7 would land on byte 2 and is dropped,
            // giving "0x00,0x05".
            if (value < 0 || value > 255 || position < 0 || position >= shown)
                continue;
            // A later constant writing the same position overwrites an earlier one.
            bytes[position++] = char(value);
        }
    }
    static constexpr char digits[] = "0123456789ABCDEF";
    QByteArray text;
    text.reserve(qsizetype(shown) * 5);
    for (qint32 index = 0; index < shown; ++index) {
        if (index > 0)
            text += ',';
        const quint8 byte = quint8(bytes.at(index));
        const char hex[] = {'0', 'x', digits[byte >> 4], digits[byte & 0x0F]};
        text.append(hex, sizeof hex);
    }
    return QString::fromLatin1(text);
}

}  // namespace lumicor::gsdml
