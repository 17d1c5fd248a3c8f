/*
 * Tests the rules of the MQTT set-topic window: the per-row checks of the publish and subscribe
 * tables, reading and writing the set-topic XML, topic suggestions taken from the broker file, and
 * which columns open the template editor. Each check returns the first fault found, with its
 * table, row and a message built from catalogue entries; an empty message means the rows pass. The
 * checks stop at the first row with an empty topic, and so does the writer, which only saves rows
 * up to that point. Reading reports the first row that lacks an attribute and leaves that row
 * empty.
 */
#include "core/common/Xml.h"
#include "core/mqtt/SetTopicRules.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// A valid publish row: topic, retained, QoS, type, dimension, position, template, timer.
void validPublish(RuleTable& table, int row, const QString& topic)
{
    // Every cell is filled so that the row passes all publish checks for variant 9, so a case that
    // changes one column sees only that column's fault.
    table.setCell(row, PubTopic, topic);
    table.setCell(row, PubRetained, QStringLiteral("N"));
    table.setCell(row, PubQoS, QStringLiteral("1"));
    table.setCell(row, PubDataType, QStringLiteral("Int"));
    table.setCell(row, PubDimension, QStringLiteral("2"));
    table.setCell(row, PubPosition, QStringLiteral("0"));
    table.setCell(row, PubTemplate, QStringLiteral("$VALUE$"));
    table.setCell(row, PubOnTimer, QStringLiteral("N"));
}

// One column override and the exact message expected for row 1 after it.
struct PublishCase {
    const char* name;
    int column;
    const char* text;
    // Compared whole, so an empty value asserts that the row passes.
    QString expected;  // the whole message, empty when the row passes
};

class SetTopicPublishCheck : public ::testing::TestWithParam<PublishCase> {};

TEST_P(SetTopicPublishCheck, FirstFaultOfTheRow)
{
    const Catalogue catalogue;
    SetTopicRules rules;
    validPublish(rules.publish, 1, QStringLiteral("plant/a"));
    // Only the parameterised column differs from the valid row.
    rules.publish.setCell(1, GetParam().column, QLatin1String(GetParam().text));
    EXPECT_EQ(checkSetTopicRules(rules, 9).message(catalogue), GetParam().expected);
}

// Each case is named by its own name field so that a failure points at the column under test.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetTopicPublishCheck,
    ::testing::Values(
        PublishCase{"Valid", PubMnemonic, "x", ""},
        PublishCase{"QosEmpty", PubQoS, "", "Error row 1!! [MQTT Publish] QoS must be selected"},
        PublishCase{"TypeEmpty", PubDataType, " ", "Error row 1!! [MQTT Publish] Data Type must be selected"},
        PublishCase{"IntEight", PubDimension, "8", ""},
        PublishCase{"IntThree", PubDimension, "3", "Error row 1!! [MQTT Publish] Dimension must be equal to 1 or 2 or 4 or 8"},
        PublishCase{"IntNotANumber", PubDimension, "two", "Error row 1!! [MQTT Publish] Dimension must be equal to 1 or 2 or 4 or 8"},
        PublishCase{"PositionTooFar", PubPosition, "1440", "Error row 1!! [MQTT Publish] Position must be beetween 0 and 1439"},
        PublishCase{"PositionLast", PubPosition, "1439", ""},
        PublishCase{"TemplateOpen", PubTemplate, "$VALUE", "Error row 1!! [MQTT Publish] Template not Correct, Check the Keywords"},
        PublishCase{"HiddenIpNotChecked", PubIPAddress, "999.1", ""},
        PublishCase{"TimerOffEmptyTime", PubTime, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The dimension rule depends on the data type. Each message here is catalogue entry 1551, then the
// row number, then an entry that depends on the fault. For example, Float with dimension 2 ends
// with entry 1554, and String with dimension 0 ends with entry 1555.
TEST(SetTopicRulesCheck, DimensionByTypeAndTimer)
{
    const Catalogue catalogue;
    SetTopicRules rules;
    validPublish(rules.publish, 1, QStringLiteral("a"));
    rules.publish.setCell(1, PubDataType, QStringLiteral("Float"));
    EXPECT_EQ(checkSetTopicRules(rules, 9).message(catalogue), catalogue.text(1551) + "1" + catalogue.text(1554));
    rules.publish.setCell(1, PubDataType, QStringLiteral("String"));
    rules.publish.setCell(1, PubDimension, QStringLiteral("0"));
    EXPECT_EQ(checkSetTopicRules(rules, 9).message(catalogue), catalogue.text(1551) + "1" + catalogue.text(1555));
    rules.publish.setCell(1, PubDimension, QStringLiteral("40"));
    // " y " counts as on even with spaces and in lower case, so the time becomes required, and 0
    // is refused with entry 1589.
    rules.publish.setCell(1, PubOnTimer, QStringLiteral(" y "));
    rules.publish.setCell(1, PubTime, QStringLiteral("0"));
    EXPECT_EQ(checkSetTopicRules(rules, 9).message(catalogue), catalogue.text(1551) + "1" + catalogue.text(1589));
    // A very large time is accepted, so the check sets no upper bound that this value reaches.
    rules.publish.setCell(1, PubTime, QStringLiteral("999999999"));
    EXPECT_EQ(checkSetTopicRules(rules, 9).message(catalogue), QString());
}

TEST(SetTopicRulesCheck, SubscribeRowsAndTheWalkEnd)
{
    const Catalogue catalogue;
    SetTopicRules rules;
    // Row 1 is a complete valid subscribe row; row 2 gives only the first six columns and leaves
    // QoS empty.
    rules.subscribe.setRowTexts(1, {"cmd/a", "N", "0", "Int", "2", "10", "", "", "", "", "N", "$VALUE$", "N", "N", ""});
    rules.subscribe.setRowTexts(2, {"cmd/b", "N", "", "Int", "2", "10"});
    // The fault carries the table and the row as well as the text, and it names row 2 because row
    // 1 passes.
    const TableFault fault = checkSetTopicRules(rules, 9);
    EXPECT_EQ(fault.table, int(MqttTable::Subscribe));
    EXPECT_EQ(fault.row, 2);
    EXPECT_EQ(fault.message(catalogue), QStringLiteral("Error row 2!! [MQTT Subscribe] QoS must be selected"));

    // A topic made only of spaces counts as empty. Row 2 behind it is still filled, so the check
    // reports the rows that would be dropped on saving rather than a field fault.
    rules.subscribe.setCell(1, SubTopic, QStringLiteral("  "));
    EXPECT_EQ(checkSetTopicRules(rules, 9).message(catalogue).toStdString(),
              "Row 1 has no Topic, so it would not be saved, nor any row after it (2 filled rows in all). Fill in or "
              "delete row 1.");
    rules.subscribe.clearRow(1);
    rules.subscribe.clearRow(2);
    EXPECT_EQ(checkSetTopicRules(rules, 9).message(catalogue), QString()) << "the walk ends at an empty topic";
}

// With variant 14 and dmxType 0, a subscribe row with an empty QoS raises no fault; setting
// dmxType to 1 makes the same row fail.
TEST(SetTopicRulesCheck, VariantFourteenChecksOneTable)
{
    const Catalogue catalogue;
    SetTopicRules rules;
    rules.subscribe.setRowTexts(1, {"cmd/b", "N", ""});
    EXPECT_EQ(checkSetTopicRules(rules, 14).message(catalogue), QString());
    rules.dmxType = 1;
    EXPECT_FALSE(checkSetTopicRules(rules, 14).message(catalogue).isEmpty());
}

// A complete file in the writer's own attribute order, including the trailing version comment, so
// that a read followed by a write can be compared byte for byte.
const QByteArray setTopicFile =
    "<MQTT_Set_Topic>"
    "<MQTT_Publish>"
    "<row Topic=\"a\" Retained=\"Y\" QoS=\"1\" DataType=\"Int\" Dimension=\"2\" Position=\"0\" IPAddress=\"\""
    " FormatHex=\"N\" InputTemplate=\"\" Template=\"$VALUE$\" OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"N\" Time=\"\""
    " Mnemonic=\"m\"/>"
    "</MQTT_Publish>"
    "<MQTT_Subscribe>"
    "<row Topic=\"s\" Retained=\"N\" QoS=\"0\" DataType=\"String\" Dimension=\"10\" Position=\"5\" IPAddress=\"\""
    " Port=\"\" EthType=\"\" InputTemplate=\"\" FormatHex=\"N\" Template=\"\" Mnemonic=\"\"/>"
    "</MQTT_Subscribe>"
    "<MQTT_Options><Option_Allow_CR_LF>Y</Option_Allow_CR_LF></MQTT_Options>"
    "</MQTT_Set_Topic><!--SW_VERSION = 1.000-->";

TEST(SetTopicRulesFile, RoundTripKeepsTheFile)
{
    pugi::xml_document document;
    ASSERT_TRUE(loadXmlBuffer(setTopicFile, document).ok);
    SetTopicRules rules;
    EXPECT_EQ(readSetTopicRules(document, rules), QString());
    EXPECT_TRUE(rules.allowCrLf);
    // Columns that no check touches, such as OnChange, are still read and kept.
    EXPECT_EQ(rules.publish.cell(1, PubOnChange), "Y");
    pugi::xml_document written;
    writeSetTopicRules(rules, 9, written);
    // Compact layout must reproduce the input exactly, which fixes the attribute order, the
    // options block and the trailing comment.
    EXPECT_EQ(serializeXml(written, XmlLayout::Compact), setTopicFile);
}

TEST(SetTopicRulesFile, MissingAttributesAndVariantColumns)
{
    pugi::xml_document document;
    // Row 1 lacks most attributes but has Retained and a variant-only Swap; row 2 lacks Retained.
    ASSERT_TRUE(loadXmlBuffer("<MQTT_Set_Topic><MQTT_Publish>"
                              "<row Topic=\"a\" Retained=\"\" QoS=\"1\" Mnemonic=\"\" Swap=\"Y\"/>"
                              "<row Topic=\"b\" QoS=\"1\" Mnemonic=\"\"/><row Topic=\"c\" Retained=\"\" QoS=\"1\" Mnemonic=\"\"/>"
                              "</MQTT_Publish></MQTT_Set_Topic>",
                              document).ok);
    SetTopicRules rules;
    // Only an absent Retained is reported, and it is named by list and row; the missing columns of
    // row 1 are filled in silently.
    EXPECT_EQ(readSetTopicRules(document, rules), QStringLiteral("MQTT_Publish row 2 has no attribute Retained"));
    EXPECT_EQ(rules.publish.cell(1, PubOnTimer), "N") << "missing check-box attributes read as N";
    EXPECT_EQ(rules.publish.cell(1, PubTime), "");
    EXPECT_EQ(rules.publish.cell(1, PubSwap), "Y") << "the variant's own attribute is kept";
    // The row that failed to read is left empty rather than half filled.
    EXPECT_TRUE(rules.publish.rowIsEmpty(2));

    pugi::xml_document written;
    // Variant 4 writes Swap, but Mnemonic stays the last attribute.
    writeSetTopicRules(rules, 4, written);
    const pugi::xml_node row = written.child("MQTT_Set_Topic").child("MQTT_Publish").child("row");
    EXPECT_STREQ(row.attribute("Swap").value(), "Y");
    EXPECT_STREQ(row.last_attribute().name(), "Mnemonic");
    // Writing again into the same document for variant 9 replaces its content, and that variant
    // does not write Swap.
    writeSetTopicRules(rules, 9, written);
    EXPECT_FALSE(written.child("MQTT_Set_Topic").child("MQTT_Publish").child("row").attribute("Swap"));
}

TEST(SetTopicRulesFile, SavesRowsUpToTheFirstEmptyTopic)
{
    SetTopicRules rules;
    rules.publish.setCell(1, PubTopic, QStringLiteral("1"));
    rules.publish.setCell(2, PubTopic, QStringLiteral("2"));
    // Row 3 is empty, so row 4 is never written: two rows are saved.
    rules.publish.setCell(4, PubTopic, QStringLiteral("4"));
    pugi::xml_document written;
    writeSetTopicRules(rules, 9, written);
    const pugi::xml_node list = written.child("MQTT_Set_Topic").child("MQTT_Publish");
    EXPECT_EQ(std::distance(list.children("row").begin(), list.children("row").end()), 2);
    // When the option was never set, it is written as N.
    EXPECT_STREQ(written.child("MQTT_Set_Topic").child("MQTT_Options").child_value("Option_Allow_CR_LF"), "N");
}

TEST(SetTopicRulesFile, SuggestionsFollowAccessTypes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("MQTTBroker.xml"));
    // Topics cover the four access types, one disabled topic and several users, with "r" appearing
    // under two users.
    testing::writeFile(path,
                       "<MQTT_Users_Topics><MQTT_Users>"
                       "<MQTT_User Enable=\"FALSE\"><MQTT_Topics>"
                       "<MQTT_Topic Enable=\"TRUE\" Topic=\"r\" AccessType=\"read\"/>"
                       "<MQTT_Topic Enable=\"TRUE\" Topic=\"rw\" AccessType=\"ReadWrite\"/>"
                       "<MQTT_Topic Enable=\"TRUE\" Topic=\"d\" AccessType=\"Deny\"/>"
                       "<MQTT_Topic Enable=\"FALSE\" Topic=\"off\" AccessType=\"Read\"/>"
                       "</MQTT_Topics></MQTT_User>"
                       "<MQTT_User Enable=\"FALSE\"><MQTT_Topics><MQTT_Topic Enable=\"TRUE\" Topic=\"x\" AccessType=\"Read\"/>"
                       "</MQTT_Topics></MQTT_User>"
                       "<MQTT_User Enable=\"true\"><MQTT_Topics><MQTT_Topic Enable=\"TRUE\" Topic=\"w\" AccessType=\"Write\"/>"
                       "<MQTT_Topic Enable=\"TRUE\" Topic=\"r\" AccessType=\"Read\"/>"
                       "</MQTT_Topics></MQTT_User>"
                       "</MQTT_Users></MQTT_Users_Topics>");
    const TopicSuggestions suggestions = readTopicSuggestions(path);
    // "read" in lower case counts as Read, and Read topics are offered for publishing. ReadWrite
    // topics appear in both lists, Deny and disabled topics in neither.
    EXPECT_EQ(suggestions.publish, (QStringList{"r", "rw", "r"})) << "duplicates kept, disabled users skipped";
    EXPECT_EQ(suggestions.subscribe, (QStringList{"rw", "w"}));
    // A missing broker file gives empty lists instead of an error.
    EXPECT_TRUE(readTopicSuggestions(folder.filePath(QStringLiteral("none.xml"))).publish.isEmpty());
}

TEST(SetTopicRulesFile, TemplateEditorColumns)
{
    // Whether a cell opens the template editor depends on the variant, the table and the column
    // together.
    EXPECT_TRUE(opensTemplateEditor(9, MqttTable::Publish, PubTemplate));
    EXPECT_TRUE(opensTemplateEditor(9, MqttTable::Subscribe, SubTemplate));
    EXPECT_FALSE(opensTemplateEditor(11, MqttTable::Subscribe, SubTemplate));
    EXPECT_FALSE(opensTemplateEditor(9, MqttTable::Publish, PubInputTemplate));
    EXPECT_TRUE(opensTemplateEditor(0, MqttTable::Subscribe, SubInputTemplate));
}

}  // namespace
}  // namespace lumicor
