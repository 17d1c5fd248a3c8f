#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// For fuzzers whose readers take a path: one folder per run, on a memory file system where
// there is one, so the atomic save's syncs cost nothing.
namespace lumicor::fuzz {

inline const QString& folder()
{
    static const QTemporaryDir directory(QDir(QStringLiteral("/dev/shm")).exists()
                                             ? QStringLiteral("/dev/shm/lumicor-fuzz-XXXXXX")
                                             : QDir::tempPath() + QStringLiteral("/lumicor-fuzz-XXXXXX"));
    static const QString path = directory.path();
    return path;
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Writes the input as fileName in the fuzz folder and returns its path.
inline QString writeInput(const QString& fileName, const QByteArray& content)
{
    const QString path = folder() + QLatin1Char('/') + fileName;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

}  // namespace lumicor::fuzz
