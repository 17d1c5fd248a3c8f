/*
 * Runs the command-line tool's network add and show commands against a temporary project folder,
 * then checks exit status, standard output, standard error and the saved network file. The fixture
 * writes the test description into a separate folder. add copies that description into the
 * project's GSDML folder, appends a device and prints it; show prints a device count followed by
 * every device in the same format. Refusals and failed loads must leave the network file byte for
 * byte as it was.
 */
#include "NetworkTestDevice.h"
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include "core/profinet/network/NetworkFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::CliRun;
using testing::runCli;

// A project folder and, elsewhere, the test description to add from.
struct NetworkCommand : ::testing::Test {
    // Written on construction, so every test has the description to add from.
    NetworkCommand() { testing::writeFile(description(), testing::networkTestGsdml()); }

    QString description() const { return source.filePath(QStringLiteral("GSDML-net.xml")); }
    QString networkFile() const { return profinet::networkFilePath(project.path()); }

    CliRun add(const QStringList& options = {}, const QString& variant = QStringLiteral("27")) const
    {
        // Project folder and description are positional arguments; the extra options follow them.
        return runCli(QStringList{"network", "add", "--variant", variant, project.path(), description()} + options);
    }
    CliRun show() const { return runCli({"network", "show", "--variant", "27", project.path()}); }

    QTemporaryDir project;
    QTemporaryDir source;
};

TEST_F(NetworkCommand, AddBuildsTheDeviceAsTheWindowDoesAndShowListsIt)
{
    // Without options the device takes its station name from the description, gets no IP address
    // and uses the first access point.
    const CliRun first = add();
    ASSERT_EQ(first.status, cli::Success) << first.err.toStdString();
    EXPECT_TRUE(first.err.isEmpty()) << first.err.toStdString();
    EXPECT_TRUE(QFile::exists(project.filePath(QStringLiteral("GSDML/GSDML-net.xml"))));
    // Each line is checked as a substring, so the order among the lines is not checked here.
    for (const char* expected : {
             "Device #0: name of station \"acme-net\"\n",
             "  IP address: none\n",
             "  GSDML file: GSDML-net.xml\n",
             "  Access point: DAP_1 \"Net head\"\n",
             "  Update time: 2 ms (send clock 32, reduction ratio 2); answer time-out factor 3 (6 ms)\n",
             "  IO data: input 3 bytes, output 0 bytes\n",
             "  Slot 0 (fixed): module \"Net head (NET-1)\" [DAP_1]\n",
             "    Subslot 32769 \"Port 1\": submodule \"Port 1\" [P1]; input 0 bytes, output 0 bytes\n",
             "  Slot 1: module none\n",
             "  Slot 2: module \"Mixed module (A-1)\" [MOD_A]\n",
             "      Parameters \"Settings\" (record 7)\n",
             "        \"Mode\" = \"0\"\n",
         }) {
        EXPECT_TRUE(first.out.contains(QString::fromUtf8(expected))) << expected << first.out.toStdString();
    }

    // The options choose another access point, a station name and an address.
    const CliRun second = add({"--dap", "DAP_2", "--name", "plc-2", "--ip", "192.168.1.5"});
    ASSERT_EQ(second.status, cli::Success) << second.err.toStdString();
    EXPECT_TRUE(second.out.startsWith("Device #1: name of station \"plc-2\"\n  IP address: 192.168.1.5\n"));
    EXPECT_TRUE(second.out.contains("Access point: DAP_2 \"Other head\""));

    const CliRun shown = show();
    EXPECT_EQ(shown.status, cli::Success);
    // show repeats exactly the blocks add printed, in order, after the count line.
    EXPECT_EQ(shown.out, "Devices: 2\n" + first.out + second.out);
}

TEST_F(NetworkCommand, RefusalsWriteNothing)
{
    // A saved device first, so each refusal is compared against an existing file.
    ASSERT_EQ(add().status, cli::Success);
    const QByteArray before = testing::readFile(networkFile());
    // Each case gives the options, the variant, the expected status and part of the message.
    const struct {
        QStringList options;
        QString variant;
        int status;
        const char* message;
    } cases[] = {
        {{"--ip", "999.1.1.1"}, "27", cli::Failure, "IP Address must be Valid (Ex. 192.168.1.112)"},
        {{"--name", QString(32, QLatin1Char('a'))}, "27", cli::Failure,
         "PROFINET Name of Station must have 31 characters or less"},
        {{"--dap", "DAP_9"}, "27", cli::Failure, "GSDML-net.xml has no access point named \"DAP_9\""},
        {{}, "9", cli::Failure, "variant 9 has no PROFINET network"},
        {{"--dap"}, "27", cli::UsageError, "option --dap needs a value"},
    };
    // Every refusal is prefixed with the tool and command name and leaves the network file
    // unchanged.
    for (const auto& example : cases) {
        const CliRun run = add(example.options, example.variant);
        EXPECT_EQ(run.status, example.status) << example.message;
        EXPECT_TRUE(run.err.startsWith("lumicor-cli network: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(example.message))) << run.err.toStdString();
        EXPECT_EQ(testing::readFile(networkFile()), before) << example.message;
    }
    // show with an option of add, and remove with only the variant and folder, are usage errors. A
    // folder with nothing in it is a plain failure.
    EXPECT_EQ(runCli({"network", "show", "--variant", "27", project.path(), "--ip", "1.2.3.4"}).status, cli::UsageError);
    EXPECT_EQ(runCli({"network", "remove", "--variant", "27", project.path()}).status, cli::UsageError);
    EXPECT_EQ(runCli({"network", "show", "--variant", "27", project.filePath("none")}).status, cli::Failure);
}

TEST_F(NetworkCommand, NamesAndAddressesUsedTwiceAreWarnedAboutAndTheLimitHolds)
{
    ASSERT_EQ(add({"--ip", "192.168.1.5"}).status, cli::Success);
    // A reused name and address only warn: the device is still added and the status is Success.
    const CliRun twice = add({"--name", "acme-net", "--ip", "192.168.1.5"});
    EXPECT_EQ(twice.status, cli::Success);
    EXPECT_EQ(twice.err, "lumicor-cli network: warning: The Name of Station \"acme-net\" is also used by the Device # 0.\n"
                         "lumicor-cli network: warning: The IP Address 192.168.1.5 is also used by the Device # 0.\n");
    // Devices 2 to 9 bring the network to ten, the limit, so the eleventh is refused.
    for (int device = 2; device < 10; ++device)
        ASSERT_EQ(add().status, cli::Success);
    const CliRun eleventh = add();
    EXPECT_EQ(eleventh.status, cli::Failure);
    EXPECT_TRUE(eleventh.err.contains("Maximun number devices are already present"));
}

TEST_F(NetworkCommand, DevicesThatCannotBeLoadedAreReportedAndNotDropped)
{
    ASSERT_EQ(add().status, cli::Success);
    // With its project copy gone, the saved device can no longer be rebuilt.
    ASSERT_TRUE(QFile::remove(project.filePath(QStringLiteral("GSDML/GSDML-net.xml"))));
    const CliRun shown = show();
    EXPECT_EQ(shown.status, cli::Failure);
    // The device is not counted, the status is Failure, and standard error names it and the file.
    EXPECT_EQ(shown.out, "Devices: 0\n");
    EXPECT_TRUE(shown.err.contains("device #0 (\"acme-net\") of PROFINET_Master_Network.xml is left out"));

    const QByteArray before = testing::readFile(networkFile());
    // Saving the loaded network would drop the device that failed to load, so add refuses and the
    // file stays as it was.
    const CliRun added = add();
    EXPECT_EQ(added.status, cli::Failure);
    EXPECT_TRUE(added.err.contains("not added: saving would leave out the devices above"));
    EXPECT_EQ(testing::readFile(networkFile()), before);
}

}  // namespace
}  // namespace lumicor
