#pragma once

#include <QStringList>
#include <QTextStream>

// One function per lumicor-cli command; each receives the arguments after the command name.
namespace lumicor::cli {

int runTexts(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runCheck(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runJobs(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runCompile(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runEde(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runGsdml(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runCatalogue(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runTable(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runDevice(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runMap(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runNetwork(const QStringList& arguments, QTextStream& out, QTextStream& err);

// "table --help": the usage, what an export and an import do, and the tables.
void printTableHelp(QTextStream& out);

}  // namespace lumicor::cli
