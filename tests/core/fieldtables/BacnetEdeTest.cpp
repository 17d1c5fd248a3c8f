/*
 * Tests the EDE export of a gateway's BACnet objects through three entry points: exportEdeFile,
 * the interactive step runBacnetEdeStep driven by fake message boxes, and the ede command of the
 * command-line tool. The BacnetEde fixture writes ParGen.xml and BACnet_Slave.xml into a project
 * folder inside a temporary directory. It exports with a fixed timestamp and returns either the
 * whole file or only its object lines. The tests rewrite the settings between exports and expect
 * each export to reflect the files as they stand at that moment. They cover per-type counters,
 * name cutting, the choice of device instance, code-page conversion, CSV quoting, failures,
 * overwrite questions, refusals and the warnings given after writing.
 */
#include "cli/Cli.h"
#include "core/fieldtables/BacnetEde.h"
#include "core/fieldtables/BacnetEdeStep.h"
#include "support/CliRunner.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>

namespace lumicor {
namespace {

// The header lines these exports write after the PROJECT_NAME line, each padded with ';' and
// closed by CR LF; the timestamp line matches the time that exportTo passes in.
const QByteArray header = "VERSION_OF_REFERENCEFILE;1.0;;;;;;\r\n"
                          "TIMESTAMP_OF_LAST_CHANGE;14:05:09 03/03/2025;;;;;;\r\n"
                          "AUTHOR_OF_LAST_CHANGE;Ombrix;;;;;;\r\n"
                          "VERSION_OF_LAYOUT;2;;;;;;\r\n"
                          "# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;\r\n"
                          "# keyname;device obj.-instance;object-name;object-type;object-instance;description;unit-code;\r\n";

// Builds one row element of BACnet_Slave.xml with Position 0, Length 4 and no swapping; only type,
// unit and mnemonic vary, and the mnemonic becomes the object name, the description and part of
// the keyname.
QByteArray row(const char* type, const char* unit, const char* mnemonic)
{
    return QByteArray("<row Data_Type=\"") + type + "\" Eng_Unit=\"" + unit + "\" Position=\"0\" Bit=\"\" Length=\"4\" "
        + "Swap=\"N\" SwapWord=\"N\" Mnemonic=\"" + mnemonic + "\"/>";
}

struct BacnetEde : ::testing::Test {
    // The project folder lies two levels below the temporary directory, so mkpath also creates
    // PROJECTS; the files can be written into it only after it exists.
    BacnetEde() { QDir().mkpath(folder); }

    void parGen(const QByteArray& elements) { testing::writeFile(folder + "/ParGen.xml", "<Par_Gen>" + elements + "</Par_Gen>"); }
    void objects(const QByteArray& readRows, const QByteArray& writeRows)
    {
        testing::writeFile(folder + "/BACnet_Slave.xml", "<BACnet_to_Modbus><BACnet_in_Read>" + readRows
                                                             + "</BACnet_in_Read><BACnet_in_Write>" + writeRows
                                                             + "</BACnet_in_Write></BACnet_to_Modbus>");
    }
    // Exports project Plant1 with a fixed timestamp and returns the error text, which is empty on
    // success; most tests use variant 9.
    QString exportTo(const QString& out, int variant = 9)
    {
        return exportEdeFile({folder, "Plant1", variant, "14:05:09 03/03/2025"}, out, Catalogue());
    }
    // Fails the test on any error; each call overwrites the same out.csv.
    QByteArray exported(int variant = 9)
    {
        const QString out = dir.filePath("out.csv");
        EXPECT_EQ(exportTo(out, variant), QString());
        return testing::readFile(out);
    }
    // Drops the seven leading lines, which are PROJECT_NAME and the six header lines; splitting on
    // '\n' alone leaves each line's trailing '\r' and an empty last element after the final CR LF.
    QList<QByteArray> objectLines(int variant = 9) { return exported(variant).split('\n').mid(7, -1); }

    // dir is declared before folder so that it is already constructed when folder's initializer
    // asks it for a path.
    QTemporaryDir dir;
    QString folder = dir.filePath("PROJECTS/Plant1");
};

TEST_F(BacnetEde, WritesTheExampleFile)
{
    // A Desc_Chars_Limit of 0 selects 16-character names, so "Room temperature sensor 1" is cut to
    // "Room temperature"; DEV_IDE gives the device instance 1234.
    parGen("<Select_Product_Code>GW52M09-IP-B2</Select_Product_Code><BACnet_DEV_IDE>1234</BACnet_DEV_IDE>"
           "<BACnet_Ser_DEV_IDE>77</BACnet_Ser_DEV_IDE><BACnet_Desc_Chars_Limit>0</BACnet_Desc_Chars_Limit>");
    objects(row("Analog Input", "62", "Room temperature sensor 1"), "");
    // The keyname joins the device instance, the uncut mnemonic and the object instance: 1234,
    // "_Room temperature sensor 1_", 0.
    EXPECT_EQ(exported(), "PROJECT_NAME; Ombrix-GW52M09-Plant1;;;;;;\r\n" + header
                              + "1234_Room temperature sensor 1_0;1234;Room temperature;0;0;Room temperature;62;\r\n");
    // The product part of PROJECT_NAME follows the variant number, not the product code in
    // ParGen.xml: variant 106 gives a different code, and variant 7 leaves it empty.
    EXPECT_TRUE(exported(106).startsWith("PROJECT_NAME; Ombrix-GW52R16-Plant1;;;;;;\r\n"));
    EXPECT_TRUE(exported(7).startsWith("PROJECT_NAME; Ombrix--Plant1;;;;;;\r\n"));
}

TEST_F(BacnetEde, CountersRunPerTypeAcrossBothLists)
{
    // The read list is counted before the write list, and type names match whatever their case and
    // trailing spaces.
    objects(row("Analog Value", "95", "a") + row("Multi State Value", "95", "m") + row("analog value ", "95", "b")
                + row("Analog Value", "95", "c") + row("Multi State Value", "95", "n") + row("Unknown", "95", "u"),
            row("Analog Value", "95", "d") + row("Analog Out", "95", "o") + row("ANALOG VALUE", "95", "e"));
    QStringList typeAndInstance;
    for (const QByteArray& line : objectLines()) {
        const QList<QByteArray> fields = line.split(';');
        // Skips the empty element that follows the last CR LF.
        if (fields.size() > 4)
            typeAndInstance << QString::fromLatin1(fields[2] + ":" + fields[3] + ":" + fields[4]);
    }
    // Analog Value (type 2) numbers a, b and c from the read list and carries on with d and e from
    // the write list, giving instances 0 to 4. Multi State Value (19) and Analog Out (1) keep
    // their own counters, and the unknown type is written as type 0.
    EXPECT_EQ(typeAndInstance, (QStringList{"a:2:0", "m:19:0", "b:2:1", "c:2:2", "n:19:1", "u:0:0", "d:2:3", "o:1:0",
                                            "e:2:4"}));
}

TEST_F(BacnetEde, NamesAreCutTo16Or32CharactersAndTheKeyKeepsTheWholeMnemonic)
{
    const QByteArray mnemonic = "0123456789abcdefghijklmnopqrstuvwxyzABCD";  // 40 characters
    objects(row("Analog Input", "62", mnemonic), "");
    // A limit of 1 gives 32-character names and a limit of 0 gives 16, while the keyname keeps all
    // 40 characters in both cases.
    parGen("<BACnet_DEV_IDE>5</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit>");
    EXPECT_EQ(objectLines()[0], "5_" + mnemonic + "_0;5;" + mnemonic.left(32) + ";0;0;" + mnemonic.left(32) + ";62;\r");
    parGen("<BACnet_DEV_IDE>5</BACnet_DEV_IDE><BACnet_Desc_Chars_Limit>0</BACnet_Desc_Chars_Limit>");
    EXPECT_EQ(objectLines()[0], "5_" + mnemonic + "_0;5;" + mnemonic.left(16) + ";0;0;" + mnemonic.left(16) + ";62;\r");
}

TEST_F(BacnetEde, DeviceInstanceFollowsTheBacnetMode)
{
    objects(row("Binary Input", "95", "b"), "");
    // A BACnet_Type of 1 picks the serial instance 200 and 0 picks 100 whatever the product code
    // says. Without BACnet_Type, a product code with an MSTP part picks 200, and any other code or
    // none picks 100.
    const QByteArray instances = "<BACnet_DEV_IDE>100</BACnet_DEV_IDE><BACnet_Ser_DEV_IDE>200</BACnet_Ser_DEV_IDE>";
    const std::vector<std::pair<QByteArray, QByteArray>> cases = {
        {"<BACnet_Type>1</BACnet_Type>", "200"},
        {"<BACnet_Type>0</BACnet_Type><Select_Product_Code>GW52M09-MSTP-B2</Select_Product_Code>", "100"},
        {"<Select_Product_Code>GW52M09-MSTP-B2</Select_Product_Code>", "200"},
        {"<Select_Product_Code>GW52M09-IP-N5T-B2</Select_Product_Code>", "100"},
        {"", "100"},
    };
    for (const auto& [mode, instance] : cases) {
        // Each pass rewrites ParGen.xml, so each export sees only that case's settings; Binary
        // Input is written as type 3.
        parGen(mode + instances);
        EXPECT_EQ(objectLines()[0], instance + "_b_0;" + instance + ";b;3;0;b;95;\r") << mode.toStdString();
    }
    // Without ParGen.xml the device instance is empty in both the keyname and its own column, yet
    // the export still succeeds.
    QFile::remove(folder + "/ParGen.xml");
    EXPECT_EQ(objectLines()[0], "_b_0;;b;3;0;b;95;\r") << "no settings file: empty instance";
}

TEST_F(BacnetEde, WritesTheWindowsCodePage)
{
#ifdef Q_OS_WIN
    // The expected bytes below are Windows-1252, and on Windows the machine's own code page could
    // give other bytes.
    GTEST_SKIP() << "Windows writes the machine's own ANSI code page";
#endif
    // UTF-8 in the project file; the EDE file has one Windows-1252 byte per character and "?"
    // for each character outside it, a pair of UTF-16 surrogates included.
    objects(row("Analog Input", "62", "\xE2\x82\xAC-Z\xC3\xA4hler") + row("Analog Input", "62", "A\xE2\x80\x93" "B")
                + row("Analog Input", "62", "\xE2\x80\x9Equote\xE2\x80\x9C") + row("Analog Input", "62", "Wert\xE2\x80\xA6")
                + row("Analog Input", "62", "Brand\xE2\x84\xA2") + row("Analog Input", "62", "\xCE\xA9 \xF0\x9F\x98\x80"),
            "");
    // The six Analog Inputs get instances 0 to 5, and the converted mnemonic appears the same way
    // in the keyname, the name and the description.
    const QList<QByteArray> lines = objectLines();
    EXPECT_EQ(lines[0], "_\x80-Z\xE4hler_0;;\x80-Z\xE4hler;0;0;\x80-Z\xE4hler;62;\r");
    EXPECT_EQ(lines[1], "_A\x96" "B_1;;A\x96" "B;0;1;A\x96" "B;62;\r");
    EXPECT_EQ(lines[2], "_\x84quote\x93_2;;\x84quote\x93;0;2;\x84quote\x93;62;\r");
    EXPECT_EQ(lines[3], "_Wert\x85_3;;Wert\x85;0;3;Wert\x85;62;\r");
    EXPECT_EQ(lines[4], "_Brand\x99_4;;Brand\x99;0;4;Brand\x99;62;\r");
    // The last mnemonic holds two characters outside the code page, one of them a four-byte UTF-8
    // sequence, and each becomes a single "?".
    EXPECT_EQ(lines[5], "_? ?_5;;? ?;0;5;? ?;62;\r");
}

// A field holding ";", a double quote or a line break is enclosed in double quotes with its
// quotes doubled (RFC 4180), so a reader keeps every later field in its column; every other
// field is written as it stands.
TEST_F(BacnetEde, FieldsWithSeparatorsQuotesOrLineBreaksAreQuoted)
{
    // &quot; and &#13;&#10; are XML escapes, so the mnemonics hold real quotes and a real CR LF;
    // the unit "6;2" shows that the unit column is quoted too.
    objects(row("Analog Input", "62", "a;b") + row("Analog Input", "6;2", "say &quot;hi&quot;;x")
                + row("Analog Input", "62", "two&#13;&#10;lines") + row("Analog Input", "62", "say &quot;hi&quot;")
                + row("Analog Input", "62", "&quot;zone"),
            "");
    // objectLines splits on '\n' without regard to quoting, so the record holding a line break
    // spans four entries; the final empty entry follows the last CR LF.
    EXPECT_EQ(objectLines(), (QList<QByteArray>{
                                 "\"_a;b_0\";;\"a;b\";0;0;\"a;b\";62;\r",
                                 "\"_say \"\"hi\"\";x_1\";;\"say \"\"hi\"\";x\";0;1;\"say \"\"hi\"\";x\";\"6;2\";\r",
                                 "\"_two\r",
                                 "lines_2\";;\"two\r",
                                 "lines\";0;2;\"two\r",
                                 "lines\";62;\r",
                                 "\"_say \"\"hi\"\"_3\";;\"say \"\"hi\"\"\";0;3;\"say \"\"hi\"\"\";62;\r",
                                 "\"_\"\"zone_4\";;\"\"\"zone\";0;4;\"\"\"zone\";62;\r",
                                 "",
                             }));
    const QString out = dir.filePath("named.csv");
    // The project name follows a space in the PROJECT_NAME value, so the quotes enclose that space
    // as well as the ';' and the line break.
    ASSERT_EQ(exportEdeFile({folder, "Plant;1\n", 9, "14:05:09 03/03/2025"}, out, Catalogue()), QString());
    EXPECT_TRUE(testing::readFile(out).startsWith("PROJECT_NAME;\" Ombrix-GW52M09-Plant;1\n\";;;;;;\r\n"));
}

TEST_F(BacnetEde, MissingFilesAndBrokenRows)
{
    // With no BACnet_Slave.xml the export still succeeds and writes only the PROJECT_NAME line and
    // the six header lines.
    EXPECT_EQ(exported().count("\r\n"), 7) << "no object file: only the header";
    // The write row has no Eng_Unit attribute. Rows are numbered within each list, so the error
    // names it row 1 of BACnet_in_Write.
    objects(row("Analog Input", "62", "ok"), "<row Data_Type=\"Analog Out\" Mnemonic=\"x\"/>");
    const QString out = dir.filePath("broken.csv");
    const QString error = exportTo(out);
    EXPECT_EQ(error, "The EDE file was not written: the file BACnet_Slave.xml cannot be read: row 1 of "
                     "BACnet_in_Write has no attribute Eng_Unit.");
    // A failed export leaves no output file behind.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(BacnetEde, StepAddsCsvAndAsksBeforeReplacingAFile)
{
    // ".csv" is added unless the name already ends in it, in any case; an extension after ".csv"
    // does not count, so "objects.csv.txt" gets one more.
    EXPECT_EQ(edeFileNameFor("/x/objects"), "/x/objects.csv");
    EXPECT_EQ(edeFileNameFor("/x/OBJECTS.CSV"), "/x/OBJECTS.CSV");
    EXPECT_EQ(edeFileNameFor("/x/objects.csv.txt"), "/x/objects.csv.txt.csv");

    AppState state;
    state.productVariant = 9;
    state.projectFolder = folder;
    state.settings.projectName = "Plant1";
    testing::FakeMessageBoxes boxes;
    const Catalogue catalogue;
    const QDateTime now(QDate(2025, 3, 3), QTime(14, 5, 9));
    // An empty list of chosen names stands for a cancelled file dialog: the step returns false and
    // writes nothing.
    EXPECT_FALSE(runBacnetEdeStep(state, {}, now, boxes, catalogue)) << "cancelled dialog";
    ASSERT_TRUE(runBacnetEdeStep(state, {dir.filePath("objects")}, now, boxes, catalogue));
    // The output file did not exist and the project has no objects to warn about, so the step
    // shows no box.
    EXPECT_TRUE(boxes.shown.empty());
    // The header timestamp comes from the now passed in, formatted as in the header constant.
    EXPECT_TRUE(testing::readFile(dir.filePath("objects.csv")).contains("14:05:09 03/03/2025"));

    testing::writeFile(dir.filePath("objects.csv"), "keep");
    // Answering No to the overwrite question returns false and leaves the file as it was.
    boxes.answerNext(MessageAnswer::No);
    EXPECT_FALSE(runBacnetEdeStep(state, {dir.filePath("objects.csv")}, now, boxes, catalogue));
    EXPECT_EQ(boxes.lastText(), "File already exists! Do you want to overwrite the file?");
    EXPECT_EQ(testing::readFile(dir.filePath("objects.csv")), "keep");
    // With no answer queued, the fake box lets the overwrite go ahead, and the export replaces the
    // file.
    EXPECT_TRUE(runBacnetEdeStep(state, {dir.filePath("objects.csv")}, now, boxes, catalogue));
    EXPECT_NE(testing::readFile(dir.filePath("objects.csv")), "keep");
}

// The step never replaces what is not a plain file of the user's: it says why, without asking.
TEST_F(BacnetEde, StepRefusesTheProjectsFoldersAndWhatIsNotAFile)
{
    AppState state;
    state.projectFolder = folder;
    testing::FakeMessageBoxes boxes;
    const Catalogue catalogue;
    parGen("<BACnet_DEV_IDE>7</BACnet_DEV_IDE>");
    const QByteArray settings = testing::readFile(folder + "/ParGen.xml");
    // The cases are a bin folder inside the project, a folder named like a CSV file and a symbolic
    // link to ParGen.xml; the chosen name "link" becomes link.csv through edeFileNameFor.
    QDir().mkpath(folder + "/bin");
    QDir().mkpath(dir.filePath("folder.csv"));
    ASSERT_TRUE(QFile::link(folder + "/ParGen.xml", dir.filePath("link.csv")));
    const struct {
        QString chosen;
        const char* reason;
    } cases[] = {
        {folder + "/bin/objects", "it lies in the project's bin folder"},
        {dir.filePath("folder.csv"), "it is a folder"},
        {dir.filePath("link"), "it is a symbolic link"},
    };
    const QDateTime now(QDate(2025, 3, 3), QTime(14, 5, 9));
    for (const auto& c : cases) {
        EXPECT_FALSE(runBacnetEdeStep(state, {c.chosen}, now, boxes, catalogue)) << c.reason;
        // The refusal gives the reason, a line break and the full name after ".csv" is added.
        EXPECT_EQ(boxes.lastText(),
                  "The file was not written: " + QString::fromUtf8(c.reason) + "\n" + edeFileNameFor(c.chosen));
    }
    // The step shows one box per case, each the refusal, so no overwrite question was asked.
    EXPECT_EQ(boxes.shown.size(), std::size(cases)) << "nothing asked";
    // The link's target is byte for byte unchanged, so nothing was written through the link.
    EXPECT_EQ(testing::readFile(folder + "/ParGen.xml"), settings);
    EXPECT_FALSE(QFile::exists(folder + "/bin/objects.csv"));
}

// The file is written all the same; what a reader of it would get wrong is told: by the step in
// a box after saving, by the command as warnings on standard error with status 0.
TEST_F(BacnetEde, WhatAReaderWouldGetWrongIsToldAfterWriting)
{
    parGen("<BACnet_DEV_IDE>7</BACnet_DEV_IDE>");
    // Each case pairs object rows with the one warning line expected, or none. A name of one space
    // counts as no name. The duplicate keyname arises because the keyname holds no type and each
    // type counts from 0. The three supply rows hold two different 24-character names that share
    // their first 16 characters, and they are reported once.
    const struct {
        QByteArray rows;
        QString warning;  // empty: none
    } cases[] = {
        {row("Analog Input", "62", "Pump") + row("Binary Input", "95", "Fan"), {}},
        {row("Analog Input", "62", "\xE4\xB8\xAD room") + row("Analog Input", "62", "ok"),
         "Characters the Windows code page cannot hold were written as \"?\" in: \"7_\xE4\xB8\xAD room_0\""},
        {row("Analog Input", "62", "") + row("Analog Input", "62", " "),
         "Objects without an object name: \"7__0\", \"7_ _1\""},
        // Each type numbers its objects from 0.
        {row("Analog Input", "62", "Pump") + row("Binary Input", "95", "Pump"),
         "Keynames given to more than one object: \"7_Pump_0\""},
        {row("Analog Input", "62", "Supply temperature north") + row("Analog Input", "62", "Supply temperature south")
             + row("Analog Input", "62", "Supply temperature north"),
         "Object names that are the same once cut to 16 characters: \"Supply temperatu\""},
    };
    // Twelve unnamed objects are more than the warning lists by name: it names ten and sums up the
    // rest.
    QByteArray many;
    for (int n = 0; n < 12; ++n)
        many += row("Analog Input", "62", "");
    const Catalogue catalogue;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rows.toStdString());
        objects(test.rows, "");
        std::vector<EdeFinding> findings;
        // The library call and the command read the same project files, so they must report the
        // same warning; the command writes its file regardless and exits with status 0.
        ASSERT_EQ(exportEdeFile({folder, "Plant1", 9, "14:05:09 03/03/2025"}, dir.filePath("out.csv"), catalogue, &findings), "");
        EXPECT_EQ(edeFindingLines(findings, catalogue), test.warning.isEmpty() ? QStringList() : QStringList{test.warning});
        const testing::CliRun run = testing::runCli({"ede", "--variant", "9", folder, dir.filePath("cli.csv")});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, test.warning.isEmpty() ? QString() : "lumicor-cli ede: warning: " + test.warning + "\n");
    }
    objects(many, "");
    std::vector<EdeFinding> findings;
    ASSERT_EQ(exportEdeFile({folder, "Plant1", 9, "14:05:09 03/03/2025"}, dir.filePath("out.csv"), catalogue, &findings), "");
    // The warning names 7__0 to 7__9 and folds the last two objects into "and 2 more".
    EXPECT_TRUE(edeFindingLines(findings, catalogue).value(0).endsWith("\"7__9\" and 2 more"));

    AppState state;
    state.productVariant = 9;
    state.projectFolder = folder;
    testing::FakeMessageBoxes boxes;
    // BACnet_Slave.xml still holds the twelve unnamed rows, so the box the step shows after saving
    // equals the message built from the last export's findings.
    ASSERT_TRUE(runBacnetEdeStep(state, {dir.filePath("step")}, QDateTime::currentDateTime(), boxes, catalogue));
    EXPECT_EQ(boxes.lastText(), edeFindingsMessage(findings, catalogue));
    EXPECT_TRUE(boxes.lastText().startsWith("The EDE file was written. Check these objects before handing it on:\n"
                                            "Objects without an object name: \"7__0\""));
}

TEST_F(BacnetEde, CommandWritesTheSameFileWithAFixedTime)
{
    parGen("<BACnet_DEV_IDE>1234</BACnet_DEV_IDE>");
    objects(row("Analog Input", "62", "Room temperature sensor 1"), "");
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const QString file = dir.filePath("cli.csv");
    // --time fixes the timestamp, so the command's file must equal exported() byte for byte.
    EXPECT_EQ(cli::run({"ede", "--variant", "9", folder, file, "--time", "14:05:09 03/03/2025"}, out, err), cli::Success)
        << errText.toStdString();
    EXPECT_EQ(testing::readFile(file), exported());
    // An hour of 25 is a usage error, and so is a missing output path; a project folder that does
    // not exist is reported as a failure instead.
    EXPECT_EQ(cli::run({"ede", "--variant", "9", folder, file, "--time", "25:00:00 03/03/2025"}, out, err),
              cli::UsageError);
    EXPECT_EQ(cli::run({"ede", "--variant", "9", folder}, out, err), cli::UsageError);
    EXPECT_EQ(cli::run({"ede", "--variant", "9", dir.filePath("none"), file}, out, err), cli::Failure);
}

}  // namespace
}  // namespace lumicor
