/*
 * Runs the command-line program's catalogue command on temporary folders and checks its standard
 * output. The output is the tree, each level indented two more spaces, then a Problems count with
 * one line per file not taken. Further checks cover the exit status for a missing folder, an empty
 * one and wrong argument counts.
 */
#include "CatalogTestFiles.h"

#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::CliRun;
using testing::runCli;

TEST(CatalogueCommand, PrintsTheTreeThenTheProblems)
{
    QTemporaryDir folder;
    testing::TestDevice device;
    // The second access point carries a category and a subcategory, so the file is shown under its
    // product family and again under the category's text and the subcategory.
    device.accessPoints = {{"DapName"}, {"DapName", "CatHeads", "SubFibre"}};
    device.texts << std::pair{QStringLiteral("CatHeads"), QStringLiteral("Bus heads")};
    testing::writeCatalogFile(folder.path(), "GSDML-head.xml", device);
    testing::writeFile(folder.filePath("GSDML-broken.xml"), "<ISO15745Profile>");
    testing::writeFile(folder.filePath("notes.xml"), "<");

    const CliRun run = runCli({QStringLiteral("catalogue"), folder.path()});
    EXPECT_EQ(run.status, cli::Success) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    // Ten lines: the eight checked below, the problem line, and the empty piece after the final
    // newline. notes.xml, though not well-formed, is not counted among the problems.
    ASSERT_EQ(lines.size(), 10) << run.out.toStdString();
    EXPECT_EQ(lines.mid(0, 8), QStringList({"I/O", "  Acme", "    Acme IO", "      Gateway head (GSDML-head.xml)",
                                            "      Bus heads", "        SubFibre",
                                            "          Gateway head (GSDML-head.xml)", "Problems: 1"}));
    EXPECT_TRUE(lines[8].startsWith("  GSDML-broken.xml: not well-formed XML")) << lines[8].toStdString();
}

// Files the catalogue does not take are never left out without a word.
TEST(CatalogueCommand, FilesNotTakenAreListedAmongTheProblems)
{
    QTemporaryDir folder;
    testing::writeCatalogFile(folder.path(), "GSDML-head.xml", testing::TestDevice{});
    testing::writeCatalogFile(folder.path(), "GSDML-locked.xml", testing::TestDevice{});
    QFile::setPermissions(folder.filePath("GSDML-locked.xml"), QFile::ReadOwner);
    // The name holds a byte that is not valid UTF-8. It is built as raw bytes and created with
    // fopen, so no QString conversion can change it.
    const QByteArray latin = QFile::encodeName(folder.path()) + "/GSDML-\xE9.xml";
    FILE* raw = fopen(latin.constData(), "w");
    ASSERT_NE(raw, nullptr);
    fclose(raw);

    const CliRun run = runCli({QStringLiteral("catalogue"), folder.path()});
    // The file is removed straight after the run, before any check.
    unlink(latin.constData());
    EXPECT_EQ(run.status, cli::Success) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("Problems: 2\n"
                                 "  GSDML-\\xE9.xml: its name is not valid UTF-8; rename the file to take it\n"
                                 "  GSDML-locked.xml: the file is read-only, and read-only files are not taken into the "
                                 "catalogue\n"))
        << run.out.toStdString();
}

TEST(CatalogueCommand, MissingFolderAndUsage)
{
    QTemporaryDir folder;
    const CliRun missing = runCli({QStringLiteral("catalogue"), folder.filePath("none")});
    EXPECT_EQ(missing.status, cli::Failure);
    EXPECT_TRUE(missing.err.contains("no such folder")) << missing.err.toStdString();

    const CliRun empty = runCli({QStringLiteral("catalogue"), folder.path()});
    EXPECT_EQ(empty.status, cli::Success);
    // An empty folder succeeds and prints only the zero problem count.
    EXPECT_EQ(empty.out, "Problems: 0\n");

    // Both too few and too many arguments are usage errors.
    EXPECT_EQ(runCli({QStringLiteral("catalogue")}).status, cli::UsageError);
    EXPECT_EQ(runCli({QStringLiteral("catalogue"), folder.path(), folder.path()}).status, cli::UsageError);
}

}  // namespace
}  // namespace lumicor
