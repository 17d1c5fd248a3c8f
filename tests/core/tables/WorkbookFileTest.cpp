/*
 * Checks the .xlsx reader and writer. writeWorkbook stores each record as a text cell under a
 * bold, frozen header, and readWorkbook turns bytes back into a SheetText of records with their
 * sheet line, a fault code and whether cells carried names. An external workbook tool reads what
 * is written and writes typed values, formulas and hand-made XML parts for the reader to parse.
 * importTableSheet then maps sheet columns to table columns by title and places faults by cell
 * name. The last test checks columnName's spreadsheet-style letters.
 */
#include "core/tables/TableCsv.h"
#include "core/tables/WorkbookFile.h"
#include "support/TestFiles.h"
#include "support/WorkbookTool.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Drops each record's line number so the fields can be compared as plain lists.
std::vector<QStringList> fieldsOf(const SheetText& sheet)
{
    std::vector<QStringList> fields;
    for (const SheetRecord& record : sheet.records)
        fields.push_back(record.fields);
    return fields;
}

// Texts a spreadsheet program would turn into something else if it guessed their type.
const std::vector<QStringList> tricky = {
    {"Name", "Value", "Note"},
    {"007", "1E3", "3/4"},
    {"00:10", "=SUM(A1:A2)", "'quoted"},
    {" blanks around ", "two\r\nlines", "tab\there"},
    {"", "\"q\";x", QString::fromUtf8("K\xC3\xBChlung \xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x98\x80")},
    {"_x0041_", "-5", "TRUE"},
};

// A fresh temporary directory per test; path must be declared after dir because it is built from
// it.
class WorkbookFile : public ::testing::Test {
protected:
    // Fails the test if writing reports an error, then stores the bytes at path. The default sheet
    // name is the one the tool test expects to read back.
    QString write(const std::vector<QStringList>& records, const QString& sheet = QStringLiteral("bacnet-read"))
    {
        QString error;
        const QByteArray bytes = writeWorkbook(records, sheet, error);
        EXPECT_EQ(error, QString());
        testing::writeFile(path, bytes);
        return path;
    }
    SheetText read() { return readWorkbook(testing::readFile(path)); }

    QTemporaryDir dir;
    QString path = dir.filePath("table.xlsx");
    Catalogue catalogue;
};

TEST_F(WorkbookFile, EveryCellIsWrittenAsTextAndReadBackAsItWas)
{
    write(tricky);
    const SheetText sheet = read();
    // A fault of 0 means the workbook was read without a fault.
    ASSERT_EQ(sheet.fault, 0);
    // Sheets from writeWorkbook carry cell names, which are what faults get placed by.
    EXPECT_TRUE(sheet.cellNames);
    for (size_t r = 0; r < tricky.size(); ++r)
        EXPECT_EQ(fieldsOf(sheet).at(r).join('|').toStdString(), tricky[r].join('|').toStdString());
    EXPECT_EQ(sheet.records.at(3).line, 4);
}

// openpyxl sees one sheet named after the table, the bold header frozen above the rows, and every
// cell a text cell in a text format, so a spreadsheet program converts nothing.
TEST_F(WorkbookFile, AnIndependentReaderSeesTextCellsUnderABoldFrozenHeader)
{
    write(tricky);
    const testing::WorkbookToolRun run = testing::runWorkbookTool({"read", path});
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    const QJsonObject book = run.json.object();
    EXPECT_EQ(book["name"].toString(), "bacnet-read");
    EXPECT_EQ(book["frozen"].toString(), "A2");
    EXPECT_TRUE(book["headerBold"].toBool());
    const QJsonArray rows = book["rows"].toArray();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(tricky.size()));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QJsonArray cells = rows[r].toArray();
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QJsonObject cell = cells[c].toObject();
            const QString expected = tricky[static_cast<size_t>(r)].value(c);
            // The tool reports an empty cell as null, which must match an empty expected text.
            EXPECT_EQ(cell["value"].isNull() ? QString() : cell["value"].toString(), expected) << r << "," << c;
            // Type and format are only checked for cells with text, since empty cells need not
            // carry them.
            if (!expected.isEmpty()) {
                EXPECT_EQ(cell["type"].toString(), "s") << r << "," << c;
                EXPECT_EQ(cell["format"].toString(), "@") << r << "," << c;
            }
        }
    }
    EXPECT_GE(book["widths"].toObject()["C"].toDouble(), 10.0) << "as wide as the longest line";
}

// Numbers and booleans typed into a spreadsheet are read as it shows them.
TEST_F(WorkbookFile, ReadsTypedNumbersAndBooleansAsTheyAreShown)
{
    // The tool stores numbers, booleans and nulls as typed cells rather than text.
    const testing::WorkbookToolRun written = testing::runWorkbookTool(
        {"write", path, R"([["Name", "Value", "Flag", "Note"], ["pump", 7, true, 0.5], ["fan", 1000, false, "1E3"],
                         ["x", 3.0000000000000004, null, -12.25], ["big", 1e20, null, 123456789012]])"});
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    const SheetText sheet = read();
    ASSERT_EQ(sheet.fault, 0);
    // Typed values are read as a spreadsheet shows them: 3.0000000000000004 as "3", 1e20 as
    // "1E+20", true as "TRUE" and null as an empty field, while the 12-digit integer stays whole.
    EXPECT_EQ(fieldsOf(sheet), (std::vector<QStringList>{{"Name", "Value", "Flag", "Note"},
                                                         {"pump", "7", "TRUE", "0.5"},
                                                         {"fan", "1000", "FALSE", "1E3"},
                                                         {"x", "3", "", "-12.25"},
                                                         {"big", "1E+20", "", "123456789012"}}));
}

// Parts written by tools other than spreadsheet programs: inline and rich strings, cells and
// rows without names, escapes of characters XML cannot hold, the sheet anywhere in the package.
TEST_F(WorkbookFile, ReadsInlineAndRichStringsAndCellsWithoutNames)
{
    // The first row is numbered 2 and skips column B, and the second row has no number and no cell
    // names. There is a rich string split into two runs, an escaped carriage return with preserved
    // blanks, and a shared string at index 0.
    const char* parts = R"({"sheet": "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Name</t></is></c><c r=\"C2\" t=\"inlineStr\"><is><r><t>Va</t></r><r><t>lue</t></r></is></c></row><row><c t=\"inlineStr\"><is><t xml:space=\"preserve\"> a_x000D_b </t></is></c><c/><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>", "strings": "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>shared</t></si></sst>"})";
    const testing::WorkbookToolRun written = testing::runWorkbookTool({"raw", path, QString::fromUtf8(parts)});
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    const SheetText sheet = read();
    ASSERT_EQ(sheet.fault, 0);
    // The skipped B2 becomes an empty field, and the runs join to "Value". The escape becomes "\r"
    // with blanks kept, an unnamed empty cell gives an empty field, and index 0 resolves to
    // "shared".
    EXPECT_EQ(fieldsOf(sheet), (std::vector<QStringList>{{"Name", "", "Value"}, {" a\rb ", "", "shared"}}));
    EXPECT_EQ(sheet.records[0].line, 2);
    EXPECT_EQ(sheet.records[1].line, 3);
}

// Faults are placed by the sheet's cell names, as the user finds them in the spreadsheet.
TEST_F(WorkbookFile, RefusesFormulasAndWhatIsNotAWorkbookNamingTheCell)
{
    std::vector<TableColumn> columns(2);
    columns[0].title = QStringLiteral("Name");
    columns[1].title = QStringLiteral("Value");
    // A two-column table holding up to 5 rows, keyed on column 1. Its check fails only when row 2,
    // column 2 holds "bad".
    const RuleTable table(columns, 5);
    CsvTableRules rules;
    rules.emptyRow = {"", ""};
    rules.keyColumn = 1;
    rules.capacity = 5;
    rules.check = [](const RuleTable& candidate) {
        return candidate.cell(2, 2) == QLatin1String("bad") ? TableFault{.text = "Error row 2", .row = 2, .column = 2}
                                                            : TableFault{};
    };
    const auto importFault = [&](const QByteArray& bytes) {
        return importTableSheet(readWorkbook(bytes), table, rules, catalogue).fault.text(catalogue).toStdString();
    };

    ASSERT_TRUE(testing::runWorkbookTool({"write", path, R"([["Name", "Value"], ["a", 1], ["b", "=1+2"]])"}).ok);
    // The tool wrote "=1+2" as a formula in B3, and the import refuses it by naming that cell.
    EXPECT_EQ(importFault(testing::readFile(path)),
              "cell B3: the cell holds a formula; save the sheet with its values instead and import it again");
    // The sheet puts Value before Name, so table column 2 is found in sheet column A, and row 2 of
    // the table is sheet row 3, hence "cell A3". The unknown Colour column is only noted and
    // ignored.
    write({{"Value", "Name", "Colour"}, {"1", "a"}, {"bad", "b"}});
    EXPECT_EQ(importFault(testing::readFile(path)), "cell A3 (Value): Error row 2");
    EXPECT_EQ(importTableSheet(read(), table, rules, catalogue).notes,
              QStringList{"cell C1 (Colour): the table has no such column; it is ignored"});
    // A workbook cut to its first 100 bytes and plain CSV text are both refused with the same
    // message.
    EXPECT_EQ(importFault(testing::readFile(path).left(100)), "the file is not an Excel workbook (.xlsx), or it is damaged");
    EXPECT_EQ(importFault("Name;Value\na;1\n"), "the file is not an Excel workbook (.xlsx), or it is damaged");
}

TEST(WorkbookColumns, AreNamedAsSpreadsheetsNameThem)
{
    // Names use bijective base 26: 27 is "AA", and 702 = 26 × 27 is "ZZ", the last two-letter
    // name, so 703 is "AAA".
    const std::vector<std::pair<int, const char*>> cases = {{1, "A"}, {26, "Z"}, {27, "AA"}, {28, "AB"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [column, name] : cases)
        EXPECT_EQ(columnName(column), QLatin1String(name)) << column;
}

}  // namespace
}  // namespace lumicor
