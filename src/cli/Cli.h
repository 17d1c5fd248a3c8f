#pragma once

#include <QStringList>
#include <QTextStream>

namespace lumicor::cli {

// Exit statuses shared by every command.
enum ExitStatus { Success = 0, Failure = 1, UsageError = 2 };

// Runs lumicor-cli with its arguments (without the program name); output goes to out and
// diagnostics to err. Returns the exit status.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace lumicor::cli
