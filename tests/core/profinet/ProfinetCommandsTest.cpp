/*
 * Runs the command-line tool through runCli and checks its status, standard output and error text.
 * The device tests write networkTestGsdml to a temporary folder and read back the configuration
 * tree. The check tests save a network of test devices into a temporary project, add a mapping
 * file, then remove or replace files to see how each fault is reported.
 */
#include "NetworkTestDevice.h"
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include "core/profinet/network/NetworkFile.h"
#include "core/profinet/network/ProjectGsdml.h"

#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::CliRun;
using testing::runCli;

TEST(DeviceCommand, PrintsTheConfigurationTreeOfTheFirstAccessPoint)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("GSDML-net.xml"));
    testing::writeFile(path, testing::networkTestGsdml());
    const CliRun run = runCli({QStringLiteral("device"), path});
    ASSERT_EQ(run.status, cli::Success) << run.err.toStdString();
    // Output is compared line by line: each expected line must appear whole somewhere, in any
    // order, and empty lines are dropped.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The numbers follow from the body. MinDeviceInterval 64, in units of 31.25 microseconds, is 2
    // ms. Send clock 32 is 1 ms, and multiplying by ratios 1, 2 and 4 gives update times of 1, 2
    // and 4 ms. Slot 1 lists only MOD_A, although MOD_MISSING is also allowed there. Its subslot 1
    // holds SM_IN, whose Unsigned8 input is 1 byte.
    for (const char* expected : {
             "Access point: DAP_1 \"Net head\"",
             "Name of station: ACME-NET",
             "Minimum device interval: 64 (2 ms)",
             "Send clocks: 32",
             "Reduction ratios: 1 2 4",
             "Update times [ms]: 1 2 4",
             "Slot 0 (fixed): module \"Net head (NET-1)\"; choices: none",
             "  Subslot 32768 \"Interface\" (fixed): submodule \"Interface\"; choices: \"Interface\"; input 0 bytes, "
             "output 0 bytes",
             "Slot 1: module none; choices: \"Mixed module (A-1)\"",
             "  Subslot 1 \"Channel 1\": submodule \"Input byte\"; choices: \"Input byte\", \"Output word\"; input 1 "
             "bytes, output 0 bytes",
             "    Parameter group \"Settings\": index 7, length 1 bytes, constant 0x00",
             "      Parameter \"Mode\": byte offset 0, bit offset 3, bit length 2, length 0, type BitArea, default "
             "\"0\", allowed \"\"",
         }) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n" << run.out.toStdString();
    }
}

TEST(DeviceCommand, ChoosesTheNamedAccessPointAndReportsFailures)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("GSDML-net.xml"));
    testing::writeFile(path, testing::networkTestGsdml());
    // --dap accepts the access point's name text, here selecting DAP_2.
    CliRun run = runCli({QStringLiteral("device"), path, QStringLiteral("--dap"), QStringLiteral("Other head")});
    ASSERT_EQ(run.status, cli::Success) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Access point: DAP_2 \"Other head\"\nName of station: OTHER\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("Update times [ms]: 2\nSlot 0 (fixed): module \"Other head\"")));

    // An unknown access point and a missing file both fail, while a missing path or a --dap
    // without a value is a usage error instead.
    run = runCli({QStringLiteral("device"), path, QStringLiteral("--dap"), QStringLiteral("DAP_9")});
    EXPECT_EQ(run.status, cli::Failure);
    EXPECT_TRUE(run.err.contains(QStringLiteral("has no access point named \"DAP_9\"")));
    run = runCli({QStringLiteral("device"), folder.filePath(QStringLiteral("none.xml"))});
    EXPECT_EQ(run.status, cli::Failure);
    EXPECT_EQ(runCli({QStringLiteral("device")}).status, cli::UsageError);
    EXPECT_EQ(runCli({QStringLiteral("device"), path, QStringLiteral("--dap")}).status, cli::UsageError);
}

// Variant 27 checks both the saved network file and the mapping file. The mapping row's address
// 10.0.0 has only three parts, so the run fails even though the network file is ok.
TEST(ProfinetCheckCommand, ChecksTheNetworkAndMappingFilesOfVariant27)
{
    QTemporaryDir project;
    testing::writeFile(profinet::projectGsdmlFolder(project.path()) + QStringLiteral("/GSDML-net.xml"),
                       testing::networkTestGsdml());
    profinet::ProfinetNetwork network;
    for (const char* station : {"first", "second"}) {
        // Each device is decoded from the same bytes and differs only in its Name of Station,
        // which the fault messages below quote.
        network.push_back(testing::networkTestDevice(testing::networkTestGsdml()));
        network.back()->FNameOfStation = QLatin1String(station);
    }
    ASSERT_TRUE(profinet::Save_PROFINET_Netword_Project(network, project.path()).ok);
    testing::writeFile(project.filePath(QStringLiteral("PROFINET_Master.xml")),
                       "<EtherNetIP_Master_Access><row Enable=\"Y\" IP_Address=\"10.0.0\"/></EtherNetIP_Master_Access>");

    // The devices were built from a description named GSDML-net.xml in memory: both load.
    CliRun run = runCli({QStringLiteral("check"), QStringLiteral("--variant"), QStringLiteral("27"), project.path()});
    EXPECT_EQ(run.status, cli::Failure);
    EXPECT_EQ(run.out, QStringLiteral("PROFINET_Master_Network.xml: ok\nPROFINET_Master.xml: Error row 1!! IP Address "
                                      "must be a valid TCP IP Address (Ex. 192.168.1.125)\n"));

    // Without the GSDML copy, each device is reported as left out. The messages for one file share
    // a single output line, joined by the two characters backslash and n, which the doubled
    // backslash in the expected text matches.
    ASSERT_TRUE(QFile::remove(profinet::projectGsdmlFolder(project.path()) + QStringLiteral("/GSDML-net.xml")));
    run = runCli({QStringLiteral("check"), QStringLiteral("--variant"), QStringLiteral("27"), project.path()});
    EXPECT_TRUE(run.out.startsWith(
        QStringLiteral("PROFINET_Master_Network.xml: The device #0 (\"first\") of PROFINET_Master_Network.xml is left "
                       "out: the GSDML copy GSDML-net.xml is missing from the project's GSDML folder.\\nThe device #1")))
        << run.out.toStdString();

    // Variant 9 reports nothing about the PROFINET files.
    run = runCli({QStringLiteral("check"), QStringLiteral("--variant"), QStringLiteral("9"), project.path()});
    EXPECT_FALSE(run.out.contains(QStringLiteral("PROFINET")));
}

// A PROFINET file or GSDML copy that is there but is not a regular file is a fault that says
// what it is, not an absent file.
TEST(ProfinetCheckCommand, FilesThatAreNotRegularFilesAreFaults)
{
    // Each maker puts something that is not a regular file at the path: a FIFO with mode 0600, a
    // folder, or a symbolic link to /dev/zero.
    const auto makeFifo = [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); };
    const auto makeFolder = [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); };
    const auto linkToZero = [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); };
    const struct {
        const char* file;
        std::function<void(const QString&)> make;
        const char* expected;
    } cases[] = {
        {"PROFINET_Master_Network.xml", makeFolder,
         "PROFINET_Master_Network.xml: the file cannot be read: it is a folder, not a file"},
        {"PROFINET_Master_Network.xml", linkToZero, "PROFINET_Master_Network.xml: the file cannot be read: it leads to /dev/zero"},
        {"PROFINET_Master.xml", makeFifo, "PROFINET_Master.xml: the file cannot be read: it is a FIFO (named pipe)"},
        {"GSDML/GSDML-net.xml", makeFifo, "the GSDML copy GSDML-net.xml cannot be read: it is a FIFO (named pipe)"},
    };
    for (const auto& example : cases) {
        QTemporaryDir project;
        // The GSDML folder is made first, so the FIFO case for the copy has a parent folder.
        QDir().mkpath(profinet::projectGsdmlFolder(project.path()));
        profinet::ProfinetNetwork network;
        network.push_back(testing::networkTestDevice(testing::networkTestGsdml()));
        // For the network file, no project is saved, so the folder or link is made where the save
        // would have written. In the other cases the network is saved first, and the odd file is
        // then made at the mapping file's or the GSDML copy's path.
        if (QLatin1String(example.file) != QLatin1String("PROFINET_Master_Network.xml")) {
            ASSERT_TRUE(profinet::Save_PROFINET_Netword_Project(network, project.path()).ok);
        }
        example.make(project.filePath(QLatin1String(example.file)));
        const CliRun run = runCli({QStringLiteral("check"), QStringLiteral("--variant"), QStringLiteral("27"), project.path()});
        // Every case must fail the run and name the kind of file it found.
        EXPECT_EQ(run.status, cli::Failure) << example.file;
        EXPECT_TRUE(run.out.contains(QLatin1String(example.expected))) << run.out.toStdString();
    }
}

}  // namespace
}  // namespace lumicor
