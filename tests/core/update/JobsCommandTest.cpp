/*
 * Runs the command-line jobs command through runCli and compares what it writes with the bytes
 * that buildParameterJob and buildSitaraJob produce for the same input, so the command and the
 * library must agree. Each test builds a program folder and a project inside a temporary
 * directory, runs the command, then reads the written files back. The tests cover trimming and
 * mapping of arguments, relative folders turned into absolute paths, usage errors for incomplete
 * or out-of-range arguments, and failures for a missing or uncompiled project. In every failing
 * case no Sitara job may be left behind.
 */
#include "core/update/UpdateJobs.h"
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::CliRun;
using testing::runCli;

TEST(JobsCommand, WritesTheJobsTheUpdateButtonWrites)
{
    // QTemporaryDir deletes the folder and everything written into it when the test ends.
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/program");
    const QString project = program + QStringLiteral("/PROJECTS/Plant");
    // The image name carries M09 to match --variant 9 below; its content is arbitrary.
    testing::writeFile(program + QStringLiteral("/MASTER/Sim52M09.sim"), "firmware");
    testing::writeFile(project + QStringLiteral("/bin/bank1.bin"), "bank one");
    // The project needs bin/network.json to count as compiled; without it the command fails with
    // the message checked in ReportsAProjectNotCompiledOrMissing.
    testing::writeFile(project + QStringLiteral("/bin/network.json"), "{}");
    // The product code decides the hardware name: MSTP with -N5T-E gives GW52M09-N5T-E, which the
    // last check of this test expects.
    testing::writeFile(project + QStringLiteral("/ParGen.xml"),
                       "<ParGen><Select_Product_Code>GW52M09-MSTP-N5T-E-B2</Select_Product_Code></ParGen>");

    // The address is passed with spaces around it and the expected input holds it trimmed, so the
    // command must trim it; --option 2 must map to ConfigurationOnly and --read-back 0 to false,
    // and the last argument is the project folder.
    const CliRun run = runCli({"jobs", "--variant", "9", "--ip", " 10.1.2.3 ", "--option", "2", "--read-back", "0",
                               "--bacnet-type", "1", "--program-folder", program, project});
    // ASSERT stops here because the files read below would not exist; the stream shows the
    // command's error text.
    ASSERT_EQ(run.status, cli::Success) << run.err.toStdString();

    UpdateJobInput expected;
    expected.productVariant = 9;
    expected.bacnetType = 1;
    expected.optionIndex = ConfigurationOnly;
    expected.readBack = false;
    expected.ipAddress = QStringLiteral("10.1.2.3");
    expected.projectFolder = project;
    expected.programFolder = program;
    expected.masterFolder = program + QStringLiteral("/MASTER");
    // The command is expected to fill the Sitara firmware path from GetPathToTestExe, so the
    // reference input does the same.
    expected.pathFirmwareSitara = GetPathToTestExe();
    // GetModelType appends -N5T-E at position 7, which matches the MSTP-N5T-E product code written
    // above.
    expected.productCodePosition = 7;
    // The parameter job goes into the project's bin folder, while the Sitara job goes into the
    // program folder.
    EXPECT_EQ(testing::readFile(project + QStringLiteral("/bin/Ethernet_Update.xml")), buildParameterJob(expected));
    const QByteArray sitara = testing::readFile(program + QStringLiteral("/Ethernet_Update_Sitara.xml"));
    EXPECT_EQ(sitara, buildSitaraJob(expected));
    EXPECT_TRUE(sitara.contains("<HardwareName>GW52M09-N5T-E</HardwareName>"));
}

// The updater runs in a folder of its own: relative folders become absolute paths in the jobs.
TEST(JobsCommand, RelativeFoldersBecomeAbsolutePaths)
{
    QTemporaryDir dir;
    testing::writeFile(dir.filePath(QStringLiteral("jb/PROJECTS/Plant/bin/bank1.bin")), "bank one");
    testing::writeFile(dir.filePath(QStringLiteral("jb/PROJECTS/Plant/bin/network.json")), "{}");
    const QString previous = QDir::currentPath();
    // The relative folders in the command line resolve against the temporary directory only while
    // it is the current directory.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const CliRun run = runCli({"jobs", "--variant", "9", "--ip", "10.1.2.3", "--program-folder", "jb", "jb/PROJECTS/Plant"});
    // The directory is restored before the assertion, so a failing run cannot leave the process
    // inside a folder that is about to be deleted.
    QDir::setCurrent(previous);
    ASSERT_EQ(run.status, cli::Success) << run.err.toStdString();
    const QByteArray sitara = testing::readFile(dir.filePath(QStringLiteral("jb/Ethernet_Update_Sitara.xml")));
    // Expected paths are absolute, use the platform's separators and end with a separator, so file
    // names are appended directly.
    const QString bin = QDir::toNativeSeparators(dir.filePath(QStringLiteral("jb/PROJECTS/Plant/bin/")));
    // All four documents are listed under the bin path, even mqttBroker.json and
    // mqttClientConverter.json, which were never written.
    for (const char* name : {"Ethernet_Update.xml", "mqttBroker.json", "mqttClientConverter.json", "network.json"})
        EXPECT_TRUE(sitara.contains(("<FileName>" + bin + QLatin1String(name) + "</FileName>").toUtf8())) << name;
    EXPECT_FALSE(sitara.contains("<FileName>jb")) << sitara.toStdString();
}

TEST(JobsCommand, RefusesIncompleteOrInvalidArguments)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // Each case breaks exactly one rule: no --variant, an address with three parts, a part above
    // 255, option 3 when 2 is the highest accepted, read-back given as a word, BACnet type 2 when
    // 1 is the highest accepted, no --program-folder, and no project folder.
    const QList<QStringList> cases = {
        {"jobs", "--ip", "10.1.2.3", "--program-folder", folder, folder},
        {"jobs", "--variant", "9", "--ip", "10.1.2", "--program-folder", folder, folder},
        {"jobs", "--variant", "9", "--ip", "10.1.2.300", "--program-folder", folder, folder},
        {"jobs", "--variant", "9", "--ip", "10.1.2.3", "--option", "3", "--program-folder", folder, folder},
        {"jobs", "--variant", "9", "--ip", "10.1.2.3", "--read-back", "yes", "--program-folder", folder, folder},
        {"jobs", "--variant", "9", "--ip", "10.1.2.3", "--bacnet-type", "2", "--program-folder", folder, folder},
        {"jobs", "--variant", "9", "--ip", "10.1.2.3", folder},
        {"jobs", "--variant", "9", "--ip", "10.1.2.3", "--program-folder", folder},
    };
    for (const QStringList& arguments : cases)
        EXPECT_EQ(runCli(arguments).status, cli::UsageError) << arguments.join(' ').toStdString();
    // A usage error must be reported before any job is written.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Ethernet_Update_Sitara.xml")));
}

// The jobs send what the compilation wrote: a project not compiled yet is an error saying so.
TEST(JobsCommand, ReportsAProjectNotCompiledOrMissing)
{
    QTemporaryDir dir;
    // Each case pairs a project path with the exact error text, trailing newline included.
    const struct {
        QString project;
        QString message;
    } cases[] = {
        {dir.path() + QStringLiteral("/NoSuchProject"),
         QStringLiteral("lumicor-cli jobs: %1/NoSuchProject: no such folder\n").arg(dir.path())},
        {dir.path(), QStringLiteral("lumicor-cli jobs: %1/bin/network.json does not exist: compile the project first "
                                    "(lumicor-cli compile)\n")
                         .arg(dir.path())},
    };
    for (const auto& c : cases) {
        // The program folder is valid, so any failure comes from the project alone; the second
        // case uses the temporary folder itself as the project, and it has no bin/network.json.
        const CliRun run = runCli({"jobs", "--variant", "9", "--ip", "10.1.2.3", "--program-folder", dir.path(), c.project});
        // Failure, not UsageError: the arguments are well formed and only the folder contents are
        // wrong.
        EXPECT_EQ(run.status, cli::Failure);
        EXPECT_EQ(run.err, c.message);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Ethernet_Update_Sitara.xml"))));
}

}  // namespace
}  // namespace lumicor
