/*
 * Feeds lumicor-cli project folders laid out to lead its file access out of the project, and
 * checks that each command stops with a named reason. The layouts are symbolic links that lead
 * outside the folder or to a device, FIFOs where project files belong, outputs named as the
 * project's own files, XML with an undefined entity, and repeated options. The fixture makes an
 * empty project folder "Plant" beside secret.txt, whose content is checked to be unchanged. The
 * compile and jobs helpers supply the usual arguments, so each test only has to lay out its files.
 */
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumicor {
namespace {

using testing::CliRun;
using testing::runCli;

// A project folder "Plant" beside a file that is not the project's: "secret.txt".
class HostileProject : public ::testing::Test {
protected:
    // The project starts empty, unlike the full project of the command rule tests; each test
    // writes only the files it needs.
    HostileProject()
    {
        QDir().mkpath(project);
        testing::writeFile(secret, "root:$6$SECRET");
    }

    void write(const QString& name, const QByteArray& content) const { testing::writeFile(path(name), content); }
    QString path(const QString& name) const { return project + QLatin1Char('/') + name; }
    // Makes a link inside the project, at name, pointing to target; QFile::link fails if name
    // already exists.
    bool link(const QString& target, const QString& name) const { return QFile::link(target, path(name)); }
    // The compilation itself must hold against these files, also for tools that check separately.
    CliRun compile(const char* variant = "0") const
    {
        // --no-check skips the separate check, so the test reaches the compilation's own reading
        // of the files; variant 0 is the default.
        return runCli({"compile", "--variant", variant, "--no-check", project});
    }
    CliRun jobs() const
    {
        return runCli({"jobs", "--variant", "9", "--ip", "127.0.0.1", "--program-folder", dir.path(), project});
    }

    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Plant"));
    const QString secret = dir.filePath(QStringLiteral("secret.txt"));
};

TEST_F(HostileProject, CertificateLinkOutOfTheProjectIsRefused)
{
    write(QStringLiteral("ParGen.xml"),
          "<Par_Gen><MQTT_Broker_CA_Certificate>link.pem</MQTT_Broker_CA_Certificate></Par_Gen>");
    QDir().mkpath(path(QStringLiteral("Certificates")));
    // The certificate named in ParGen.xml is a link that leads to the secret file outside the
    // project.
    ASSERT_TRUE(link(secret, QStringLiteral("Certificates/link.pem")));

    const CliRun run = compile();
    EXPECT_EQ(run.status, cli::Failure);
    // The message names the target's canonical path, that is, with all links resolved, so the user
    // sees where the link really leads.
    EXPECT_TRUE(run.err.contains(QStringLiteral("Certificates/link.pem could not be read: it leads to %1, outside the folder")
                                     .arg(QFileInfo(secret).canonicalFilePath())))
        << run.err.toStdString();
    // No broker file was written, so the refusal stops the compilation before its output.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("bin/mqttBroker.json"))));
}

TEST_F(HostileProject, BankLinksOutOfTheProjectOrToDevicesAreRefused)
{
    // bin/network.json is present so jobs goes on to read the bank file.
    write(QStringLiteral("bin/network.json"), "{}");
    // Both a file outside the project and /dev/zero, a device that returns zero bytes without end,
    // must be refused as bank files.
    for (const QString& target : {secret, QStringLiteral("/dev/zero")}) {
        // The previous link is removed first, because QFile::link does not replace an existing
        // file.
        QFile::remove(path(QStringLiteral("bin/bank1.bin")));
        ASSERT_TRUE(link(target, QStringLiteral("bin/bank1.bin")));
        const CliRun run = jobs();
        EXPECT_EQ(run.status, cli::Failure) << target.toStdString();
        EXPECT_TRUE(run.err.contains(
            QStringLiteral("bank1.bin: it leads to %1, outside the folder").arg(QFileInfo(target).canonicalFilePath())))
            << run.err.toStdString();
        // No update document was written for either target.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("bin/Ethernet_Update.xml"))));
    }
}

TEST_F(HostileProject, OutputsAreNeverWrittenThroughLinks)
{
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    // The whole bin folder is a link to a folder outside the project.
    ASSERT_TRUE(link(elsewhere, QStringLiteral("bin")));
    const CliRun linkedBin = compile();
    EXPECT_EQ(linkedBin.status, cli::Failure);
    EXPECT_TRUE(linkedBin.err.contains(QStringLiteral("/bin cannot be used: it is a link"))) << linkedBin.err.toStdString();
    // Neither compile nor jobs may put anything in the folder that the bin link leads to.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_EQ(jobs().status, cli::Failure);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());

    // The link is replaced by a real bin folder so that the links to single files inside it can be
    // tried next.
    QFile::remove(path(QStringLiteral("bin")));
    QDir().mkpath(path(QStringLiteral("bin")));
    ASSERT_TRUE(link(secret, QStringLiteral("bin/network.json")));
    // This link points at a path that does not exist; writing through it would create "created"
    // outside the project.
    ASSERT_TRUE(link(dir.filePath(QStringLiteral("created")), QStringLiteral("bin/mqttBroker.json")));
    // Compile succeeds here, and the checks that follow show it replaced the links with plain
    // files instead of writing through them.
    ASSERT_EQ(compile().status, cli::Success);
    EXPECT_EQ(testing::readFile(secret), QByteArray("root:$6$SECRET"));
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("bin/network.json"))).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("created"))));
}

// A FIFO where a project file belongs is refused at once instead of waited on.
TEST_F(HostileProject, SpecialFilesAreRefusedWithoutWaiting)
{
    // Opening a FIFO for reading waits until something writes to it, so a command that did not
    // refuse it would hang this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("ParGen.xml"))).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("BACnet_Slave.xml"))).constData(), 0600), 0);
    const CliRun ede = runCli({"ede", "--variant", "9", project, dir.filePath(QStringLiteral("out.csv"))});
    EXPECT_EQ(ede.status, cli::Failure);
    EXPECT_TRUE(ede.err.contains(QStringLiteral("BACnet_Slave.xml cannot be read: it is a FIFO")))
        << ede.err.toStdString();
    const CliRun checked = runCli({"check", "--variant", "9", project});
    EXPECT_EQ(checked.status, cli::Failure);
    // check reports its findings on standard output, and here it names the FIFO as not a regular
    // file.
    EXPECT_TRUE(checked.out.contains(
        QStringLiteral("ParGen.xml: the file cannot be read: it is a FIFO (named pipe), not a regular file")))
        << checked.out.toStdString();
    // map and jobs succeed with the two FIFOs in place, so they do not stop on these files.
    EXPECT_EQ(runCli({"map", "--variant", "9", project}).status, cli::Success);
    write(QStringLiteral("bin/network.json"), "{}");
    EXPECT_EQ(jobs().status, cli::Success);
    const CliRun compiled = compile("9");
    EXPECT_EQ(compiled.status, cli::Failure);
    // Compile with variant 9 fails when it comes to read ParGen.xml.
    EXPECT_TRUE(compiled.err.contains(QStringLiteral("ParGen.xml could not be read: it is a FIFO")))
        << compiled.err.toStdString();
}

TEST_F(HostileProject, EdeNeverOverwritesTheProjectsOwnFiles)
{
    // These exact settings are compared after the refused exports to show ParGen.xml was not
    // overwritten.
    const QByteArray settings = "<Par_Gen><BACnet_DEV_IDE>7</BACnet_DEV_IDE></Par_Gen>";
    write(QStringLiteral("ParGen.xml"), settings);
    write(QStringLiteral("bin/bank2.bin"), "bank");
    const struct {
        const char* out;
        const char* reason;
    } refused[] = {
        {"ParGen.xml", "it is the project's own file ParGen.xml"},
        {"BACnet_Slave.xml.bak", "it is the project's own file BACnet_Slave.xml.bak"},
        {"bin/bank2.bin", "it lies in the project's bin folder"},
        {"bin/objects.csv", "it lies in the project's bin folder"},
        {"Certificates/objects.csv", "it lies in the project's Certificates folder"},
    };
    // The Certificates folder is made so that the output there is refused for where it lies, not
    // because its folder is missing.
    QDir().mkpath(path(QStringLiteral("Certificates")));
    for (const auto& c : refused) {
        const CliRun run = runCli({"ede", "--variant", "9", project, path(QLatin1String(c.out))});
        EXPECT_EQ(run.status, cli::Failure) << c.out;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.reason))) << run.err.toStdString();
    }
    EXPECT_EQ(testing::readFile(path(QStringLiteral("ParGen.xml"))), settings);
    EXPECT_EQ(testing::readFile(path(QStringLiteral("bin/bank2.bin"))), QByteArray("bank"));
    // An output at the top of the project, not named after a project file, is accepted.
    EXPECT_EQ(runCli({"ede", "--variant", "9", project, path(QStringLiteral("objects.csv"))}).status, cli::Success);
    // The same file reached through another name of the folder is refused too.
    ASSERT_TRUE(QFile::link(project, dir.filePath(QStringLiteral("alias"))));
    EXPECT_EQ(runCli({"ede", "--variant", "9", project, dir.filePath(QStringLiteral("alias/ParGen.xml"))}).status,
              cli::Failure);
    // The settings are unchanged after the export through the alias path was refused.
    EXPECT_EQ(testing::readFile(path(QStringLiteral("ParGen.xml"))), settings);
}

// Entities a project file does not define never reach the device documents.
TEST_F(HostileProject, NotWellFormedSettingsStopTheCompilationWithTheirPlace)
{
    write(QStringLiteral("ParGen.xml"), "<Par_Gen>\n  <Name>&undefined_entity;</Name>\n</Par_Gen>");
    const CliRun run = compile();
    EXPECT_EQ(run.status, cli::Failure);
    EXPECT_TRUE(run.err.contains(QStringLiteral("ParGen.xml could not be read: line 2, column 9: undefined entity")))
        << run.err.toStdString();
    // No network.json was written, so the parse error stops the compilation before any output.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("bin/network.json"))));
}

TEST_F(HostileProject, RepeatedOptionsAreUsageErrors)
{
    const QString out = dir.filePath(QStringLiteral("out.csv"));
    // Each case gives one option twice; the check and ede cases repeat the very same value, so
    // even an identical repeat is refused.
    const QList<QStringList> cases = {
        {"compile", "--variant", "9", "--variant", "103", project},
        {"check", "--variant", "9", "--variant", "9", project},
        {"ede", "--variant", "9", project, out, "--time", "12:00:00 01/01/2025", "--time", "12:00:00 01/01/2025"},
        {"jobs", "--variant", "9", "--ip", "127.0.0.1", "--ip", "127.0.0.2", "--program-folder", dir.path(), project},
        {"texts", "--language", "English", "--language", "Deutsch"},
    };
    for (const QStringList& arguments : cases) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, cli::UsageError) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("given more than once"))) << run.err.toStdString();
    }
    // No bin folder and no out.csv appear, so the usage errors stop each command before it writes.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("bin"))));
    EXPECT_FALSE(QFileInfo::exists(out));
}

}  // namespace
}  // namespace lumicor
