#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace lumicor::cli {

// "--name value" options, "--name" flags and positional arguments of one command.
struct ParsedArguments {
    QMap<QString, QString> options;  // a flag given has an empty value
    QStringList positional;
    int variant = -1;  // the value of --variant, when the command takes it
    QString error;     // set when the arguments are not well-formed: what is wrong
};

// Parses arguments; every option in valueOptions takes one value, those in flags none; each may be
// given once. A command that lists "--variant" requires it, and its value must be a variant of the
// variant table.
ParsedArguments parseArguments(const QStringList& arguments, const QStringList& valueOptions,
                               const QStringList& flags = {});

// The one line a usage error prints: what is wrong with the arguments when the parser found it,
// otherwise "usage: " and the command's usage.
QString usageProblem(const ParsedArguments& parsed, const char* usage);

// Why path cannot be the folder a command reads ("no such folder", "not a folder"); empty when it
// can.
QString folderProblem(const QString& path);

// A text as it may be echoed to a terminal: control characters (a cell may hold any) written as
// escapes, so they can neither move the cursor nor forge a line.
QString printable(const QString& text);

// What one command prints: every line on standard error starts with "lumicor-cli COMMAND: ".
class Report {
public:
    Report(const QString& command, QTextStream& out, QTextStream& err) : command_(command), out_(out), err_(err) {}

    // One line (or one per line of message) on standard error.
    void error(const QString& message);
    // The error, and the status of a failure (1) or of a usage error (2).
    int failure(const QString& message);
    int usageError(const QString& message);
    // A result line on standard output.
    void print(const QString& line);

private:
    QString command_;
    QTextStream& out_;
    QTextStream& err_;
};

}  // namespace lumicor::cli
