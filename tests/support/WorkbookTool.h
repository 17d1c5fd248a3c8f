#pragma once

#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace lumicor::testing {

// tests/support/workbook_tool.py: openpyxl, an implementation of Excel workbooks independent of
// the program's, reading and writing workbooks for the tests.
struct WorkbookToolRun {
    bool ok = false;
    QJsonDocument json;  // what "read" printed
    QString error;       // why it did not run or what it said
};
WorkbookToolRun runWorkbookTool(const QStringList& arguments);

// The first of the usual names of LibreOffice's program found on the path; empty when none is.
QString libreOfficeProgram();

}  // namespace lumicor::testing
