#pragma once

#include <QString>

namespace lumicor::testing {

// Writes every rule-table file of a project as the windows write them, with rows that pass the
// windows' checks and exercise a spreadsheet exchange: ';', quotes and line breaks inside cells,
// non-ASCII text, empty check boxes, disabled rows, users and bridges without topics.
void writeBacnetFile(const QString& projectFolder, int readRows, int writeRows);
void writeModbusFile(const QString& projectFolder, int rows);
void writeHttpRestFile(const QString& projectFolder, int rows);
void writeSetTopicFile(const QString& projectFolder, int rows);
void writeBrokerUsersFile(const QString& projectFolder);
void writeBridgesFile(const QString& projectFolder);
void writeProfinetMappingFile(const QString& projectFolder);

// All of the above with a few dozen rows each.
void writeFullProject(const QString& projectFolder);

}  // namespace lumicor::testing
