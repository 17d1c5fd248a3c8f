/*
 * Generates project files whose contents vary at random but still compile, then checks that
 * exporting and importing every table leaves the compiled output unchanged. StoredTexts wraps a
 * seeded generator, and the file functions draw from it to build each project file's XML. The test
 * compiles each project, then passes every table of its variant through CSV or a workbook with the
 * command-line program. It compiles again and compares the bin folder's files and the PROFINET
 * mapping's rows as a window shows them, since that mapping is not compiled.
 */
#include "core/app/ProjectFiles.h"
#include "core/compile/DeviceCompiler.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"
#include "core/project/ProjectTables.h"
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace lumicor {
namespace {

using testing::readFile;
using testing::runCli;
using testing::writeFile;

// Projects whose files hold what a hand, an older program or another tool may have left in them:
// check boxes spelt in any way (or absent), list items in another letter case or with blanks,
// values outside the window's lists that the compilation takes, cells a spreadsheet would read as
// formulas. Each file is what the compilation reads, so the test is: compile, then export and
// import every table (as CSV and as a workbook), compile again, and compare every device file.
class StoredTexts {
public:
    // Seeded, so with a given standard library one seed draws the same sequence each run, and the
    // seed in the trace repeats a failure.
    explicit StoredTexts(unsigned seed) : random_(seed) {}

    // Each item of texts is equally likely; texts must hold at least one item.
    QString pick(const QStringList& texts) { return texts[index(texts.size())]; }
    // A number from 0 to below - 1.
    int number(int below) { return static_cast<int>(index(below)); }

    // An attribute as the file holds it; absent when the text is the null string.
    static QString attribute(const char* name, const QString& text)
    {
        if (text.isNull())
            return {};
        // HTML escaping covers quotes, the ampersand and angle brackets. Line feed and tab then
        // become character references, because XML attribute normalisation turns literal ones into
        // spaces and the compilation must meet them as they are.
        return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), text.toHtmlEscaped()
                                                                         .replace(QLatin1Char('\n'), QStringLiteral("&#10;"))
                                                                         .replace(QLatin1Char('\t'), QStringLiteral("&#9;")));
    }
    // A check box of a rule table as the compilation might meet it; absent only where allowed.
    QString tick(bool mayBeAbsent = true)
    {
        // The check box is absent one time in eight where absence is allowed (number(8) gives 0).
        // Otherwise it is one of these eleven spellings, each equally likely, among them blanks
        // and forms that are neither "Y" nor "N".
        static const QStringList spellings = {"Y", "y", " Y", "y ", "N", "n", "", "yes", "TRUE", "x", " "};
        return mayBeAbsent && number(8) == 0 ? QString() : pick(spellings);
    }
    // A boolean of the user and bridge files.
    QString trueFalse()
    {
        // Eight spellings, each equally likely, among them an empty one and "yes".
        return pick({"TRUE", "true", "True", " TRUE", "FALSE", "false", "", "yes"});
    }
    // The item in another letter case, or with blanks, now and then.
    QString item(const QString& text)
    {
        // Of five equal draws, 0 gives lower case, 1 upper case and 2 a leading blank, while 3 and
        // 4 leave the text as it is. For example "Analog Input" may become "analog input", "ANALOG
        // INPUT" or " Analog Input".
        switch (number(5)) {
        case 0: return text.toLower();
        case 1: return text.toUpper();
        case 2: return QLatin1Char(' ') + text;
        default: return text;
        }
    }
    QString mnemonic()
    {
        // Texts a CSV file or a spreadsheet could misread: separators, quotes, leading characters
        // a spreadsheet takes as a formula or a number, apostrophes, line breaks, tabs, non-ASCII
        // text, and empty and padded text.
        return pick({"plain", "a;b", "\"quoted\"", "=1+2", "+x", "-5", "@sum", "'=x", "''", "'", "two\nlines",
                     "tab\there", "\xC3\xA4 \xE2\x82\xAC \xE4\xB8\xAD", "", " padded ", "=HYPERLINK(\"http://x\";\"y\")"});
    }

private:
    // uniform_int_distribution takes a closed range, hence size - 1: for size 8 it returns 0 to 7.
    size_t index(qsizetype size) { return std::uniform_int_distribution<size_t>(0, static_cast<size_t>(size) - 1)(random_); }

    // The class's only state. Each draw advances it, so the order of calls decides which text each
    // attribute gets.
    std::mt19937 random_;
};

using A = StoredTexts;

// Sixteen read rows at positions 0, 4, … 60 and ten write rows at 0 to 36. Only the data type, the
// two swap check boxes and the mnemonic are drawn.
QByteArray bacnetFile(StoredTexts& s)
{
    QString xml = "<BACnet_to_Modbus><BACnet_in_Read>";
    const QStringList readTypes = {"Analog Input", "Analog Value", "Binary Input", "Binary Value",
                                   "Positive Integer Value", "Large Analog Value", "Multi State Input", "Accumulator"};
    for (int row = 0; row < 16; ++row) {
        xml += "<row" + A::attribute("Data_Type", s.item(s.pick(readTypes))) + A::attribute("Eng_Unit", "62")
            + A::attribute("Position", QString::number(row * 4)) + A::attribute("Bit", "0") + A::attribute("Length", "1")
            + A::attribute("Swap", s.tick()) + A::attribute("SwapWord", s.tick()) + A::attribute("Mnemonic", s.mnemonic())
            + "/>";
    }
    xml += "</BACnet_in_Read><BACnet_in_Write>";
    // "DATETIME VALUE" is no item of the window's list; the compilation takes it.
    const QStringList writeTypes = {"Analog Out", "Binary Out", "Integer Value", "Multi State Output", "DATETIME VALUE"};
    for (int row = 0; row < 10; ++row) {
        xml += "<row" + A::attribute("Data_Type", s.item(s.pick(writeTypes))) + A::attribute("Eng_Unit", "95")
            + A::attribute("Position", QString::number(row * 4)) + A::attribute("Bit", "0") + A::attribute("Length", "1")
            + A::attribute("Swap", s.tick()) + A::attribute("SwapWord", s.tick()) + A::attribute("Mnemonic", s.mnemonic())
            + "/>";
    }
    return (xml + "</BACnet_in_Write></BACnet_to_Modbus>").toUtf8();
}

// Twelve publish and eight subscribe rows. Retained uses tick(false), so it is always present.
// Dimension, Position and Template are each left out one time in three, because a null QString
// makes attribute write nothing.
QByteArray setTopicFile(StoredTexts& s)
{
    QString xml = "<MQTT_Set_Topic><MQTT_Publish>";
    const QStringList dataTypes = {"Int", "Float", "String", "Base64", "Hex", "SInt"};
    for (int row = 0; row < 12; ++row) {
        const QString type = s.item(s.pick(dataTypes));
        xml += "<row" + A::attribute("Topic", QStringLiteral("plant/%1").arg(row)) + A::attribute("Retained", s.tick(false))
            + A::attribute("QoS", s.pick({"0", "1", "2"})) + A::attribute("DataType", type)
            + A::attribute("Dimension", s.number(3) == 0 ? QString() : QStringLiteral("4"))
            + A::attribute("Position", s.number(3) == 0 ? QString() : QString::number(row))
            + A::attribute("FormatHex", s.tick())
            + A::attribute("Template", s.number(3) == 0 ? QString() : QStringLiteral("{\"v\":$VALUE$}"))
            + A::attribute("OnChange", s.tick()) + A::attribute("OnCMD", s.tick()) + A::attribute("OnTimer", s.tick())
            + A::attribute("Time", "1000") + A::attribute("Mnemonic", s.mnemonic()) + "/>";
    }
    xml += "</MQTT_Publish><MQTT_Subscribe>";
    for (int row = 0; row < 8; ++row) {
        xml += "<row" + A::attribute("Topic", QStringLiteral("cmd/%1").arg(row)) + A::attribute("Retained", s.tick(false))
            + A::attribute("QoS", s.pick({"0", "1", "2"})) + A::attribute("DataType", s.item(s.pick(dataTypes)))
            + A::attribute("Dimension", "4") + A::attribute("Position", s.number(3) == 0 ? QString() : QString::number(row))
            + A::attribute("FormatHex", s.tick()) + A::attribute("Template", "$VALUE$")
            + A::attribute("Mnemonic", s.mnemonic()) + "/>";
    }
    return (xml + "</MQTT_Subscribe><MQTT_Options><Option_Allow_CR_LF>N</Option_Allow_CR_LF></MQTT_Options>"
                  "</MQTT_Set_Topic>")
        .toUtf8();
}

// The loop bound is drawn again before each topic. Topic 0 is always written, and topic n needs a
// draw of at least n, so a user has one to three topics. With draws 0, 2, 1, topics 0 and 1 are
// written, then 2 < 1 + 1 fails.
QString userTopics(StoredTexts& s, const QString& prefix)
{
    QString xml = "<MQTT_Topics>";
    for (int topic = 0; topic < 1 + s.number(3); ++topic) {
        xml += "<MQTT_Topic" + A::attribute("Enable", s.trueFalse()) + A::attribute("Topic", prefix + QString::number(topic))
            + A::attribute("AccessType", s.item(s.pick({"Read", "Write", "ReadWrite", "Deny"})))
            + A::attribute("Mnemonic", s.mnemonic()) + "/>";
    }
    return xml + "</MQTT_Topics>";
}

// The first user has an empty name and password, is always enabled and holds "public/" topics.
// user1 to user5 follow, each with a drawn Enable, password and mnemonic.
QByteArray brokerUsersFile(StoredTexts& s)
{
    QString xml = "<MQTT_Users_Topics><MQTT_Users><MQTT_User Enable=\"TRUE\" UserName=\"\" Password=\"\" Mnemonic=\"\">"
        + userTopics(s, "public/") + "</MQTT_User>";
    for (int user = 1; user <= 5; ++user) {
        xml += "<MQTT_User" + A::attribute("Enable", s.trueFalse()) + A::attribute("UserName", QStringLiteral("user%1").arg(user))
            + A::attribute("Password", s.pick({"pw", "=secret", "-1", "a;b"})) + A::attribute("Mnemonic", s.mnemonic()) + ">"
            + userTopics(s, QStringLiteral("u%1/").arg(user)) + "</MQTT_User>";
    }
    return (xml + "</MQTT_Users></MQTT_Users_Topics>").toUtf8();
}

// Three bridges, each with one to three topics drawn the same way as userTopics. EnTLS is always
// one of the spellings of false or empty, and the certificate attributes are present but empty.
QByteArray bridgesFile(StoredTexts& s)
{
    QString xml = "<MQTT_Bridges_Topics><MQTT_Bridges>";
    for (int bridge = 1; bridge <= 3; ++bridge) {
        xml += "<MQTT_Bridge" + A::attribute("Address", QStringLiteral("broker%1.example").arg(bridge))
            + A::attribute("Port", "1883") + A::attribute("Version", s.item(s.pick({"MQTTV31", "MQTTV311", "MQTTV50"})))
            + A::attribute("CleanSession", s.trueFalse()) + A::attribute("KeepAlive", "60")
            + A::attribute("Retain", s.trueFalse()) + A::attribute("Unsecure", s.trueFalse())
            + A::attribute("RemoteIDClient", QStringLiteral("gw%1").arg(bridge)) + A::attribute("User", "u")
            + A::attribute("Password", "=p") + A::attribute("EnTLS", s.pick({"FALSE", "false", "", "no"}))
            + A::attribute("CACert", "") + A::attribute("ClientCert", "") + A::attribute("PrivateKey", "")
            + A::attribute("Mnemonic", s.mnemonic()) + "><MQTT_Topics>";
        for (int topic = 0; topic < 1 + s.number(3); ++topic) {
            xml += "<MQTT_Topic" + A::attribute("Enable", s.trueFalse())
                + A::attribute("LocalTopic", QStringLiteral("l%1/%2").arg(bridge).arg(topic))
                + A::attribute("RemoteTopic", QStringLiteral("r%1/%2").arg(bridge).arg(topic))
                + A::attribute("Direction", s.item(s.pick({"IN", "OUT", "BOTH"})))
                + A::attribute("QoS", s.item(s.pick({"QoS0", "QoS1", "QoS2"}))) + A::attribute("Mnemonic", s.mnemonic())
                + "/>";
        }
        xml += "</MQTT_Topics></MQTT_Bridge>";
    }
    return (xml + "</MQTT_Bridges></MQTT_Bridges_Topics>").toUtf8();
}

// Twelve read rows and eight write rows. Besides check boxes and mnemonics, only the register type
// and, for reads, Index_Topic (-1, 0 or 3) are drawn.
QByteArray modbusFile(StoredTexts& s)
{
    QString xml = "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>";
    for (int row = 0; row < 12; ++row) {
        xml += "<row" + A::attribute("Enable", s.tick()) + A::attribute("IP_Address", QStringLiteral("10.0.0.%1").arg(row + 1))
            + A::attribute("Port", "502") + A::attribute("Slave_ID", "1")
            + A::attribute("Type", s.item(s.pick({"Coil Status", "Input Status", "Holding Register", "Input Register"})))
            + A::attribute("Address", QString::number(row)) + A::attribute("NPoint", "1") + A::attribute("PollTime", "1000")
            + A::attribute("MaxError", "3") + A::attribute("Position", QString::number(row * 2)) + A::attribute("Bit", "0")
            + A::attribute("Swap", s.tick()) + A::attribute("SwapWord", s.tick())
            + A::attribute("Index_Topic", s.pick({"-1", "0", "3"})) + A::attribute("Mnemonic", s.mnemonic()) + "/>";
    }
    xml += "</Modbus_Read><Modbus_Write>";
    for (int row = 0; row < 8; ++row) {
        xml += "<row" + A::attribute("Enable", s.tick()) + A::attribute("IP_Address", QStringLiteral("10.0.1.%1").arg(row + 1))
            + A::attribute("Port", "502") + A::attribute("Slave_ID", "2")
            + A::attribute("Type", s.item(s.pick({"Coil Status", "Holding Register"}))) + A::attribute("Address", "7")
            + A::attribute("NPoint", "1") + A::attribute("PollTime", "0") + A::attribute("OnChange", s.tick(false))
            + A::attribute("OnCMD", s.tick()) + A::attribute("MaxError", "0")
            + A::attribute("Position", QString::number(row * 2)) + A::attribute("Bit", "0")
            + A::attribute("Swap", s.tick()) + A::attribute("SwapWord", s.tick()) + A::attribute("Mnemonic", s.mnemonic())
            + "/>";
    }
    return (xml + "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>").toUtf8();
}

// Endpoints /api/v0 to /api/v11. The method is picked directly, not through item, so only these
// five spellings occur.
QByteArray httpRestFile(StoredTexts& s)
{
    QString xml = "<HTTP_REST_Server>";
    for (int row = 0; row < 12; ++row) {
        // The device takes the method as it is written.
        xml += "<row" + A::attribute("Enable", s.tick()) + A::attribute("Endpoint", QStringLiteral("/api/v%1").arg(row))
            + A::attribute("Method", s.pick({"GET", "get", "POST", "Post", " GET"}))
            + A::attribute("Template", s.pick({"{\"v\":$VALUE$}", "=1", "", "-$VALUE$"}))
            + A::attribute("Mnemonic", s.mnemonic()) + "/>";
    }
    return (xml + "</HTTP_REST_Server>").toUtf8();
}

// Six rows with fixed sizes and station names dev-0 to dev-5; only Enable and Mnemonic are drawn.
QByteArray profinetMappingFile(StoredTexts& s)
{
    QString xml = "<EtherNetIP_Master_Access>";
    for (int row = 0; row < 6; ++row) {
        xml += "<row" + A::attribute("Enable", s.tick()) + A::attribute("IP_Address", QStringLiteral("10.0.2.%1").arg(row + 1))
            + A::attribute("Start_Input", "0") + A::attribute("Num_Input", "2") + A::attribute("Start_Output", "0")
            + A::attribute("Num_Output", "2") + A::attribute("Time_Poll", "100")
            + A::attribute("PROFINET_Name_of_Station", QStringLiteral("dev-%1").arg(row))
            + A::attribute("PROFINET_Num_Input", "2") + A::attribute("PROFINET_Num_Output", "2")
            + A::attribute("Mnemonic", s.mnemonic()) + "/>";
    }
    return (xml + "</EtherNetIP_Master_Access>").toUtf8();
}

// The compiled device files of the project folder, by name.
std::map<QString, QByteArray> deviceFiles(const QString& folder)
{
    // Keyed by file name, so the comparison fails alike on a file added, lost or changed.
    std::map<QString, QByteArray> files;
    const QDir bin(QDir(folder).filePath(QStringLiteral("bin")));
    // Only regular files of bin. If bin does not exist, entryList gives an empty list and the map
    // stays empty.
    for (const QString& name : bin.entryList(QDir::Files))
        files[name] = readFile(bin.filePath(name));
    return files;
}

// What a window of the PROFINET mapping shows (nothing compiles it).
QList<QStringList> mappingAsShown(const QString& folder)
{
    ProfinetMasterMapping mapping;
    mapping.load(projectFilesFor(folder).profinetMaster);
    QList<QStringList> rows;
    // Table rows count from 1 to rowCount.
    for (int row = 1; row <= mapping.table.rowCount(); ++row) {
        QStringList cells = mapping.table.rowTexts(row);
        // Column constants count from 1 while the list counts from 0. The cell text gives way to
        // the checked state because an import may rewrite a check box's spelling without changing
        // whether it counts as ticked.
        cells[ProfinetMasterMapping::Enable - 1] = mapping.table.isChecked(row, ProfinetMasterMapping::Enable) ? "ticked" : "";
        rows << cells;
    }
    return rows;
}

// One generated project: the variant passed to every command, and each project file's name with
// the function that writes it.
struct Project {
    int variant;
    std::vector<std::pair<const char*, QByteArray (*)(StoredTexts&)>> files;
};

TEST(ExchangeRoundTrip, ExportAndImportOfEveryTableLeaveTheDeviceFilesAsTheyWere)
{
    // Variant 9 holds the BACnet and MQTT files, 103 the Modbus and HTTP REST ones, and 27 the
    // PROFINET mapping.
    const std::vector<Project> projects = {
        {9, {{"BACnet_Slave.xml", &bacnetFile}, {"MQTT_Set_Topic.xml", &setTopicFile},
             {"MQTTBroker.xml", &brokerUsersFile}, {"MQTT_Bridges.xml", &bridgesFile}}},
        {103, {{"ModbusTCPM_SetAccess.xml", &modbusFile}, {"HTTP_REST_Server.xml", &httpRestFile}}},
        {27, {{"PROFINET_Master.xml", &profinetMappingFile}}},
    };
    // Two exchange formats, four seeds and three projects give 24 runs, each in its own temporary
    // folder.
    for (const char* extension : {"csv", "xlsx"}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            for (const Project& project : projects) {
                SCOPED_TRACE(QStringLiteral("%1, seed %2, variant %3").arg(extension).arg(seed).arg(project.variant).toStdString());
                QTemporaryDir dir;
                // A fresh generator for each run, so a project's files depend only on the seed and
                // not on earlier runs.
                StoredTexts texts(seed);
                // The files are generated in the listed order from one generator, so reordering
                // them changes the draws of every later file.
                for (const auto& [name, content] : project.files)
                    writeFile(dir.filePath(name), content(texts));
                const QString variant = QString::number(project.variant);
                const testing::CliRun check = runCli({"check", "--variant", variant, dir.path()});
                // The check command must accept the generated files before anything is compiled.
                ASSERT_EQ(check.status, 0) << check.err.toStdString();
                const bool compiles = hasCompilePath(project.variant);
                // hasCompilePath decides whether compiling succeeds (0) or fails (1) for the
                // variant; the second compile must give the same status.
                ASSERT_EQ(runCli({"compile", "--variant", variant, dir.path()}).status, compiles ? 0 : 1);
                const std::map<QString, QByteArray> before = deviceFiles(dir.path());
                const QList<QStringList> mappingBefore = mappingAsShown(dir.path());

                // One exchange file serves every table, each import reading the export just
                // written over it.
                const QString exchange = dir.filePath(QStringLiteral("table.") + extension);
                for (const ProjectTable& table : projectTables()) {
                    if (!tableAppliesTo(table, project.variant))
                        continue;
                    SCOPED_TRACE(table.name.toStdString());
                    // Tables go through in turn, so later tables are exported from a project whose
                    // earlier tables have already been imported.
                    const testing::CliRun exported = runCli({"table", "export", "--variant", variant, dir.path(), table.name, exchange});
                    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
                    const testing::CliRun imported = runCli(
                        {"table", "import", "--variant", variant, dir.path(), table.name, exchange, "--allow-empty"});
                    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
                }
                const testing::CliRun compiled = runCli({"compile", "--variant", variant, dir.path()});
                ASSERT_EQ(compiled.status, compiles ? 0 : 1) << compiled.err.toStdString();
                // The bin folder after the second compile must equal the one after the first, file
                // for file.
                EXPECT_EQ(deviceFiles(dir.path()), before);
                EXPECT_EQ(mappingAsShown(dir.path()), mappingBefore);
            }
        }
    }
}

}  // namespace
}  // namespace lumicor
