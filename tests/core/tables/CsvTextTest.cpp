/*
 * Checks parseCsv and writeCsv. parseCsv reads UTF-8 with or without bom and UTF-16 with a byte
 * order mark, and picks the separator from the header line. It returns records with their fields
 * and starting line, plus a fault code with the line and cell where reading stopped. writeCsv
 * emits bom, semicolons and CRLF line ends, quotes cells only where needed, and guards
 * formula-like cells with a leading "'" that parseCsv removes again.
 */
#include "core/tables/CsvText.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

// The UTF-8 byte order mark, which writeCsv always puts first.
const QByteArray bom("\xEF\xBB\xBF");

// Keeps only the fields, so parse cases can compare cell text without record line numbers.
std::vector<QStringList> fieldsOf(const SheetText& csv)
{
    std::vector<QStringList> fields;
    for (const SheetRecord& record : csv.records)
        fields.push_back(record.fields);
    return fields;
}

struct ParseCase {
    const char* name;
    QByteArray bytes;
    QChar separator;
    std::vector<QStringList> fields;
};

TEST(CsvTextTest, ReadsEveryLayoutSpreadsheetsWrite)
{
    // The separator is chosen from the header, counting only characters outside quotes, so
    // "\"a;b\",c" chooses ','. Later rows are then split by that separator alone, which keeps
    // commas inside semicolon cells.
    const std::vector<ParseCase> cases = {
        {"semicolons with BOM", bom + "a;b\r\n1;2\r\n", ';', {{"a", "b"}, {"1", "2"}}},
        {"semicolons without BOM, LF", "a;b\n1;2", ';', {{"a", "b"}, {"1", "2"}}},
        {"commas of another locale", "a,b,c\n1,\"2,5\",3\n", ',', {{"a", "b", "c"}, {"1", "2,5", "3"}}},
        {"tabs", "a\tb\n1\t2\n", '\t', {{"a", "b"}, {"1", "2"}}},
        {"commas inside semicolon cells", "a;b\n1,5;2,5\n", ';', {{"a", "b"}, {"1,5", "2,5"}}},
        {"quotes and separators in a cell", "a;b\n\"x;\"\"y\"\"\";z\n", ';', {{"a", "b"}, {"x;\"y\"", "z"}}},
        {"line breaks kept in a quoted cell", "a;b\r\n\"one\r\ntwo\nthree\";z\r\n", ';',
         {{"a", "b"}, {"one\r\ntwo\nthree", "z"}}},
        {"empty cells and a trailing separator", "a;b;c\n;;\n1;;\n", ';', {{"a", "b", "c"}, {"", "", ""}, {"1", "", ""}}},
        {"non-ASCII text", bom + "T\xC3\xA4;\xE2\x82\xAC\n\xE4\xB8\xAD;x\n", ';',
         {{QString::fromUtf8("T\xC3\xA4"), QString::fromUtf8("\xE2\x82\xAC")}, {QString::fromUtf8("\xE4\xB8\xAD"), "x"}}},
        {"UTF-16 with BOM", QByteArray("\xFF\xFE", 2) + QByteArray("a\0\t\0b\0\n\0", 8), '\t', {{"a", "b"}}},
        {"a separator only inside quotes of the header", "\"a;b\",c\n", ',', {{"a;b", "c"}}},
        // As many of two separators in the header: ';' before tab before ','.
        {"a tie of semicolons and commas", "a;b,c\n1;2,5\n", ';', {{"a", "b,c"}, {"1", "2,5"}}},
        {"a tie of tabs and commas", "a\tb,c\n1\t2,5\n", '\t', {{"a", "b,c"}, {"1", "2,5"}}},
        {"a tie of semicolons and tabs", "a;b\tc\n1;2\t5\n", ';', {{"a", "b\tc"}, {"1", "2\t5"}}},
    };
    for (const ParseCase& test : cases) {
        SCOPED_TRACE(test.name);
        const SheetText csv = parseCsv(test.bytes);
        // A fault of 0 means the whole input was read.
        EXPECT_EQ(csv.fault, 0);
        EXPECT_EQ(csv.separator, test.separator);
        EXPECT_EQ(fieldsOf(csv), test.fields);
    }
}

TEST(CsvTextTest, RecordsKnowTheLineTheyStartOn)
{
    const SheetText csv = parseCsv("h1;h2\n\"a\nb\nc\";1\n\n2;3\n");
    ASSERT_EQ(csv.records.size(), 4u);
    EXPECT_EQ(csv.records[1].line, 2);
    EXPECT_EQ(csv.records[2].line, 5);  // the blank line
    EXPECT_EQ(csv.records[3].line, 6);
}

TEST(CsvTextTest, NamesTheLineAndCellWhereReadingStops)
{
    struct Fault {
        QByteArray bytes;
        int line;
        int column;
    };
    // An open quote reports the line where its cell starts. faultColumn counts cells from 1 for
    // the open second cell and for the first cell with text after its closing quote, and is 0 for
    // the byte that is not valid text.
    for (const Fault& test : {Fault{"a;b\n1;\"open\nstill open", 2, 2}, Fault{"a;b\n1;2\n\"x\"y;3\n", 3, 1},
                              Fault{"a;b\n1;2\nbad \xFF byte;3\n", 3, 0}}) {
        const SheetText csv = parseCsv(test.bytes);
        EXPECT_NE(csv.fault, 0) << test.bytes.toStdString();
        EXPECT_EQ(csv.faultLine, test.line) << test.bytes.toStdString();
        EXPECT_EQ(csv.faultColumn, test.column) << test.bytes.toStdString();
    }
}

TEST(CsvTextTest, WritesUtf8WithBomSemicolonsAndQuotesWhereNeeded)
{
    // Cells holding ';', a quote or a line break are quoted, with inner quotes doubled. The comma
    // cell is written bare because the separator is ';'.
    const QByteArray csv = writeCsv({{"Title", "Other"}, {"a;b", "say \"hi\""}, {"one\r\ntwo", QString::fromUtf8("\xE2\x82\xAC, x")}});
    EXPECT_EQ(csv, bom + "Title;Other\r\n\"a;b\";\"say \"\"hi\"\"\"\r\n\"one\r\ntwo\";\xE2\x82\xAC, x\r\n");
    EXPECT_EQ(fieldsOf(parseCsv(csv)),
              (std::vector<QStringList>{{"Title", "Other"}, {"a;b", "say \"hi\""}, {"one\r\ntwo", QString::fromUtf8("\xE2\x82\xAC, x")}}));
}

// A cell a spreadsheet would run as a formula is written as text, with one "'" before it, and
// read back without it: the round trip is exact and the spreadsheet shows the text.
TEST(CsvTextTest, CellsThatLookLikeFormulasAreWrittenAsText)
{
    // A leading '=', '+', '-', '@', tab or CR gets one "'" before it, and cells needing quotes are
    // quoted after that. A run of "'" followed by such a character gets one more "'", while
    // "'abc", a lone "'" and "a=b" are written unchanged, so reading strips exactly one "'" only
    // where a formula character follows.
    const struct {
        QString cell;
        QByteArray written;
    } cases[] = {
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {"+1", "'+1"},
        {"-5", "'-5"},
        {"@sum", "'@sum"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"'=x", "''=x"},
        {"''-1", "'''-1"},
        {"'abc", "'abc"},
        {"'", "'"},
        {"a=b", "a=b"},
    };
    for (const auto& test : cases) {
        const QByteArray csv = writeCsv({{"T"}, {test.cell}});
        EXPECT_EQ(csv, bom + "T\r\n" + test.written + "\r\n") << test.cell.toStdString();
        EXPECT_EQ(fieldsOf(parseCsv(csv)), (std::vector<QStringList>{{"T"}, {test.cell}})) << test.cell.toStdString();
    }
}

}  // namespace
}  // namespace lumicor
