/*
 * Runs the Python workbook script as a child process and gathers its exit status, standard error
 * and the JSON on its standard output into one result; also finds a LibreOffice program on the
 * path.
 */
#include "support/WorkbookTool.h"

#include <QProcess>
#include <QStandardPaths>

namespace lumicor::testing {

WorkbookToolRun runWorkbookTool(const QStringList& arguments)
{
    // Debian's interpreter, which python3-openpyxl serves, before any other on the path.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStringLiteral("python3");
    QProcess process;
    process.start(python,
                  QStringList{QStringLiteral(LUMICOR_SOURCE_DIR "/tests/support/workbook_tool.py")} + arguments);
    WorkbookToolRun run;
    // Waits at most 60 seconds; a failed start or a timeout leaves ok false and json empty, with
    // Qt's process error as the reason.
    if (!process.waitForFinished(60000)) {
        run.error = QStringLiteral("python3 did not run: ") + process.errorString();
        return run;
    }
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    run.error = QString::fromUtf8(process.readAllStandardError());
    run.json = QJsonDocument::fromJson(process.readAllStandardOutput());
    return run;
}

QString libreOfficeProgram()
{
    // The first name found wins when several are installed.
    for (const char* name : {"soffice", "libreoffice", "localc"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

}  // namespace lumicor::testing
