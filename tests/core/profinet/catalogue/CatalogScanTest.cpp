#include "core/profinet/catalogue/CatalogScan.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace lumicor {
namespace {

using profinet::isCatalogFileName;
using profinet::scanCatalogFolder;

TEST(CatalogScan, NamesMatchGsdmlStarXmlIgnoringCase)
{
    for (const char* name : {"GSDML-V2.35-Acme-IO-20240101.xml", "gsdml-x.XML", "Gsdml.Xml", "GSDMLx.xml"})
        EXPECT_TRUE(isCatalogFileName(QString::fromUtf8(name))) << name;
    for (const char* name : {"MyGSDML-x.xml", "GSDML-x.xml.bak", "GSDML-x.xsd", "GSDML.xm", "GSDMLxml", "GSD-x.xml",
                             ".GSDML-x.xml", ""})
        EXPECT_FALSE(isCatalogFileName(QString::fromUtf8(name))) << name;
}

#ifndef Q_OS_WIN
// Without file attributes: the owner's write permission decides read-only; links and other
// special files are skipped.
TEST(CatalogScan, TakesWritableRegularFilesSortedIgnoringCase)
{
    QTemporaryDir folder;
    const auto path = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
    for (const char* name : {"gsdml-B.XML", "GSDML.xml", "GSDML-a.xml", "GSDML-C.xml", "gsdml-X.xml", "GSDML-x.xml",
                             "MyGSDML-d.xml", "GSDML-e.xml.bak", "GSDML-readonly.xml", "GSDML-group-writable.xml"})
        testing::writeFile(path(name), "<ISO15745Profile/>");
    QFile::setPermissions(path("GSDML-readonly.xml"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(path("GSDML-group-writable.xml"), QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("GSDML-folder.xml")));
    ASSERT_TRUE(QFile::link(path("GSDML-a.xml"), path("GSDML-link.xml")));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("GSDML-fifo.xml")).constData(), 0644), 0);

    EXPECT_EQ(scanCatalogFolder(folder.path()),
              QStringList({"GSDML-a.xml", "gsdml-B.XML", "GSDML-C.xml", "GSDML-x.xml", "gsdml-X.xml", "GSDML.xml"}));
}

#endif

TEST(CatalogScan, MissingOrUnsetFolderGivesNothing)
{
    QTemporaryDir folder;
    EXPECT_TRUE(scanCatalogFolder(folder.filePath(QStringLiteral("PROFINET_Catalog"))).isEmpty());
    EXPECT_TRUE(scanCatalogFolder(QString()).isEmpty());
}

}  // namespace
}  // namespace lumicor
