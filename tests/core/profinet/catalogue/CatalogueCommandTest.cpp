#include "CatalogTestFiles.h"

#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::CliRun;
using testing::runCli;

TEST(CatalogueCommand, PrintsTheTreeThenTheProblems)
{
    QTemporaryDir folder;
    testing::TestDevice device;
    device.accessPoints = {{"DapName"}, {"DapName", "CatHeads", "SubFibre"}};
    device.texts << std::pair{QStringLiteral("CatHeads"), QStringLiteral("Bus heads")};
    testing::writeCatalogFile(folder.path(), "GSDML-head.xml", device);
    testing::writeFile(folder.filePath("GSDML-broken.xml"), "<ISO15745Profile>");
    testing::writeFile(folder.filePath("notes.xml"), "<");

    const CliRun run = runCli({QStringLiteral("catalogue"), folder.path()});
    EXPECT_EQ(run.status, cli::Success) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 10) << run.out.toStdString();
    EXPECT_EQ(lines.mid(0, 8), QStringList({"I/O", "  Acme", "    Acme IO", "      Gateway head (GSDML-head.xml)",
                                            "      Bus heads", "        SubFibre",
                                            "          Gateway head (GSDML-head.xml)", "Problems: 1"}));
    EXPECT_TRUE(lines[8].startsWith("  GSDML-broken.xml: not well-formed XML")) << lines[8].toStdString();
}

TEST(CatalogueCommand, MissingFolderAndUsage)
{
    QTemporaryDir folder;
    const CliRun missing = runCli({QStringLiteral("catalogue"), folder.filePath("none")});
    EXPECT_EQ(missing.status, cli::Failure);
    EXPECT_TRUE(missing.err.contains("no such folder")) << missing.err.toStdString();

    const CliRun empty = runCli({QStringLiteral("catalogue"), folder.path()});
    EXPECT_EQ(empty.status, cli::Success);
    EXPECT_EQ(empty.out, "Problems: 0\n");

    EXPECT_EQ(runCli({QStringLiteral("catalogue")}).status, cli::UsageError);
    EXPECT_EQ(runCli({QStringLiteral("catalogue"), folder.path(), folder.path()}).status, cli::UsageError);
}

}  // namespace
}  // namespace lumicor
