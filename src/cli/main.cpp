/*
 * Runs the command-line tool with the arguments after the program name, writes UTF-8 to standard
 * output and standard error, and returns run's status as the exit code.
 */
#include "cli/Cli.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return lumicor::cli::run(application.arguments().mid(1), out, err);
}
