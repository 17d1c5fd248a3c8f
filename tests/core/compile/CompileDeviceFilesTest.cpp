/*
 * Tests Compile_Device_Files end to end and the lumicor-cli compile command that wraps it. Covered
 * are the output set each product variant writes, leaving other variants' files alone,
 * byte-identical reruns, creating the bin folder, and turning write failures into a failed run. A
 * rich project fills several sources so the all-or-nothing replacement test can see every output
 * change. The command tests add exit statuses, prefixed error lines and the project check skipped
 * by --no-check.
 */
#include "CompileTestProject.h"
#include "support/CliRunner.h"

#include "support/FailingFileSystem.h"
#include "support/TestFiles.h"

#include <QDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

// Keeps the given order. The lists below are written sorted because outputs() returns names
// sorted.
QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
        result << QString::fromLatin1(name);
    return result;
}

TEST(CompileDeviceFiles, EachVariantWritesItsOutputSet)
{
    const struct {
        int variant;
        QStringList files;
        qsizetype bank2Size;
    } cases[] = {
        {0, names({"mqttBroker.json", "mqttClientConverter.json", "network.json"}), 0},
        {7, names({"bank1.bin", "mqttBroker.json", "mqttClientConverter.json", "network.json"}), 0},
        {9, names({"bank1.bin", "bank2.bin", "mqttBroker.json", "mqttClientConverter.json", "network.json"}), 67584},
        {23, names({"bank1.bin", "mqttBroker.json", "mqttClientConverter.json", "network.json"}), 0},
        {103, names({"bank1.bin", "bank2.bin", "httpServerConverter.json", "network.json", "webserver.json"}), 32768},
    };
    for (const auto& c : cases) {
        CompileTestProject project;
        const CompileResult result = project.compile(c.variant);
        EXPECT_EQ(result.outcome, CompileResult::Outcome::Success) << c.variant << result.message.toStdString();
        EXPECT_EQ(project.outputs(), c.files) << c.variant;
        // The expected size is 0 when bank1.bin is not among the outputs, so output() of an absent
        // file is expected to be empty.
        EXPECT_EQ(project.output(QStringLiteral("bank1.bin")).size(), c.files.contains(QStringLiteral("bank1.bin")) ? 2048 : 0);
        EXPECT_EQ(project.output(QStringLiteral("bank2.bin")).size(), c.bank2Size) << c.variant;
        for (const QString& file : c.files) {
            if (file.endsWith(QLatin1String(".json"))) {
                // Every JSON output is expected to end with the closing brace followed by CRLF.
                EXPECT_TRUE(project.output(file).endsWith("}\r\n")) << file.toStdString();
            }
        }
    }
}

TEST(CompileDeviceFiles, VariantWithoutPathWritesNothing)
{
    CompileTestProject project;
    // Variant 5 is a variant with no compilation path. It reports that with an empty message and
    // does not even create the bin folder.
    const CompileResult result = project.compile(5);
    EXPECT_EQ(result.outcome, CompileResult::Outcome::NoCompilePath);
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_FALSE(QDir(project.folder() + QStringLiteral("/bin")).exists());
}

TEST(CompileDeviceFiles, OutputsOfOtherVariantsStayUntouched)
{
    CompileTestProject project;
    // Variant 7 writes no bank2.bin, so a file left by another variant must survive its run.
    project.write(QStringLiteral("bin/bank2.bin"), "older");
    ASSERT_TRUE(project.compile(7).ok());
    EXPECT_EQ(project.output(QStringLiteral("bank2.bin")), QByteArray("older"));
}

void writeRichProject(const CompileTestProject& project)
{
    // The non-ASCII device name exercises text encoding in the outputs. The source rows leave out
    // attributes such as Mnemonic.
    project.writeParGen({{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-N5T-E-B2")},
                         {"GSM_GPRS_ENABLE_PHYSICAL_SIM", QStringLiteral("1")},
                         {"Eth_Conn_Device_Name", QStringLiteral("gateway \u00E9")},
                         {"MQTT_Broker_Associated_Interface", QStringLiteral("Ethernet 0")}});
    project.write(QStringLiteral("MQTTBroker.xml"),
                  R"(<MQTT_Users_Topics><MQTT_Users><MQTT_User><MQTT_Topics>)"
                  R"(<MQTT_Topic Enable="TRUE" Topic="a/#" AccessType="Read"/></MQTT_Topics></MQTT_User>)"
                  R"(</MQTT_Users></MQTT_Users_Topics>)");
    project.write(QStringLiteral("MQTT_Set_Topic.xml"),
                  R"(<MQTT_Set_Topic><MQTT_Publish><row Topic="t" Retained="Y" QoS="1" OnTimer="Y" Time="250"/></MQTT_Publish>)"
                  R"(<MQTT_Subscribe><row Topic="s" QoS="0"/></MQTT_Subscribe></MQTT_Set_Topic>)");
    project.write(QStringLiteral("BACnet_Slave.xml"),
                  R"(<BACnet_to_Modbus><BACnet_in_Read><row Data_Type="Analog Input" Eng_Unit="62" Position="0" Bit="" )"
                  R"(Length="4" Swap="N" SwapWord="N" Mnemonic="Temperature"/></BACnet_in_Read><BACnet_in_Write>)"
                  R"(<row Data_Type="Binary Out" Eng_Unit="95" Position="3" Bit="2" Length="1" Swap="N" SwapWord="N" Mnemonic="Pump"/>)"
                  R"(</BACnet_in_Write></BACnet_to_Modbus>)");
}

TEST(CompileDeviceFiles, CompilingTwiceGivesByteIdenticalFiles)
{
    CompileTestProject project;
    writeRichProject(project);
    // Two runs over the same sources must give the same bytes in all five variant-9 outputs.
    ASSERT_TRUE(project.compile(9).ok());
    std::vector<QByteArray> first;
    for (const QString& file : project.outputs())
        first.push_back(project.output(file));
    ASSERT_EQ(first.size(), 5u);
    ASSERT_TRUE(project.compile(9).ok());
    std::vector<QByteArray> second;
    for (const QString& file : project.outputs())
        second.push_back(project.output(file));
    EXPECT_EQ(first, second);
}

TEST(CompileDeviceFiles, MissingBinFolderIsCreated)
{
    CompileTestProject project;
    ASSERT_FALSE(QDir(project.folder() + QStringLiteral("/bin")).exists());
    ASSERT_TRUE(project.compile(0).ok());
    // The bin folder does not exist beforehand, so the run must create it before writing
    // network.json.
    EXPECT_TRUE(project.hasOutput(QStringLiteral("network.json")));
}

TEST(CompileDeviceFiles, FilesThatCannotBeWrittenFailTheRun)
{
    {
        CompileTestProject project;
        // A plain file where bin should be must fail with a message that ends by naming the path
        // and the reason.
        writeFile(project.folder() + QStringLiteral("/bin"), "a file where the folder belongs");
        const CompileResult result = project.compile(9);
        EXPECT_EQ(result.outcome, CompileResult::Outcome::Failure);
        EXPECT_TRUE(result.message.endsWith(QStringLiteral("/bin cannot be used: it is a file, not a folder")))
            << result.message.toStdString();
    }
    {
        CompileTestProject project;
        // A directory named bank2.bin makes that one write fail, and the message begins with the
        // full path.
        QDir().mkpath(project.folder() + QStringLiteral("/bin/bank2.bin"));
        const CompileResult result = project.compile(9);
        EXPECT_EQ(result.outcome, CompileResult::Outcome::Failure);
        EXPECT_TRUE(result.message.startsWith(QStringLiteral("The file %1/bin/bank2.bin could not be written: ").arg(project.folder())))
            << result.message.toStdString();
    }
}

// The device must never get a mix of old and new files: whichever output cannot be written, and
// whether its write or its rename fails, every output keeps what the last compilation wrote.
TEST(CompileDeviceFiles, AFailureAtAnyOutputKeepsEveryOldOutput)
{
    CompileTestProject project;
    writeRichProject(project);
    ASSERT_TRUE(project.compile(9).ok());
    const QStringList outputs = project.outputs();
    ASSERT_EQ(outputs.size(), 5);
    std::vector<QByteArray> before;
    for (const QString& file : outputs)
        before.push_back(project.output(file));
    // Every output of the next compilation differs from the last one's.
    project.writeParGen({{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-N5T-E-B2")},
                         {"NTP_Server_URL", QStringLiteral("ntp.example")},
                         {"Eth_Conn_Device_Name", QStringLiteral("boiler")}});
    // Each replace applies to all three files but matches only in the one that holds that text.
    // Together they change the sources behind every output.
    for (const char* name : {"MQTTBroker.xml", "MQTT_Set_Topic.xml", "BACnet_Slave.xml"}) {
        QByteArray content = readFile(project.folder() + QLatin1Char('/') + QLatin1String(name));
        project.write(QLatin1String(name),
                      content.replace("a/#", "b/#").replace("Topic=\"t\"", "Topic=\"u\"").replace("Temperature", "Pressure"));
    }
    // Every output is made to fail once at its write and once at its rename, each time in a new
    // FailingFileSystem that fails only the next matching call with ENOSPC.
    for (const FailingFileSystem::Call call : {FailingFileSystem::Call::Write, FailingFileSystem::Call::Rename}) {
        for (const QString& failing : outputs) {
            FailingFileSystem files;
            files.failNext(call, ENOSPC, failing.toStdString());
            const CompileResult result = project.compile(9);
            // The reason at the end of the message is the system text for ENOSPC.
            EXPECT_EQ(result.message, QStringLiteral("The file %1/bin/%2 could not be written: No space left on device")
                                          .arg(project.folder(), failing));
            for (qsizetype i = 0; i < outputs.size(); ++i)
                EXPECT_EQ(project.output(outputs[i]), before[size_t(i)]) << outputs[i].toStdString() << " after a failure at "
                                                                       << failing.toStdString();
            // Listing hidden files too shows that a failed run leaves no extra file behind in bin,
            // only the old outputs.
            EXPECT_EQ(QDir(project.folder() + QStringLiteral("/bin")).entryList(QDir::Files | QDir::Hidden), outputs);
        }
    }
    // Once nothing fails, every output must now differ. This proves the changed sources reach each
    // file, so the earlier equality checks could have caught a partial write.
    ASSERT_TRUE(project.compile(9).ok());
    for (qsizetype i = 0; i < outputs.size(); ++i)
        EXPECT_NE(project.output(outputs[i]), before[size_t(i)]) << outputs[i].toStdString();
}

TEST(CompileDeviceFiles, SettingsFileThatIsNotXmlStopsBeforeAnyOutput)
{
    CompileTestProject project;
    // The mismatched closing tag makes ParGen.xml unreadable. This message has no "Error in ..."
    // heading, unlike the broker and client errors.
    project.write(QStringLiteral("ParGen.xml"), "<Par_Gen><NTP_Server_URL>x</Par_Gen>");
    const CompileResult result = project.compile(9);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("ParGen.xml could not be read: "))) << result.message.toStdString();
    EXPECT_TRUE(project.outputs().isEmpty());
}

TEST(CompileCommand, WritesWhatTheWindowWritesAndReportsFailures)
{
    CompileTestProject project;
    writeRichProject(project);
    // The rich project holds rules the windows would refuse: compiled as it stands.
    const CliRun success = runCli({QStringLiteral("compile"), QStringLiteral("--no-check"), QStringLiteral("--variant"),
                                   QStringLiteral("9"), project.folder()});
    EXPECT_EQ(success.status, 0);
    EXPECT_TRUE(success.err.isEmpty());
    EXPECT_EQ(project.outputs().size(), 5);

    project.write(QStringLiteral("MQTT_Set_Topic.xml"), "<MQTT_Set_Topic/>");
    const CliRun failure = runCli({QStringLiteral("compile"), QStringLiteral("--no-check"), QStringLiteral("--variant"),
                                   QStringLiteral("9"), project.folder()});
    // On failure the status is 1, and every line of the compiler's message is written to stderr
    // with the command's prefix.
    EXPECT_EQ(failure.status, 1);
    EXPECT_EQ(failure.err, QStringLiteral("lumicor-cli compile: Error in MQTT Client JSon\n"
                                          "lumicor-cli compile: MQTT_Set_Topic.xml: the element MQTT_Publish is missing\n"));

    const CliRun noPath = runCli({QStringLiteral("compile"), QStringLiteral("--variant"), QStringLiteral("5"), project.folder()});
    EXPECT_EQ(noPath.status, 1);
    // A variant with no compilation path gives status 1 and exactly one error line.
    EXPECT_EQ(noPath.err.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(noPath.err.contains(QStringLiteral("no compilation path")));

    const CliRun noFolder = runCli({QStringLiteral("compile"), QStringLiteral("--variant"), QStringLiteral("9"),
                                    project.folder() + QStringLiteral("/missing")});
    EXPECT_EQ(noFolder.status, 1);

    // A missing folder, a missing --variant and a non-numeric variant are usage errors with status
    // 2, kept apart from the compile failures' status 1.
    for (const QStringList& usage : {QStringList{QStringLiteral("compile")},
                                     QStringList{QStringLiteral("compile"), project.folder()},
                                     QStringList{QStringLiteral("compile"), QStringLiteral("--variant"), QStringLiteral("x"), project.folder()}}) {
        EXPECT_EQ(runCli(usage).status, 2) << usage.join(u' ').toStdString();
    }
}

TEST(CompileCommand, ChecksTheProjectFirstUnlessToldNotTo)
{
    CompileTestProject project;
    writeRichProject(project);
    // Topic "plant/$x" is the rule the project check refuses, although the compiler itself accepts
    // it.
    project.write(QStringLiteral("MQTTBroker.xml"),
                  "<MQTT_Users_Topics><MQTT_Users><MQTT_User Enable=\"TRUE\" UserName=\"\" Password=\"\" Mnemonic=\"\">"
                  "<MQTT_Topics><MQTT_Topic Enable=\"TRUE\" Topic=\"plant/$x\" AccessType=\"Read\" Mnemonic=\"\"/>"
                  "</MQTT_Topics></MQTT_User></MQTT_Users></MQTT_Users_Topics>");
    const QStringList compile = {QStringLiteral("compile"), QStringLiteral("--variant"), QStringLiteral("9"), project.folder()};
    const CliRun checked = runCli(compile);
    EXPECT_EQ(checked.status, 1);
    EXPECT_TRUE(checked.err.contains(QStringLiteral("MQTTBroker.xml"))) << checked.err.toStdString();
    EXPECT_TRUE(checked.err.contains(QStringLiteral("User :  - Row Number : 1 - Error in Topic")));
    EXPECT_TRUE(checked.err.contains(QStringLiteral("\"MQTT Broker\"")));
    // The refused check stops the command before anything is written.
    EXPECT_TRUE(project.outputs().isEmpty());

    // The list is const, so it is copied before --no-check is appended.
    const CliRun unchecked = runCli(QStringList(compile) << QStringLiteral("--no-check"));
    EXPECT_EQ(unchecked.status, 0) << unchecked.err.toStdString();
    EXPECT_EQ(project.outputs().size(), 5);
}

}  // namespace
}  // namespace lumicor::testing
