/*
 * Exercises the fixed-size rule table in several ways. It covers row insert and delete, which
 * shift rows while the row count stays constant. It covers copying and pasting whole rows, guarded
 * by a copied flag and a yes/no question, and the Enter-key jump over shown columns. It also
 * covers fault-message formatting and how the XML project file handles unreadable, missing and
 * unwritable files. Each test builds its own five-column table, so no state passes between tests,
 * and the paste cases share one parameterised body whose questions are answered by queued fake
 * message-box answers.
 */
#include "core/tables/ProjectXmlFile.h"
#include "core/tables/RowClipboard.h"
#include "core/tables/RowFault.h"
#include "core/tables/RuleTable.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::FakeMessageBoxes;

// Enable check box, topic text, access list, hidden text, mnemonic.
RuleTable sampleTable(int rows = 5)
{
    // Only columns 1, 3 and 4 are set up; columns 2 and 5 keep the default kind, and column 4 is
    // the one hidden column the tests below rely on.
    std::vector<TableColumn> columns(5);
    columns[0].kind = ColumnKind::CheckBox;
    columns[2].kind = ColumnKind::FixedList;
    columns[2].choices = {QStringLiteral("Read"), QStringLiteral("Write")};
    columns[3].hidden = true;
    return RuleTable(columns, rows);
}

void fillRow(RuleTable& table, int row, const QString& tag)
{
    // Every filled row gets a ticked box, the list item "Read" and texts built from the tag, so a
    // moved row can be followed through its hidden cell, e.g. tag "3" gives "3-hidden".
    table.setRowTexts(row, {QStringLiteral("Y"), tag, QStringLiteral("Read"), tag + QStringLiteral("-hidden"),
                            tag + QStringLiteral("-note")});
}

QStringList column2(const RuleTable& table)
{
    QStringList texts;
    // Rows are numbered from 1, so the list holds rowCount() texts in row order.
    for (int r = 1; r <= table.rowCount(); ++r)
        texts << table.cell(r, 2);
    return texts;
}

TEST(RuleTableRows, InsertMovesRowsDownAndDropsTheLast)
{
    RuleTable table = sampleTable();
    for (int r = 1; r <= 5; ++r)
        fillRow(table, r, QString::number(r));
    // With true the opened row gets "Y" in its check-box column; the old row 5 ("5") falls off
    // because the count stays 5.
    table.insertRow(1, true);
    EXPECT_EQ(column2(table), (QStringList{"", "1", "2", "3", "4"}));
    EXPECT_EQ(table.rowTexts(1), (QStringList{"Y", "", "", "", ""}));
    EXPECT_EQ(table.cell(2, 4), "1-hidden") << "hidden columns move with their row";

    // Inserting at row 3 with false leaves the new row fully empty and drops "4", which had become
    // the last row.
    table.insertRow(3, false);
    EXPECT_EQ(column2(table), (QStringList{"", "1", "", "2", "3"}));
    EXPECT_TRUE(table.rowIsEmpty(3));
}

TEST(RuleTableRows, InsertOnTheLastRowOnlyClearsIt)
{
    RuleTable table = sampleTable();
    for (int r = 1; r <= 5; ++r)
        fillRow(table, r, QString::number(r));
    // On the last row there is nothing below to shift, so the insert only empties row 5.
    table.insertRow(5, false);
    EXPECT_EQ(column2(table), (QStringList{"1", "2", "3", "4", ""}));
    EXPECT_TRUE(table.rowIsEmpty(5));
}

TEST(RuleTableRows, DeleteClosesTheGapAndClearsTheLastRow)
{
    RuleTable table = sampleTable();
    for (int r = 1; r <= 5; ++r)
        fillRow(table, r, QString::number(r));
    // Deleting row 2 moves rows 3 to 5 up by one and leaves row 5 empty.
    table.deleteRow(2);
    EXPECT_EQ(column2(table), (QStringList{"1", "3", "4", "5", ""}));
    EXPECT_EQ(table.cell(2, 4), "3-hidden");
    EXPECT_TRUE(table.rowIsEmpty(5));

    table.deleteRow(4);  // the last filled row
    // Row 4 held "5" after the first delete, so only the empty last row moves up into it.
    EXPECT_EQ(column2(table), (QStringList{"1", "3", "4", "", ""}));
    table.deleteRow(5);  // the last row of the table
    EXPECT_TRUE(table.rowIsEmpty(5));
    EXPECT_EQ(column2(table), (QStringList{"1", "3", "4", "", ""}));
}

TEST(RuleTableRows, RowCountAndNumbersStayAfterAnySequence)
{
    RuleTable table = sampleTable();
    fillRow(table, 1, QStringLiteral("a"));
    int notifications = 0;
    // Counts each call of the change callback; its two arguments are ignored here.
    table.changed = [&](int, int) { ++notifications; };
    table.insertRow(1, true);
    table.deleteRow(1);
    table.insertRow(5, true);
    table.deleteRow(3);
    EXPECT_EQ(table.rowCount(), 5);
    EXPECT_EQ(table.cell(1, 2), "a");
    EXPECT_EQ(notifications, 4) << "one refresh per operation, not one per moved row";
    table.numberRows();
    for (int r = 1; r <= 5; ++r)
        EXPECT_TRUE(table.rowIsEmpty(r));
    // Out-of-range rows are ignored instead of touching memory outside the table.
    table.insertRow(0, true);
    table.deleteRow(6);
    // A row past the count reads as an empty text.
    EXPECT_EQ(table.cell(6, 1), "");
}

TEST(RuleTableClipboard, CopyTakesEveryFieldColumnIncludingHiddenOnes)
{
    RuleTable table = sampleTable();
    fillRow(table, 2, QStringLiteral("x"));
    // The clipboard starts with a stale entry, so the expectation shows that copyRow replaces its
    // contents rather than appending.
    QStringList clipboard{QStringLiteral("old")};
    copyRow(table, 2, clipboard);
    EXPECT_EQ(clipboard, (QStringList{"Y", "x", "Read", "x-hidden", "x-note"}));
}

// One paste scenario: whether a row was marked copied, how many texts the clipboard holds, the
// target row's texts, the queued answers to any question, the catalogue entry expected on screen
// and whether the paste happens.
struct PasteCase {
    const char* name;
    bool copied;
    int clipboardSize;
    QStringList target;  // texts of the target row before the paste
    std::vector<MessageAnswer> answers;
    int expectedEntry;   // the message shown, -1 for none
    bool pasted;
};

class RuleTablePaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(RuleTablePaste, ChecksFlagShapeAndUse)
{
    const PasteCase& c = GetParam();
    const Catalogue catalogue;
    FakeMessageBoxes boxes;
    // Answers are consumed in order; a case that expects no question queues none.
    for (MessageAnswer answer : c.answers)
        boxes.answerNext(answer);
    RuleTable table = sampleTable();
    table.setRowTexts(3, c.target);
    const QStringList before = table.rowTexts(3);
    QStringList clipboard;
    // Clipboard texts are "c0", "c1" and so on, so a paste shows as the row equalling the
    // clipboard.
    for (int i = 0; i < c.clipboardSize; ++i)
        clipboard << QStringLiteral("c%1").arg(i);

    const bool pasted = pasteRow(table, 3, c.copied, clipboard, boxes, catalogue);

    EXPECT_EQ(pasted, c.pasted);
    if (c.expectedEntry < 0) {
        EXPECT_TRUE(boxes.shown.empty());
    } else {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, catalogue.text(c.expectedEntry));
    }
    // A refused or declined paste must leave the target row exactly as it was.
    EXPECT_EQ(table.rowTexts(3), pasted ? clipboard : before);
    EXPECT_EQ(clipboard.size(), c.clipboardSize) << "the clipboard keeps its texts";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleTablePaste,
    ::testing::Values(
        PasteCase{"NothingCopied", false, 5, {}, {}, 1302, false},
        PasteCase{"ClipboardFromAnotherShape", true, 4, {}, {}, 1301, false},
        PasteCase{"EmptyRow", true, 5, {}, {}, -1, true},
        PasteCase{"OnlyCheckBoxesSet", true, 5, {"Y"}, {}, -1, true},
        PasteCase{"BlanksOnly", true, 5, {"N", "   "}, {}, -1, true},
        PasteCase{"UsedRowYes", true, 5, {"Y", "topic"}, {MessageAnswer::Yes}, 1300, true},
        PasteCase{"UsedRowNo", true, 5, {"Y", "topic"}, {MessageAnswer::No}, 1300, false},
        PasteCase{"UsedByHiddenColumn", true, 5, {"", "", "", "kept"}, {MessageAnswer::No}, 1300, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RuleTableClipboard, APastedRowFillsTheHiddenCellsItLeftEmptyWithTheirDefault)
{
    const Catalogue catalogue;
    FakeMessageBoxes boxes;
    RuleTable table = sampleTable();
    // Table column 4 is the hidden column; its default only fills a cell that a used pasted row
    // left empty.
    table.column(4).defaultText = QStringLiteral("N");
    ASSERT_TRUE(pasteRow(table, 2, true, {"Y", "typed row", "Read", "", ""}, boxes, catalogue));
    EXPECT_EQ(table.rowTexts(2), (QStringList{"Y", "typed row", "Read", "N", ""}));
    ASSERT_TRUE(pasteRow(table, 3, true, {"Y", "read row", "Read", "Y", ""}, boxes, catalogue));
    EXPECT_EQ(table.cell(3, 4), "Y") << "a carried hidden cell stays";
    ASSERT_TRUE(pasteRow(table, 4, true, {"Y", "", "", "", ""}, boxes, catalogue));
    EXPECT_EQ(table.cell(4, 4), "") << "a row of check boxes only is not used";
}

TEST(RuleTableClipboard, CopiedFlagsKeepOneSourceTable)
{
    // Sized for two tables numbered from 0; marking one source clears the mark of the other, so at
    // most one table counts as copied.
    CopiedFlags flags(2);
    EXPECT_FALSE(flags.copied(0));
    flags.copiedFrom(0);
    EXPECT_TRUE(flags.copied(0));
    flags.copiedFrom(1);
    EXPECT_FALSE(flags.copied(0));
    EXPECT_TRUE(flags.copied(1));
    flags.clear();
    EXPECT_FALSE(flags.copied(1));
}

TEST(RuleTableEnterJump, MovesAlongVisibleColumnsAndWraps)
{
    // Positions are {row, column}; the table here has three rows.
    const RuleTable table = sampleTable(3);  // column 4 hidden, last visible 5
    EXPECT_EQ(enterJumpTarget(table, {1, 1}), (CellPosition{1, 2}));
    EXPECT_EQ(enterJumpTarget(table, {1, 3}), (CellPosition{1, 5})) << "hidden column skipped";
    // From the last shown column the jump goes to column 1 of the next row.
    EXPECT_EQ(enterJumpTarget(table, {1, 5}), (CellPosition{2, 1}));
    EXPECT_EQ(enterJumpTarget(table, {3, 5}), (CellPosition{1, 1})) << "last cell wraps to row 1";
    // Row 0 lies outside the table and comes back unchanged.
    EXPECT_EQ(enterJumpTarget(table, {0, 2}), (CellPosition{0, 2}));
}

TEST(RuleTableFaults, MessagesJoinTextsAndFillFields)
{
    // The prefix, the row number and the text are joined with no separator added.
    EXPECT_EQ(rowFaultMessage(QStringLiteral("Error row "), 3, QStringLiteral("!! [MQTT Publish] Data Type must be selected")),
              QStringLiteral("Error row 3!! [MQTT Publish] Data Type must be selected"));
    // Each %s or %d takes the next field in order; an empty field leaves nothing in its place.
    EXPECT_EQ(formatFields(QStringLiteral("User : %s - Row Number : %d - Error in Topic"), {"", "1"}),
              QStringLiteral("User :  - Row Number : 1 - Error in Topic"));
    // Once the fields run out, the remaining placeholders stay as written.
    EXPECT_EQ(formatFields(QStringLiteral("Error Bridge %d, Topic %d!! QoS"), {"2"}),
              QStringLiteral("Error Bridge 2, Topic %d!! QoS"));
    // Only %s and %d are placeholders, and an inserted field is not scanned again, so "%s" lands
    // literally.
    EXPECT_EQ(formatFields(QStringLiteral("100% %x %d"), {"%s"}), QStringLiteral("100% %x %s"));
}

TEST(ProjectXmlFileRule, UnreadableFileIsReportedAndKeptOnSave)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Rules.xml"));
    // The row element is never closed, so the file fails to parse.
    testing::writeFile(path, "<Rules><row a=\"1\"></Rules>");
    ProjectXmlFile file;
    pugi::xml_document document;
    // A file that exists but does not parse makes open return false and sets the unreadable state
    // that the later save depends on.
    EXPECT_FALSE(file.open(path, document));
    ASSERT_TRUE(file.unreadable());
    FakeMessageBoxes boxes;
    file.reportProblem(boxes, Catalogue());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.lastText().contains(QStringLiteral("Rules.xml"))) << boxes.lastText().toStdString();

    document.append_child("Rules");
    QString error;
    // Saving over an unreadable file first keeps its bytes in a ".bak" copy beside it, then writes
    // the new document and clears the unreadable state.
    ASSERT_TRUE(file.save(document, XmlLayout::Compact, &error)) << error.toStdString();
    EXPECT_EQ(testing::readFile(path + ".bak"), QByteArray("<Rules><row a=\"1\"></Rules>"));
    EXPECT_EQ(testing::readFile(path), QByteArray("<Rules/>"));
    EXPECT_FALSE(file.unreadable());
}

TEST(ProjectXmlFileRule, ReaderFaultAlsoKeepsTheOriginal)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Rules.xml"));
    testing::writeFile(path, "<Rules><row/></Rules>");
    ProjectXmlFile file;
    pugi::xml_document document;
    ASSERT_TRUE(file.open(path, document));
    EXPECT_FALSE(file.unreadable());
    // A fault found after a successful parse is marked the same way, and it too makes the next
    // save keep a backup.
    file.markUnreadable(QStringLiteral("row 1 has no attribute Topic"));
    EXPECT_TRUE(file.problemMessage(Catalogue()).contains(QStringLiteral("row 1 has no attribute Topic")));
    ASSERT_TRUE(file.save(document, XmlLayout::Compact, nullptr));
    EXPECT_TRUE(QFileInfo::exists(path + ".bak"));
}

TEST(ProjectXmlFileRule, MissingFileIsNoFaultAndMakesNoBackup)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Rules.xml"));
    ProjectXmlFile file;
    pugi::xml_document document;
    // A missing file also opens as false but is not unreadable, so the save makes no backup.
    EXPECT_FALSE(file.open(path, document));
    EXPECT_FALSE(file.unreadable());
    document.append_child("Rules");
    ASSERT_TRUE(file.save(document, XmlLayout::Compact, nullptr));
    EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
}

TEST(ProjectXmlFileRule, FailedSaveReportsAndKeepsTheOriginal)
{
    QTemporaryDir folder;
    // A plain file named "blocked" stands where the target's folder would be, so the write cannot
    // succeed.
    testing::writeFile(folder.filePath(QStringLiteral("blocked")), "a file where the folder should be");
    const QString path = folder.filePath(QStringLiteral("blocked/Rules.xml"));
    ProjectXmlFile file;
    pugi::xml_document document;
    // The open result is ignored; only the save is under test.
    file.open(path, document);
    document.append_child("Rules");
    QString error;
    EXPECT_FALSE(file.save(document, XmlLayout::Compact, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(file.saveFailedMessage(error, Catalogue()).startsWith("The file Rules.xml could not be written: "));
}

}  // namespace
}  // namespace lumicor
