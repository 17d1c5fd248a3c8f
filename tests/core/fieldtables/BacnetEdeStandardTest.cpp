/*
 * Tests the EDE CSV export of a project's BACnet objects. It covers `exportEdeFile` in both
 * layouts, the step that writes the file and remembers the chosen layout in the settings, and the
 * `ede` command's `--layout` option. A full-size project is also read back through the separate
 * reader of EdeReader.h. The fixture writes ParGen.xml and BACnet_Slave.xml into a project folder
 * inside a temporary directory. `exported()` writes out.csv from them and returns its bytes, so
 * each test sets the files first and exports after.
 */
#include "EdeReader.h"

#include "cli/Cli.h"
#include "core/fieldtables/BacnetEde.h"
#include "core/fieldtables/BacnetEdeStep.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace lumicor {
namespace {

// Every row sits at Position 0 with Length 4 and no swapping; only the type, unit and mnemonic
// vary.
QByteArray row(const QByteArray& type, const QByteArray& unit, const QByteArray& mnemonic)
{
    return "<row Data_Type=\"" + type + "\" Eng_Unit=\"" + unit + "\" Position=\"0\" Bit=\"\" Length=\"4\" "
           + "Swap=\"N\" SwapWord=\"N\" Mnemonic=\"" + mnemonic + "\"/>";
}

struct StandardEde : ::testing::Test {
    // Creates the nested project folder before any file is written into it.
    StandardEde() { QDir().mkpath(folder); }

    // Rewrites ParGen.xml whole, so each call drops the settings of the one before.
    void parGen(const QByteArray& elements) { testing::writeFile(folder + "/ParGen.xml", "<Par_Gen>" + elements + "</Par_Gen>"); }
    void objects(const QByteArray& readRows, const QByteArray& writeRows)
    {
        testing::writeFile(folder + "/BACnet_Slave.xml", "<BACnet_to_Modbus><BACnet_in_Read>" + readRows
                                                             + "</BACnet_in_Read><BACnet_in_Write>" + writeRows
                                                             + "</BACnet_in_Write></BACnet_to_Modbus>");
    }
    // Fails the test if the export returns an error text, and overwrites out.csv on each call.
    QByteArray exported(EdeLayout layout = EdeLayout::Standard)
    {
        const QString out = dir.filePath("out.csv");
        EXPECT_EQ(exportEdeFile({folder, "Plant1", 9, "14:05:09 03/03/2025", layout}, out, Catalogue()), QString());
        return testing::readFile(out);
    }
    // The device line: the first line after the eight header lines.
    QByteArray deviceLine() { return exported().split('\n').value(8); }

    // `dir` must stay declared before `folder`, whose initializer calls it during construction.
    QTemporaryDir dir;
    QString folder = dir.filePath("PROJECTS/Plant1");
};

// Lines end in CRLF, so splitting on LF leaves a trailing CR on each line and an empty last
// element. Object instances are counted per type across both lists: the read Offset gets Analog
// Value 0 and the write Setpoint gets 1. Read objects are settable N and write objects Y. The
// object name is cut to 16 characters while the key keeps the full mnemonic, and a field holding
// ';' is quoted.
TEST_F(StandardEde, WritesThePublishedHeaderTheDeviceAndOneLinePerObject)
{
    parGen("<Select_Product_Code>GW52M09-IP-B2</Select_Product_Code><BACnet_DEV_IDE>1234</BACnet_DEV_IDE>"
           "<BACnet_NAME_STA>Boiler room</BACnet_NAME_STA>");
    objects(row("Analog Input", "62", "Room temperature sensor 1") + row("Binary Input", "95", "Pump;running")
                + row("Analog Value", "98", "Offset"),
            row("Analog Value", "98", "Setpoint"));
    EXPECT_EQ(exported().split('\n'),
              (QList<QByteArray>{
                  "# Engineering-Data-Exchange - B.I.G.-EU;;;;;;;;;;;;;;;\r",
                  "PROJECT_NAME;Ombrix-GW52M09-Plant1;;;;;;;;;;;;;;\r",
                  "VERSION_OF_REFERENCEFILE;1;;;;;;;;;;;;;;\r",
                  "TIMESTAMP_OF_LAST_CHANGE;14:05:09 03/03/2025;;;;;;;;;;;;;;\r",
                  "AUTHOR_OF_LAST_CHANGE;Ombrix;;;;;;;;;;;;;;\r",
                  "VERSION_OF_LAYOUT;2.3;;;;;;;;;;;;;;\r",
                  "# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;optional;optional;optional;"
                  "optional;optional;optional;optional;optional;optional\r",
                  "# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
                  "present-value-default;min-present-value;max-present-value;settable;supports COV;hi-limit;low-limit;"
                  "state-text-reference;unit-code;vendor-specific-address\r",
                  "1234_Boiler room_1234;1234;Boiler room;8;1234;Boiler room;;;;;;;;;;\r",
                  "1234_Room temperature sensor 1_0;1234;Room temperature;0;0;Room temperature;;;;N;;;;;62;\r",
                  "\"1234_Pump;running_0\";1234;\"Pump;running\";3;0;\"Pump;running\";;;;N;;;;;95;\r",
                  "1234_Offset_0;1234;Offset;2;0;Offset;;;;N;;;;;98;\r",
                  "1234_Setpoint_1;1234;Setpoint;2;1;Setpoint;;;;Y;;;;;98;\r",
                  "",
              }));
}

TEST_F(StandardEde, TheClassicFileStaysTheDefault)
{
    parGen("<BACnet_DEV_IDE>1234</BACnet_DEV_IDE>");
    objects(row("Analog Input", "62", "T"), row("Analog Value", "98", "S"));
    // The classic layout has a header value after "; " and seven fields per object line: key,
    // device, name, type, instance, description, unit.
    const QByteArray classic = exported(EdeLayout::Classic);
    EXPECT_EQ(classic, testing::readFile(dir.filePath("out.csv")));
    EXPECT_TRUE(classic.startsWith("PROJECT_NAME; Ombrix-GW52M09-Plant1;;;;;;\r\n"));
    EXPECT_TRUE(classic.endsWith("\r\n1234_T_0;1234;T;0;0;T;62;\r\n1234_S_0;1234;S;2;0;S;98;\r\n"));
    const QString out = dir.filePath("default.csv");
    // Leaving out the layout field exports the classic layout.
    ASSERT_EQ(exportEdeFile({folder, "Plant1", 9, "14:05:09 03/03/2025"}, out, Catalogue()), QString());
    EXPECT_EQ(testing::readFile(out), classic);
}

// The device object takes the instance and the name of the BACnet mode, as the gateway does.
TEST_F(StandardEde, TheDeviceLineFollowsTheBacnetMode)
{
    // The device line takes the IP instance and name when BACnet_Type is 0 and the serial ones
    // when it is 1. The product code here selects the serial ones without a BACnet_Type. With no
    // name, "devicename1" is used, and a longer name is cut to 15 characters.
    objects(row("Binary Input", "95", "b"), "");
    const QByteArray both = "<BACnet_DEV_IDE>100</BACnet_DEV_IDE><BACnet_NAME_STA>ip-name</BACnet_NAME_STA>"
                            "<BACnet_Ser_DEV_IDE>200</BACnet_Ser_DEV_IDE><BACnet_Ser_NAME_STA>mstp-name</BACnet_Ser_NAME_STA>";
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"<BACnet_Type>0</BACnet_Type>" + both, "100_ip-name_100;100;ip-name;8;100;ip-name;;;;;;;;;;\r"},
        {"<BACnet_Type>1</BACnet_Type>" + both, "200_mstp-name_200;200;mstp-name;8;200;mstp-name;;;;;;;;;;\r"},
        {"<Select_Product_Code>GW52M09-MSTP-B2</Select_Product_Code>" + both,
         "200_mstp-name_200;200;mstp-name;8;200;mstp-name;;;;;;;;;;\r"},
        {"<BACnet_DEV_IDE>7</BACnet_DEV_IDE>", "7_devicename1_7;7;devicename1;8;7;devicename1;;;;;;;;;;\r"},
        {"<BACnet_DEV_IDE>7</BACnet_DEV_IDE><BACnet_NAME_STA>0123456789abcdefgh</BACnet_NAME_STA>",
         "7_0123456789abcde_7;7;0123456789abcde;8;7;0123456789abcde;;;;;;;;;;\r"},
    };
    for (const auto& [settings, line] : cases) {
        parGen(settings);
        EXPECT_EQ(deviceLine(), line) << settings.toStdString();
    }
    // Without ParGen.xml the device line keeps its type 8 but has no instance or name.
    QFile::remove(folder + "/ParGen.xml");
    EXPECT_EQ(deviceLine(), "__;;;8;;;;;;;;;;;;\r") << "no settings file: nothing known of the device";
}

TEST_F(StandardEde, StepWritesTheChosenLayoutAndRemembersIt)
{
    objects(row("Analog Input", "62", "T"), "");
    AppState state;
    state.projectFolder = folder;
    state.settings.projectName = "Plant1";
    testing::FakeMessageBoxes boxes;
    const Catalogue catalogue;
    const QDateTime now(QDate(2025, 3, 3), QTime(14, 5, 9));
    // Settings that never stored a layout give the classic one.
    EXPECT_EQ(rememberedEdeLayout(state.settings), EdeLayout::Classic);

    // The second file filter of the save dialog stands for the standard layout.
    EXPECT_EQ(edeLayoutOfFilter(edeFileFilters(catalogue).at(1), catalogue), EdeLayout::Standard);
    // The chosen path has no extension, and the step writes it with ".csv" added.
    ASSERT_TRUE(runBacnetEdeStep(state, {dir.filePath("standard"), EdeLayout::Standard}, now, boxes, catalogue));
    EXPECT_EQ(testing::readFile(dir.filePath("standard.csv")), exported());
    EXPECT_EQ(rememberedEdeLayout(state.settings), EdeLayout::Standard);

    // An empty path stands for a cancelled dialog: the step returns false and writes nothing.
    EXPECT_FALSE(runBacnetEdeStep(state, {QString(), EdeLayout::Classic}, now, boxes, catalogue));
    EXPECT_EQ(rememberedEdeLayout(state.settings), EdeLayout::Standard) << "a cancelled dialog changes nothing";
    const EdeLayout classic = edeLayoutOfFilter(edeFileFilters(catalogue).at(0), catalogue);
    ASSERT_TRUE(runBacnetEdeStep(state, {dir.filePath("classic"), classic}, now, boxes, catalogue));
    EXPECT_EQ(testing::readFile(dir.filePath("classic.csv")), exported(EdeLayout::Classic));
    EXPECT_EQ(rememberedEdeLayout(state.settings), EdeLayout::Classic);
}

TEST_F(StandardEde, CommandTakesTheLayout)
{
    parGen("<BACnet_DEV_IDE>1234</BACnet_DEV_IDE>");
    objects(row("Analog Input", "62", "T"), "");
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const QString file = dir.filePath("cli.csv");
    const QStringList command = {"ede", "--variant", "9", folder, file, "--time", "14:05:09 03/03/2025"};
    // The layout value is matched case-sensitively: only "standard" and "classic" are accepted.
    EXPECT_EQ(cli::run(command + QStringList{"--layout", "standard"}, out, err), cli::Success) << errText.toStdString();
    EXPECT_EQ(testing::readFile(file), exported());
    EXPECT_EQ(cli::run(command + QStringList{"--layout", "classic"}, out, err), cli::Success);
    EXPECT_EQ(testing::readFile(file), exported(EdeLayout::Classic));

    // An unknown value, an empty one, or a missing one is a usage error. It writes a message and
    // leaves the output file as it was, which the "keep" content shows.
    for (const QStringList& wrong : {QStringList{"--layout", "Standard"}, QStringList{"--layout", "2.3"},
                                     QStringList{"--layout", ""}, QStringList{"--layout"}}) {
        errText.clear();
        testing::writeFile(file, "keep");
        EXPECT_EQ(cli::run(command + wrong, out, err), cli::UsageError) << wrong.join(' ').toStdString();
        // The stream is flushed so that its text reaches errText before the check.
        err.flush();
        EXPECT_FALSE(errText.isEmpty());
        EXPECT_EQ(testing::readFile(file), "keep");
    }
    errText.clear();
    EXPECT_EQ(cli::run(command + QStringList{"--layout", "Standard"}, out, err), cli::UsageError);
    err.flush();
    EXPECT_EQ(errText, "lumicor-cli ede: unknown layout 'Standard' (classic or standard)\n");
}

// The BACnet object types by their numbers in the published enumeration.
const std::map<QByteArray, int> publishedTypes = {
    {"Analog Input", 0},          {"Analog Out", 1},           {"Analog Value", 2},
    {"Binary Input", 3},          {"Binary Out", 4},           {"Binary Value", 5},
    {"Multi State Input", 13},    {"Multi State Output", 14},  {"Multi State Value", 19},
    {"Life Safety Point", 21},    {"Life Safety Zone", 22},    {"Accumulator", 23},
    {"Access Door", 30},          {"CharacterString Value", 40}, {"DateTime Value", 44},
    {"Integer Value", 45},        {"Large Analog Value", 46},  {"Positive Integer Value", 48},
};

// A full project of 2000 objects read back by a reader that knows only the published layout:
// every object keeps its type, instance, name, unit and direction.
TEST_F(StandardEde, AnIndependentReaderGetsEveryObjectOfAFullProject)
{
    // 4194302 is used as the device instance so the reader must carry a seven-digit number
    // through.
    parGen("<BACnet_DEV_IDE>4194302</BACnet_DEV_IDE><BACnet_NAME_STA>Plant gateway</BACnet_NAME_STA>");
    struct Expected {
        int type;
        int instance;
        QString name;
        int unit;
        QString settable;
    };
    std::vector<Expected> expected;
    std::map<int, int> counters;
    QByteArray lists[2];
    std::vector<std::pair<QByteArray, int>> types(publishedTypes.begin(), publishedTypes.end());
    for (int index = 0; index < 2000; ++index) {
        const bool write = index >= 1000;
        // 7 and the 18 types share no factor, so the types cycle through all 18 in turn.
        const auto& [typeText, type] = types[static_cast<size_t>(index * 7 % types.size())];
        // Names with separators, quotes, a line break and a Latin-1 letter among plain ones.
        QString name = QStringLiteral("Point %1").arg(index);
        // Later conditions replace earlier names, so an index that matches several gets the last
        // one. Every name is short enough not to be cut.
        if (index % 5 == 1)
            name = QStringLiteral("P;%1\"x\"").arg(index);
        if (index % 97 == 3)
            name = QStringLiteral("Line\nbreak %1").arg(index);
        if (index % 11 == 4)
            name = QStringLiteral("Z\u00E4hler %1").arg(index);
        // Quotes and line breaks are escaped so the mnemonic can stand inside an XML attribute.
        QByteArray mnemonic = name.toUtf8();
        mnemonic.replace("\"", "&quot;").replace("\n", "&#10;");
        // Units run from 62 to 251.
        const int unit = 62 + index % 190;
        lists[write ? 1 : 0] += row(typeText, QByteArray::number(unit), mnemonic);
        // Reads are indexes 0-999 and come first in the file, as in `expected`. The per-type
        // counter therefore gives the instances in file order across both lists.
        expected.push_back({type, counters[type]++, name, unit, write ? "Y" : "N"});
    }
    objects(lists[0], lists[1]);

    const testing::EdeDocument document = testing::readEdeFile(exported());
    ASSERT_EQ(document.error, QString());
    EXPECT_EQ(document.header.value("VERSION_OF_LAYOUT"), "2.3");
    EXPECT_EQ(document.header.value("PROJECT_NAME"), "Ombrix-GW52M09-Plant1");
    // The device object comes first, ahead of the 2000 objects.
    ASSERT_EQ(document.objects.size(), expected.size() + 1);
    using Record = testing::EdeObjectRecord;
    const Record& device = document.objects.front();
    EXPECT_EQ(device.number(Record::ObjectType), 8);
    EXPECT_EQ(device.number(Record::ObjectInstance), 4194302);
    EXPECT_EQ(device.at(Record::ObjectName), "Plant gateway");
    for (size_t index = 0; index < expected.size(); ++index) {
        const Record& object = document.objects[index + 1];
        const Expected& want = expected[index];
        ASSERT_EQ(object.number(Record::ObjectType), want.type) << index;
        ASSERT_EQ(object.number(Record::ObjectInstance), want.instance) << index;
        ASSERT_EQ(object.at(Record::ObjectName), want.name) << index;
        ASSERT_EQ(object.at(Record::Description), want.name) << index;
        ASSERT_EQ(object.number(Record::UnitCode), want.unit) << index;
        ASSERT_EQ(object.at(Record::Settable), want.settable) << index;
        ASSERT_EQ(object.number(Record::DeviceInstance), 4194302) << index;
        ASSERT_EQ(object.at(Record::PresentValueDefault), QString()) << index;
    }
}

}  // namespace
}  // namespace lumicor
