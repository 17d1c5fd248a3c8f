/*
 * Exercises scanCatalogFolder, which lists a folder and splits entries whose names match
 * GSDML*.xml into two groups. Files it takes are sorted ignoring case, and each refused entry is
 * named with its reason. isCatalogFileName does the name test, and escapedFileName renders names
 * that are not valid UTF-8. The POSIX tests build real links, fifos, folders and read-only files,
 * while the attribute test declares a FailingFileSystem subclass whose listing marks one entry.
 */
#include "core/profinet/catalogue/CatalogScan.h"

#include "support/FailingFileSystem.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumicor {
namespace {

using profinet::isCatalogFileName;
using profinet::scanCatalogFolder;

TEST(CatalogScan, NamesMatchGsdmlStarXmlIgnoringCase)
{
    // Accepted: GSDML at the start and .xml at the end in any letter case, with anything or
    // nothing between.
    for (const char* name : {"GSDML-V2.35-Acme-IO-20240101.xml", "gsdml-x.XML", "Gsdml.Xml", "GSDMLx.xml"})
        EXPECT_TRUE(isCatalogFileName(QString::fromUtf8(name))) << name;
    // Refused: the prefix not at the start, other or shortened extensions, no dot, a leading dot,
    // an empty name.
    for (const char* name : {"MyGSDML-x.xml", "GSDML-x.xml.bak", "GSDML-x.xsd", "GSDML.xm", "GSDMLxml", "GSD-x.xml",
                             ".GSDML-x.xml", ""})
        EXPECT_FALSE(isCatalogFileName(QString::fromUtf8(name))) << name;
}

#ifndef Q_OS_WIN
// Without file attributes: the owner's write permission decides read-only; links and other
// special files are not taken. Every GSDML file not taken is named with the reason.
TEST(CatalogScan, TakesWritableRegularFilesSortedIgnoringCaseAndNamesTheOthers)
{
    QTemporaryDir folder;
    const auto path = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
    for (const char* name : {"gsdml-B.XML", "GSDML.xml", "GSDML-a.xml", "GSDML-C.xml", "gsdml-X.xml", "GSDML-x.xml",
                             "MyGSDML-d.xml", "GSDML-e.xml.bak", "GSDML-readonly.xml", "GSDML-group-writable.xml"})
        testing::writeFile(path(name), "<ISO15745Profile/>");
    QFile::setPermissions(path("GSDML-readonly.xml"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Write permission for the group alone still counts as read-only.
    QFile::setPermissions(path("GSDML-group-writable.xml"), QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("GSDML-folder.xml")));
    ASSERT_TRUE(QFile::link(path("GSDML-a.xml"), path("GSDML-link.xml")));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("GSDML-fifo.xml")).constData(), 0644), 0);
    // A name that is not UTF-8: Latin-1 "é".
    const QByteArray latinPath = QFile::encodeName(folder.path()) + "/GSDML-caf\xE9.xml";
    // Created with fopen on the raw bytes, so the byte E9 reaches the file system unchanged.
    FILE* raw = fopen(latinPath.constData(), "w");
    ASSERT_NE(raw, nullptr);
    fclose(raw);

    const profinet::CatalogScan scan = scanCatalogFolder(folder.path());
    // Names equal ignoring case come out with GSDML-x.xml before gsdml-X.xml. GSDML.xml is last
    // because "-" sorts before ".".
    EXPECT_EQ(scan.fileNames,
              QStringList({"GSDML-a.xml", "gsdml-B.XML", "GSDML-C.xml", "GSDML-x.xml", "gsdml-X.xml", "GSDML.xml"}));
    QStringList problems;
    for (const profinet::CatalogProblem& problem : scan.problems)
        problems << problem.fileName + QStringLiteral(": ") + problem.text(Catalogue()).section(QLatin1Char(','), 0, 0);
    // Sorted by name, with the non-UTF-8 name escaped. MyGSDML-d.xml and the .bak file are absent
    // because they fail the name pattern.
    EXPECT_EQ(problems, QStringList({
                            "GSDML-caf\\xE9.xml: its name is not valid UTF-8; rename the file to take it",
                            "GSDML-fifo.xml: it is not a regular file",
                            "GSDML-folder.xml: it is a folder",
                            "GSDML-group-writable.xml: the file is read-only",
                            "GSDML-link.xml: it is a link",
                            "GSDML-readonly.xml: the file is read-only",
                        }));
    EXPECT_TRUE(scan.folderError.isEmpty());
    unlink(latinPath.constData());  // a name the temporary folder's removal cannot spell
}

TEST(CatalogScan, AFolderThatCannotBeReadIsAnError)
{
    QTemporaryDir folder;
    // A regular file passed where a folder is expected.
    const QString file = folder.filePath(QStringLiteral("PROFINET_Catalog"));
    testing::writeFile(file, "not a folder");
    const profinet::CatalogScan scan = scanCatalogFolder(file);
    EXPECT_TRUE(scan.fileNames.isEmpty());
    // The error names the path and then the system's reason.
    EXPECT_TRUE(scan.folderError.startsWith(QStringLiteral("the folder %1 cannot be read: ").arg(file)))
        << scan.folderError.toStdString();
}

#endif

// Windows attributes beyond those of ordinary files (temporary, compressed, encrypted, offline)
// keep a file out, as the listing of the file layer marks them.
TEST(CatalogScan, FilesWithSpecialAttributesAreNotTaken)
{
    class MarkingCompressed : public testing::FailingFileSystem {
    public:
        files::FileError list(const std::string& folder, std::vector<files::FolderEntry>& entries) override
        {
            const files::FileError error = FailingFileSystem::list(folder, entries);
            for (files::FolderEntry& entry : entries)
                entry.status.specialAttributes = entry.name == "GSDML-compressed.xml";
            return error;
        }
    };
    QTemporaryDir folder;
    for (const char* name : {"GSDML-plain.xml", "GSDML-compressed.xml"})
        testing::writeFile(folder.filePath(QString::fromUtf8(name)), "<ISO15745Profile/>");
    const MarkingCompressed files;
    const profinet::CatalogScan scan = scanCatalogFolder(folder.path());
    EXPECT_EQ(scan.fileNames, QStringList{QStringLiteral("GSDML-plain.xml")});
    ASSERT_EQ(scan.problems.size(), 1u);
    EXPECT_EQ(scan.problems[0].fileName, QStringLiteral("GSDML-compressed.xml"));
    EXPECT_TRUE(scan.problems[0].text(Catalogue()).startsWith(QStringLiteral("the file is temporary, compressed, encrypted or offline")))
        << scan.problems[0].text(Catalogue()).toStdString();
}

TEST(CatalogScan, UndecodableBytesOfANameAreShownEscaped)
{
    // Valid UTF-8 decodes normally, while a lone E9, a control byte and a truncated C3 are each
    // shown as \x and two hex digits.
    EXPECT_EQ(profinet::escapedFileName("GSDML-caf\xC3\xA9.xml"), QString::fromUtf8("GSDML-café.xml"));
    EXPECT_EQ(profinet::escapedFileName("GSDML-caf\xE9.xml"), QStringLiteral("GSDML-caf\\xE9.xml"));
    EXPECT_EQ(profinet::escapedFileName("GSDML-\x01\xFF\xC3.xml"), QStringLiteral("GSDML-\\x01\\xFF\\xC3.xml"));
}

TEST(CatalogScan, MissingOrUnsetFolderGivesNothing)
{
    QTemporaryDir folder;
    // A missing folder and an empty path both give an empty scan with no folder error, unlike a
    // path that names a file.
    for (const QString& path : {folder.filePath(QStringLiteral("PROFINET_Catalog")), QString()}) {
        const profinet::CatalogScan scan = scanCatalogFolder(path);
        EXPECT_TRUE(scan.fileNames.isEmpty());
        EXPECT_TRUE(scan.problems.empty());
        EXPECT_TRUE(scan.folderError.isEmpty());
    }
}

}  // namespace
}  // namespace lumicor
