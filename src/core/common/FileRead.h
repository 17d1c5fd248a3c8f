#pragma once

#include <QByteArray>
#include <QString>

namespace lumicor {

// The most each kind of file the program reads may hold: far above what a real one holds, far
// below what would exhaust memory.
namespace readLimit {
inline constexpr qint64 projectXml = qint64(32) << 20;    // project files, Lumicor.xml
inline constexpr qint64 certificate = qint64(1) << 20;    // PEM certificates and keys
inline constexpr qint64 bank = qint64(512) << 10;         // bank1.bin, bank2.bin: the device's bank buffer
inline constexpr qint64 firmware = qint64(64) << 20;      // firmware images in MASTER
inline constexpr qint64 languageFile = qint64(8) << 20;   // .lng files
inline constexpr qint64 gsdml = qint64(256) << 20;        // device descriptions
inline constexpr qint64 csv = qint64(8) << 20;            // spreadsheet imports: a full table is under 1 MB
}  // namespace readLimit

struct FileRead {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    QByteArray bytes;
    QString error;  // why it was not read: "the file does not exist", "it is not a regular file", ...

    explicit operator bool() const { return status == Status::Read; }
};

// Reads a whole regular file of at most maxBytes. A folder, FIFO, device or socket is refused
// without being opened for long, so nothing blocks or grows without end.
FileRead readRegularFile(const QString& path, qint64 maxBytes);

// The way the program reads what a project holds: as readRegularFile, and a file whose real
// path (every link followed) lies outside folder is refused. folder is the project folder for
// project files, certificates and banks, the MASTER folder for firmware, the LANGUAGE folder for
// language files.
FileRead readFileInside(const QString& path, const QString& folder, qint64 maxBytes);

}  // namespace lumicor
