#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor {

// One record of a spreadsheet file: its cells and the line of a CSV file on which it starts
// (from 1; a quoted cell may hold line breaks, so a record can span several lines), or the row
// of a workbook's sheet.
struct SheetRecord {
    int line = 0;
    QStringList fields;
};

// The records of a spreadsheet file (CSV or workbook).
struct SheetText {
    QChar separator = QLatin1Char(';');
    std::vector<SheetRecord> records;
    // Set when the file cannot be read: the catalogue entry of the reason, and the line and cell
    // (from 1) where reading stopped.
    int fault = 0;
    int faultLine = 0;
    int faultColumn = 0;
    // Positions are a sheet's cells ("D7"), not a CSV file's lines and columns.
    bool cellNames = false;
};

// Reads a CSV file as spreadsheets write it (RFC 4180): UTF-8 with or without a byte-order mark
// (UTF-16 with one), cells separated by ';', ',' or tab, whichever the first line holds most
// often outside quotes; quoted cells may hold separators, doubled quotes and line breaks, which
// are kept as they are. Records end at CR LF, LF or CR. A cell that writeCsv kept from being read
// as a formula loses that one leading "'".
SheetText parseCsv(const QByteArray& bytes);

// Writes records as CSV for spreadsheets in any locale: UTF-8 with a byte-order mark, ';'
// between cells, CR LF after every record, and a cell quoted when it holds ';', '"' or a line break.
// A cell a spreadsheet would take for a formula (it begins with "=", "+", "-", "@", a tab or a
// carriage return, after any "'") is written with a leading "'", so it opens as text.
QByteArray writeCsv(const std::vector<QStringList>& records);

}  // namespace lumicor
