/*
 * Reads and writes whole files through QFile, makes a character device for tests of what must
 * never be written, and builds paths under the test data folder fixed at build time; a failed read
 * gives empty bytes and a failed write writes nothing.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace lumicor::testing {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QString characterDevice(const QString& folder)
{
    const QString device = QDir(folder).filePath(QStringLiteral("null-device"));
    // Fails without the right to make devices or when the name already exists; either way the
    // shared /dev/null is returned instead.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return device;
    return QStringLiteral("/dev/null");
}

QString testData(const QString& relativePath)
{
    return QStringLiteral(LUMICOR_TEST_DATA_DIR "/") + relativePath;
}

}  // namespace lumicor::testing
