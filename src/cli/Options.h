#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace lumicor::cli {

// "--name value" options and positional arguments of one command.
struct ParsedArguments {
    QMap<QString, QString> options;
    QStringList positional;
    QString error;  // set when the arguments are not well-formed
};

// Parses arguments; every option in valueOptions takes one value.
ParsedArguments parseArguments(const QStringList& arguments, const QStringList& valueOptions);

}  // namespace lumicor::cli
