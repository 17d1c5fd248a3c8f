/*
 * Tests BacnetSlaveObjects, which holds the read and write tables of BACnet_Slave.xml. The tests
 * cover row validation, the refusal of gaps, the object limit set by ParGen.xml, length filling
 * for write types, loading and saving, and rows that do not fit the tables. Rows are set as eight
 * texts: the five columns named in BacnetCase, then Swap, SwapWord and Mnemonic. validate returns
 * an error text, or an empty string when the tables may be saved. The BacnetOverflow fixture loads
 * a file with more rows than the tables hold and saves through confirmAndSave with fake message
 * boxes.
 */
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using B = BacnetSlaveObjects;

// Each case names the table that gets the row, gives its five leading texts and gives the expected
// message, which is empty when the row is valid.
struct BacnetCase {
    bool writeTable;
    QStringList row;  // Data Type, Eng. Unit, Position, Start Bit, Length
    QString expected;
};

TEST(BacnetValidation, ChecksUnitPositionBitAndLengthPerType)
{
    const QString read = QStringLiteral("Error row 1!! [BACnet in Read] ");
    const QString write = QStringLiteral("Error row 1!! [BACnet in Write] ");
    // Positions run from 0 to 1499, and a value must end by 1500: an Analog Input of length 4 at
    // 1496 ends at 1500 and passes, while one at 1497 fails, and a Large Analog Value of length 8
    // at 1495 fails. Binary types are checked on Bit, not Length, so "abc" passes. An empty Length
    // passes in the read table but fails in the write table.
    const std::vector<BacnetCase> cases = {
        {false, {"Analog Input", "62", "1496", "", "4"}, {}},
        {false, {"Analog Input", "62", "1497", "", "4"}, read + "Too many bytes to save starting from the Position indicate"},
        {false, {"Analog Input", "62", "0", "", "5"}, read + "Length with variable \"Analog Input\" must be between 1 and 4"},
        {false, {"Binary Input", "62", "0", "", "99"}, read + "Bit must be between 0 and 7"},
        {false, {"Binary Value", "62", "1499", "7", "abc"}, {}},
        {false, {"Integer Value", "62", "0", "", ""}, {}},
        {false, {"Large Analog Value", "62", "0", "", "8"}, {}},
        {false, {"Life Safety Zone", "62", "0", "", "3"}, read + "Length with variable \"Life Safety Zone\" must be 1 or 2"},
        {false, {"Access Door", "62", "0", "", "2"}, read + "Length with variable \"Access Door\" must be equal to 1"},
        {false, {"Accumulator", "abc", "0", "", "4"}, read + "Eng. Unit must be between 0 and 65535"},
        {false, {"Accumulator", "65536", "0", "", "4"}, read + "Eng. Unit must be between 0 and 65535"},
        {true, {"Analog Out", "abc", "0", "", "4"}, write + "Eng. Unit must be between 0 and 65535"},
        {true, {"Analog Out", "95", "1500", "", "4"}, write + "Position must be between 0 and 1499"},
        {true, {"Integer Value", "95", "0", "", ""}, write + "Length with variable \"Integer Value\" must be between 1 and 4"},
        {true, {"Binary Out", "95", "0", "", ""}, write + "Bit must be between 0 and 7"},
        {true, {"Multi State Output", "95", "1490", "", "4"}, {}},
        {true, {"Large Analog Value", "95", "1495", "", "8"}, write + "Too many bytes to save starting from the Position indicate"},
    };
    const Catalogue catalogue;
    for (const BacnetCase& c : cases) {
        // Each case uses a fresh object, so only row 1 of one table is filled.
        B objects;
        RuleTable& table = c.writeTable ? objects.write : objects.read;
        table.setRowTexts(1, c.row + QStringList{"N", "N", "object"});
        EXPECT_EQ(objects.validate(catalogue), c.expected) << c.row.join(',').toStdString();
    }
}

// The rows after a row without a type would not be saved: refused, as the window's OK does.
TEST(BacnetValidation, AGapBeforeFilledRowsIsRefusedAndEndsTheTable)
{
    B objects;
    for (int row = 1; row <= 6; ++row)
        objects.read.setRowTexts(row, {"Analog Input", "62", "0", "", "4", "N", "N", "x"});
    // A Data Type of one space counts as empty.
    objects.read.setCell(5, B::DataType, " ");
    // Row 6's Length is out of range, yet the gap message is what is reported, and it counts rows
    // 5 and 6 as filled.
    objects.read.setCell(6, B::Length, "99");
    EXPECT_EQ(objects.validate(Catalogue()).toStdString(),
              "Row 5 has no Data Type, so it would not be saved, nor any row after it (2 filled rows in all). Fill in "
              "or delete row 5.");
    // Clearing both rows leaves rows 1 to 4 with no gap, and only those four are saved.
    objects.read.clearRow(5);
    objects.read.clearRow(6);
    EXPECT_EQ(objects.validate(Catalogue()), QString());
    pugi::xml_document document;
    objects.buildDocument(document);
    EXPECT_EQ(rootElement(document).child("BACnet_in_Read").select_nodes("row").size(), 4u);
}

TEST(BacnetValidation, ObjectLimitFollowsTheDescriptionSetting)
{
    QTemporaryDir dir;
    const QString parGen = dir.filePath("ParGen.xml");
    B objects;
    // A limit of 1 gives each table 1000 rows and a limit of 0 gives 2000, and the maximum counts
    // read and write rows together.
    for (const auto& [limit, rows] : {std::pair{QByteArray("1"), 1000}, std::pair{QByteArray("0"), 2000}}) {
        testing::writeFile(parGen, "<Par_Gen><BACnet_Desc_Chars_Limit>" + limit + "</BACnet_Desc_Chars_Limit></Par_Gen>");
        // BACnet_Slave.xml does not exist here, yet load still sizes the tables from ParGen.xml.
        objects.load(dir.filePath("BACnet_Slave.xml"), parGen);
        EXPECT_EQ(objects.read.rowCount(), rows);
        EXPECT_EQ(objects.write.rowCount(), rows);
        // For 1000 rows there are 600 read rows and 401 write rows, 1001 in all and one over the
        // limit; clearing write row 401 brings the total to exactly 1000. The second pass fills a
        // superset of the rows filled by the first.
        const int readRows = rows * 3 / 5;
        for (int row = 1; row <= readRows; ++row)
            objects.read.setRowTexts(row, {"Analog Input", "62", "0", "", "1", "N", "N", ""});
        for (int row = 1; row <= rows - readRows + 1; ++row)
            objects.write.setRowTexts(row, {"Analog Out", "62", "0", "", "1", "N", "N", ""});
        EXPECT_EQ(objects.validate(Catalogue()), "Error!! Too many Requests. Max requests " + QString::number(rows));
        objects.write.clearRow(rows - readRows + 1);
        EXPECT_EQ(objects.validate(Catalogue()), QString());
    }
    // A missing settings file gives no limit.
    EXPECT_FALSE(readDescriptionLimit(dir.filePath("missing.xml")));
}

TEST(BacnetWriteLength, ChoosingATypeFillsTheLength)
{
    const std::vector<std::pair<QString, QString>> fills = {
        {"Analog Out", "4"}, {"Analog Value", "4"}, {"Binary Out", "1"}, {"Binary Value", "1"},
        {"Positive Integer Value", "4"}, {"Large Analog Value", "8"}, {"Integer Value", "4"},
        {"Multi State Output", "4"}, {"Multi State Value", "4"}, {"Access Door", "1"}};
    // The list has as many entries as there are write types.
    ASSERT_EQ(fills.size(), static_cast<size_t>(bacnetWriteTypes().size()));
    B objects;
    for (const auto& [type, length] : fills) {
        // The length is set to 2 first so that each fill is seen to change it.
        objects.write.setCell(1, B::Length, "2");
        objects.write.setCell(1, B::DataType, type);
        objects.writeTypeChosen(1);
        EXPECT_EQ(objects.write.cell(1, B::Length), length) << type.toStdString();
    }
    EXPECT_EQ(writeLengthForType("Analog Input"), QString()) << "not a write type";
}

TEST(BacnetFile, LoadsOldFilesAndSavesAttributesInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("BACnet_Slave.xml");
    testing::writeFile(path, "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\" Eng_Unit=\"62\" "
                             "Position=\"0\" Bit=\"\" Length=\"4\" Swap=\"Y\" Mnemonic=\"T1\"/></BACnet_in_Read>"
                             "<BACnet_in_Write/></BACnet_to_Modbus>");
    B objects;
    // The file has no SwapWord attribute and ParGen.xml does not exist, so SwapWord loads as N and
    // each table gets 2000 rows.
    objects.load(path, dir.filePath("ParGen.xml"));
    EXPECT_EQ(objects.read.rowTexts(1), (QStringList{"Analog Input", "62", "0", "", "4", "Y", "N", "T1"}));
    EXPECT_EQ(objects.read.rowCount(), 2000);
    pugi::xml_document document;
    objects.buildDocument(document);
    // Saving writes the row's attributes in a fixed order, SwapWord included, and adds a version
    // comment after the root element.
    EXPECT_EQ(serializeXml(document, XmlLayout::Compact).toStdString(),
              "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\" Eng_Unit=\"62\" Position=\"0\" "
              "Bit=\"\" Length=\"4\" Swap=\"Y\" SwapWord=\"N\" Mnemonic=\"T1\"/></BACnet_in_Read><BACnet_in_Write/>"
              "</BACnet_to_Modbus><!--SW_VERSION = 1.000-->");
}

struct BacnetOverflow : ::testing::Test {
    BacnetOverflow()
    {
        // A limit of 1 gives 1000-row tables, and the file holds 1003 read rows, so 3 rows are
        // left out.
        testing::writeFile(parGen, "<Par_Gen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Par_Gen>");
        QByteArray xml = "<BACnet_to_Modbus><BACnet_in_Read>";
        for (int n = 1; n <= 1003; ++n)
            xml += "<row Data_Type=\"Analog Input\" Eng_Unit=\"62\" Position=\"0\" Bit=\"\" Length=\"1\" Mnemonic=\"o"
                + QByteArray::number(n) + "\"/>";
        original = xml + "</BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>";
        testing::writeFile(path, original);
        objects.load(path, parGen);
    }
    bool save()
    {
        // Within the object limit, so only the rows not shown stand in the way.
        for (int row = 11; row <= 1000; ++row)
            objects.read.clearRow(row);
        // validate passes with ten rows left, so only the question about dropping the hidden rows
        // can stop the save.
        return objects.file.confirmAndSave(objects.validate(english),
                                           [this](pugi::xml_document& d) { objects.buildDocument(d); }, boxes, english);
    }

    // dir comes before parGen and path because both are built from it.
    QTemporaryDir dir;
    QString parGen = dir.filePath("ParGen.xml");
    QString path = dir.filePath("BACnet_Slave.xml");
    QByteArray original;
    B objects;
    testing::FakeMessageBoxes boxes;
    const Catalogue english;
};

TEST_F(BacnetOverflow, RowsBeyondTheTableAreReportedAndKeptUntilTheUserConfirms)
{
    EXPECT_EQ(objects.read.rowCount(), 1000);
    EXPECT_EQ(objects.read.cell(1000, B::Mnemonic), "o1000");
    EXPECT_EQ(objects.file.rowsNotShown(), 3);
    ASSERT_EQ(objects.file.openingMessages(english).size(), 1);
    EXPECT_EQ(objects.file.openingMessages(english).first(),
              "The file BACnet_Slave.xml holds 3 more rows than the tables can show. They are not shown; saving will "
              "leave them out.");

    // Answering No to the drop question leaves the file byte for byte as it was written.
    boxes.answerNext(MessageAnswer::No);
    EXPECT_FALSE(save());
    EXPECT_EQ(boxes.lastText(), objects.file.dropRowsQuestion(english));
    EXPECT_EQ(testing::readFile(path), original);

    // With no answer queued the save goes ahead: the file holds only the ten remaining rows, and
    // no rows are hidden any more.
    EXPECT_TRUE(save());
    pugi::xml_document saved;
    ASSERT_TRUE(loadXmlFile(path, saved).ok);
    EXPECT_EQ(rootElement(saved).child("BACnet_in_Read").select_nodes("row").size(), 10u);
    EXPECT_EQ(objects.file.rowsNotShown(), 0);
}

}  // namespace
}  // namespace lumicor
