#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace lumicor::cli {

// "--name value" options, "--name" flags and positional arguments of one command.
struct ParsedArguments {
    QMap<QString, QString> options;  // a flag given has an empty value
    QStringList positional;
    QString error;  // set when the arguments are not well-formed
};

// Parses arguments; every option in valueOptions takes one value, those in flags none.
ParsedArguments parseArguments(const QStringList& arguments, const QStringList& valueOptions,
                               const QStringList& flags = {});

}  // namespace lumicor::cli
