#pragma once

#include "cli/Cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace lumicor::testing {

// One in-process run of lumicor-cli: its exit status and what it printed.
struct CliRun {
    int status;
    QString out;
    QString err;
};

inline CliRun runCli(const QStringList& arguments)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = cli::run(arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

}  // namespace lumicor::testing
