#include "core/common/FileRead.h"
#include "core/common/Xml.h"
#include "support/FailingFileSystem.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumicor {
namespace {

// What a project may hold in place of a file, and how reading it through the one routine ends:
// nothing blocks on a FIFO, nothing grows without end on a device, nothing is read from outside.
TEST(FileRead, ReadsOnlyRegularFilesInsideTheFolder)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Plant"));
    const QString outside = dir.filePath(QStringLiteral("secret.txt"));
    testing::writeFile(outside, "secret");
    testing::writeFile(project + QStringLiteral("/ParGen.xml"), "<Par_Gen/>");
    QDir().mkpath(project + QStringLiteral("/folder.xml"));
    QFile::link(project + QStringLiteral("/ParGen.xml"), project + QStringLiteral("/inside.xml"));
    QFile::link(outside, project + QStringLiteral("/outside.xml"));
    QFile::link(dir.path(), project + QStringLiteral("/up"));
    QFile::link(QStringLiteral("/dev/zero"), project + QStringLiteral("/zero.bin"));
    QFile::link(project + QStringLiteral("/gone"), project + QStringLiteral("/dangling.xml"));
    // A sibling folder whose name starts with the project's is outside it.
    testing::writeFile(dir.filePath(QStringLiteral("Plant2/secret.txt")), "secret");
    QFile::link(dir.filePath(QStringLiteral("Plant2/secret.txt")), project + QStringLiteral("/sibling.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(project + QStringLiteral("/fifo.xml")).constData(), 0600), 0);
    testing::writeFile(project + QStringLiteral("/large.bin"), QByteArray(1025, 'x'));

    const struct {
        const char* name;
        FileRead::Status status;
        const char* error;
    } cases[] = {
        {"ParGen.xml", FileRead::Status::Read, ""},
        {"inside.xml", FileRead::Status::Read, ""},
        {"outside.xml", FileRead::Status::Refused, "outside the folder"},
        {"sibling.xml", FileRead::Status::Refused, "outside the folder"},
        {"up/secret.txt", FileRead::Status::Refused, "outside the folder"},
        {"../secret.txt", FileRead::Status::Refused, "outside the folder"},
        {"zero.bin", FileRead::Status::Refused, "outside the folder"},
        {"fifo.xml", FileRead::Status::Refused, "it is a FIFO (named pipe), not a regular file"},
        {"folder.xml", FileRead::Status::Refused, "it is a folder, not a file"},
        {"large.bin", FileRead::Status::Refused, "it is larger than 1024 bytes"},
        {"missing.xml", FileRead::Status::Missing, "the file does not exist"},
        {"dangling.xml", FileRead::Status::Missing, "the file does not exist"},
    };
    for (const auto& c : cases) {
        const FileRead read = readFileInside(project + QLatin1Char('/') + QLatin1String(c.name), project, 1024);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_TRUE(read.error.contains(QLatin1String(c.error))) << c.name << ": " << read.error.toStdString();
        EXPECT_EQ(read.bytes, c.status == FileRead::Status::Read ? QByteArray("<Par_Gen/>") : QByteArray()) << c.name;
    }

    // Special files are refused even where no folder bounds the read, and by the XML reader,
    // without being opened: opening a device or a FIFO can have effects of its own.
    testing::FailingFileSystem files;
    EXPECT_EQ(readRegularFile(QStringLiteral("/dev/zero"), 1024).status, FileRead::Status::Refused);
    EXPECT_EQ(readRegularFile(project + QStringLiteral("/fifo.xml"), 1024).status, FileRead::Status::Refused);
    EXPECT_TRUE(files.opened.empty()) << files.opened.front();
    pugi::xml_document document;
    const XmlLoadResult fifo = loadXmlFile(project + QStringLiteral("/fifo.xml"), document);
    EXPECT_FALSE(fifo.ok);
    EXPECT_FALSE(fifo.missing);
    EXPECT_TRUE(loadXmlFile(project + QStringLiteral("/missing.xml"), document).missing);
    EXPECT_FALSE(loadXmlFile(project + QStringLiteral("/outside.xml"), document).ok);
}

// The cap holds at its exact size, and also for a file whose size the system reports below its
// content (files of /proc report 0).
TEST(FileRead, ReadsAtMostTheCap)
{
    QTemporaryDir dir;
    const QString exact = dir.filePath(QStringLiteral("exact.bin"));
    testing::writeFile(exact, QByteArray(1024, 'x'));
    const FileRead read = readRegularFile(exact, 1024);
    EXPECT_EQ(read.status, FileRead::Status::Read);
    EXPECT_EQ(read.bytes, QByteArray(1024, 'x'));
    EXPECT_EQ(readRegularFile(exact, 1023).error.toStdString(), "it is larger than 1023 bytes, more than such a file ever holds");

    const FileRead status = readRegularFile(QStringLiteral("/proc/self/status"), 64);
    EXPECT_EQ(status.status, FileRead::Status::Refused);
    EXPECT_TRUE(status.error.startsWith(QStringLiteral("it is larger than 64 bytes")));
    const FileRead whole = readRegularFile(QStringLiteral("/proc/self/status"), 1 << 20);
    EXPECT_EQ(whole.status, FileRead::Status::Read);
    EXPECT_TRUE(whole.bytes.startsWith("Name:")) << whole.bytes.left(40).toStdString();
}

}  // namespace
}  // namespace lumicor
