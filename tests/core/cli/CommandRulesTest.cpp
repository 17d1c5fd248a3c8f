/*
 * Runs lumicor-cli through runCli against a full project folder made by writeFullProject, and
 * checks rules shared by the commands. These cover the refusal of outputs that are not plain files
 * or that belong to the project, the errors for a missing or plain-file project folder, the range
 * of --variant, what --help prints, and the exact wording of usage and error lines. Each case
 * checks the exit status, Success, Failure or UsageError, and the text on standard error, and most
 * then look at the file system to show nothing was written. projectCommands lists the commands
 * that read a project folder, so one loop can try a rule on all of them.
 */
#include "support/CliRunner.h"
#include "support/ExchangeProject.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumicor {
namespace {

using testing::CliRun;
using testing::runCli;

// A project folder "Plant" with every table filled, and room beside it.
class CommandRules : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from its own fresh
    // temporary folder and full project.
    CommandRules()
    {
        QDir().mkpath(project);
        testing::writeFullProject(project);
    }
    // Names a file beside the project, in the temporary root, not inside Plant.
    QString path(const QString& name) const { return dir.filePath(name); }

    // Every command that reads a project folder, with the folder given.
    QList<QStringList> projectCommands(const QString& folder, const QString& variant = QStringLiteral("9")) const
    {
        // jobs gets the temporary root as its program folder, ede and table export write out.csv
        // beside the project, and table import reads in.csv from there.
        return {
            {"check", "--variant", variant, folder},
            {"compile", "--variant", variant, folder},
            {"jobs", "--variant", variant, "--ip", "127.0.0.1", "--program-folder", dir.path(), folder},
            {"ede", "--variant", variant, folder, path("out.csv")},
            {"table", "export", "--variant", variant, folder, "publish", path("out.csv")},
            {"table", "import", "--variant", variant, folder, "publish", path("in.csv")},
        };
    }

    // dir is declared before project because project is initialized from dir.filePath, and members
    // are initialized in declaration order.
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Plant"));
};

// What the user names as an output and is not a plain file is refused and left as it is:
// nothing is written there, a link is not replaced, a device keeps being a device.
TEST_F(CommandRules, OutputsThatAreNotPlainFilesAreRefusedNamingWhatTheyAre)
{
    testing::writeFile(path("outside.txt"), "not ours");
    QDir().mkpath(path("folder"));
    // A named pipe with owner-only read and write permission (0600).
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("outside.txt"), path("link")));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(path("socket"));
    // sun_path is a fixed array, and the path must be strictly shorter than it, so the
    // zero-initialized address keeps a terminating zero byte.
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding creates the socket file at that path, which is what the commands must refuse to
    // write to.
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Gives a path to a character device from the test support code; lstat later checks that it is
    // still one.
    const QString device = testing::characterDevice(dir.path());
    const struct {
        QString out;
        const char* kind;
    } kinds[] = {
        {path("folder"), "it is a folder"},
        {path("fifo"), "it is a FIFO"},
        {path("link"), "it is a symbolic link"},
        {path("socket"), "it is a socket"},
        {device, "it is a device"},
    };
    // Each kind of path is tried with both ede and table export, and each error must end with the
    // exact reason, for example "cannot write <path>: it is a FIFO".
    for (const auto& c : kinds) {
        for (const QStringList& command : {QStringList{"ede", "--variant", "9", project, c.out},
                                           QStringList{"table", "export", "--variant", "9", project, "publish", c.out}}) {
            const CliRun run = runCli(command);
            EXPECT_EQ(run.status, cli::Failure) << command.join(' ').toStdString();
            const QString prefix = command.first() == "ede" ? "lumicor-cli ede: " : "lumicor-cli table export: ";
            EXPECT_EQ(run.err, prefix + "cannot write " + c.out + ": " + c.kind + "\n");
        }
    }
    ::close(socket);
    // The link must still be a link and its target must still hold "not ours", so the export
    // neither replaced the link nor wrote through it.
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    EXPECT_EQ(testing::readFile(path("outside.txt")), QByteArray("not ours"));
    struct stat info {};
    // lstat looks at the path itself without following links, so this shows the device node is
    // still a character device.
    ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_TRUE(QDir(path("folder")).isEmpty());
}

// As the EDE export, a table export never writes over the project's own files or folders.
TEST_F(CommandRules, TableExportLeavesTheProjectsOwnFilesAlone)
{
    // One file is put in each of the project's bin, Certificates and GSDML folders, and the
    // exports below must leave them alone.
    for (const char* folder : {"bin", "Certificates", "GSDML"})
        testing::writeFile(project + "/" + folder + "/kept.csv", "kept");
    const QString bacnet = project + "/BACnet_Slave.xml";
    // The backup copy is made so a file named after a project file plus .bak can be tried as an
    // output.
    QFile::copy(bacnet, bacnet + ".bak");
    const struct {
        QString out;
        QString reason;
    } cases[] = {
        {bacnet, "it is the project's own file BACnet_Slave.xml"},
        {project + "/ParGen.xml", "it is the project's own file ParGen.xml"},
        {bacnet + ".bak", "it is the project's own file BACnet_Slave.xml.bak"},
        {project + "/bin/kept.csv", "it lies in the project's bin folder"},
        {project + "/Certificates/kept.csv", "it lies in the project's Certificates folder"},
        {project + "/GSDML/new.csv", "it lies in the project's GSDML folder"},
    };
    // A snapshot of BACnet_Slave.xml is taken so it can be compared after all the refused exports.
    const QByteArray objects = testing::readFile(bacnet);
    for (const auto& c : cases) {
        const CliRun run = runCli({"table", "export", "--variant", "9", project, "bacnet-read", c.out});
        EXPECT_EQ(run.status, cli::Failure);
        EXPECT_EQ(run.err, "lumicor-cli table export: cannot write " + c.out + ": " + c.reason + "\n");
    }
    EXPECT_EQ(testing::readFile(bacnet), objects);
    EXPECT_EQ(testing::readFile(project + "/bin/kept.csv"), QByteArray("kept"));
    EXPECT_FALSE(QFile::exists(project + "/GSDML/new.csv"));
    // An export to a new file at the top of the project succeeds, so only the project's own files
    // and those three folders are refused.
    EXPECT_EQ(runCli({"table", "export", "--variant", "9", project, "bacnet-read", project + "/objects.csv"}).status,
              cli::Success);
}

TEST_F(CommandRules, AProjectFolderThatIsMissingOrAFileIsAnError)
{
    testing::writeFile(path("plain"), "a file");
    const struct {
        QString folder;
        const char* problem;
    } cases[] = {{path("missing"), "no such folder"}, {path("plain"), "not a folder"}};
    for (const auto& c : cases) {
        // Each command that reads a project folder must end its error with the folder and the
        // problem, and write nothing to standard output.
        for (const QStringList& command : projectCommands(c.folder)) {
            const CliRun run = runCli(command);
            EXPECT_EQ(run.status, cli::Failure) << command.join(' ').toStdString();
            EXPECT_TRUE(run.err.endsWith(c.folder + ": " + c.problem + "\n")) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
    // No command created out.csv, not even ede or table export.
    EXPECT_FALSE(QFile::exists(path("out.csv")));
}

// Every command that takes --variant refuses a number outside the variant table.
TEST_F(CommandRules, AVariantOutsideTheTableIsAUsageError)
{
    // "28" and "132" lie just past the two ranges, "-1", "99" and "200" lie outside them, and "x",
    // "9x", "09" and the empty string are not plain numbers, so all are refused as usage errors.
    for (const char* variant : {"28", "-1", "99", "132", "200", "x", "9x", "09", ""}) {
        for (const QStringList& command : projectCommands(project, QLatin1String(variant))) {
            const CliRun run = runCli(command);
            EXPECT_EQ(run.status, cli::UsageError) << command.join(' ').toStdString();
            EXPECT_TRUE(run.err.contains(QStringLiteral("--variant %1 is not a variant (0 to 27, 100 to 131)").arg(variant)))
                << run.err.toStdString();
        }
    }
    // With --variant left out, check reports it as required.
    const CliRun missing = runCli({"check", project});
    EXPECT_EQ(missing.status, cli::UsageError);
    EXPECT_EQ(missing.err, "lumicor-cli check: --variant is required\n");
    // No bin folder appears, so these usage errors stop before compile writes any output.
    EXPECT_FALSE(QFile::exists(project + "/bin"));
}

// An EDE file describes BACnet objects: a variant without them writes none.
TEST_F(CommandRules, EdeRefusesVariantsWithoutBacnetObjects)
{
    // ede must refuse variants 0, 27, 103 and 105 and accept 9 and 106, so whether a variant has
    // BACnet objects is checked case by case and not by range.
    for (const char* variant : {"0", "27", "103", "105"}) {
        const CliRun run = runCli({"ede", "--variant", variant, project, path("out.csv")});
        EXPECT_EQ(run.status, cli::Failure) << variant;
        EXPECT_EQ(run.err, QStringLiteral("lumicor-cli ede: variant %1 has no BACnet objects to describe\n").arg(variant));
    }
    EXPECT_FALSE(QFile::exists(path("out.csv")));
    for (const char* variant : {"9", "106"})
        EXPECT_EQ(runCli({"ede", "--variant", variant, project, path("out.csv")}).status, cli::Success) << variant;
}

TEST_F(CommandRules, EveryCommandPrintsItsOwnUsageWithHelp)
{
    const CliRun help = runCli({"--help"});
    // Each command line of the help is indented two spaces and starts with a lowercase name.
    const QRegularExpression commandLine(QStringLiteral("^  ([a-z]+) "), QRegularExpression::MultilineOption);
    int commands = 0;
    for (const QRegularExpressionMatch& match : commandLine.globalMatch(help.out)) {
        ++commands;
        for (const char* option : {"--help", "-h"}) {
            // Both --help and -h are tried for each command, and each must print the usage on
            // standard output with nothing on standard error.
            const CliRun run = runCli({match.captured(1), QLatin1String(option)});
            EXPECT_EQ(run.status, cli::Success) << match.captured(1).toStdString();
            EXPECT_TRUE(run.out.startsWith("Usage: lumicor-cli " + match.captured(1) + " ")) << run.out.toStdString();
            EXPECT_TRUE(run.err.isEmpty());
        }
    }
    EXPECT_GE(commands, 9);
    // --help amid a full set of arguments still prints only help, and the next check shows no bin
    // folder was made.
    EXPECT_EQ(runCli({"compile", "--variant", "9", "--help", project}).status, cli::Success);
    EXPECT_FALSE(QFile::exists(project + "/bin")) << "help does nothing else";
}

// A value that cannot be used is named; the usage line is printed only when no value is at fault.
TEST_F(CommandRules, ABadValueIsNamed)
{
    // Each case compares the whole error text, so the wording, the named value and the final
    // newline all have to match exactly.
    const QString out = path("out.csv");
    const QString program = dir.path();
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"ede", "--variant", "9", project, out, "--time", "bad"},
         "lumicor-cli ede: --time bad is not a time of the form hh:mm:ss dd/mm/yyyy\n"},
        {{"ede", "--variant", "9", project, out, "--layout", "wide"}, "lumicor-cli ede: unknown layout 'wide' (classic or standard)\n"},
        {{"jobs", "--variant", "9", "--ip", "999.2.3.4", "--program-folder", program, project},
         "lumicor-cli jobs: --ip 999.2.3.4 is not an IPv4 address (A.B.C.D, each 0 to 255)\n"},
        {{"jobs", "--variant", "9", "--ip", "127.0.0.1", "--option", "3", "--program-folder", program, project},
         "lumicor-cli jobs: --option 3 is not one of 0 to 2\n"},
        {{"jobs", "--variant", "9", "--ip", "127.0.0.1", "--read-back", "yes", "--program-folder", program, project},
         "lumicor-cli jobs: --read-back yes is not one of 0 to 1\n"},
        {{"jobs", "--variant", "9", "--ip", "127.0.0.1", project}, "lumicor-cli jobs: --program-folder is required\n"},
        {{"jobs", "--variant", "9", "--program-folder", program, project}, "lumicor-cli jobs: --ip is required\n"},
        {{"compile", "--variant", "9", "--fast", project}, "lumicor-cli compile: unknown option --fast\n"},
        {{"check", "--variant", "9"}, "lumicor-cli check: usage: check --variant N [--strict] PROJECT_DIR\n"},
        {{"table", "export", "--variant", "9", project, "publish", out, "--allow-empty"},
         "lumicor-cli table export: unknown option --allow-empty (see table --help)\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, cli::UsageError) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.toStdString(), c.error);
    }
    // None of the usage errors left an out.csv behind.
    EXPECT_FALSE(QFile::exists(out));
}

// Every error line starts with the command and names the file as the user gave it.
TEST_F(CommandRules, ErrorLinesStartWithTheCommandAndNameTheFile)
{
    testing::writeFile(path("plain"), "a file");
    // An MQTT topic file without MQTT_Publish is put in place, which makes compile fail on it.
    testing::writeFile(project + "/MQTT_Set_Topic.xml", "<MQTT_Set_Topic/>");
    const struct {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{"device", "/nonexistent"}, "lumicor-cli device: /nonexistent: no such file\n"},
        {{"device", path("plain")}, "lumicor-cli device: " + path("plain") + ": not well-formed XML: line 1, column 1: "},
        {{"gsdml", "/nonexistent"}, "lumicor-cli gsdml: /nonexistent: no such file\n"},
        {{"catalogue", path("plain")}, "lumicor-cli catalogue: " + path("plain") + ": not a folder\n"},
        {{"compile", "--variant", "9", "--no-check", project},
         "lumicor-cli compile: Error in MQTT Client JSon\n"
         "lumicor-cli compile: MQTT_Set_Topic.xml: the element MQTT_Publish is missing\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, cli::Failure) << c.arguments.join(' ').toStdString();
        // For compile both error lines must come first, and each starts with the command.
        EXPECT_TRUE(run.err.startsWith(c.error)) << run.err.toStdString();
    }
}

}  // namespace
}  // namespace lumicor
