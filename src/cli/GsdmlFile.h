#pragma once

#include "core/profinet/gsdml/Gsdml.h"

#include <QString>

namespace lumicor::cli {

// Decodes the GSDML file at path as the user gave it. Empty when it decoded, else the message:
// it names the file as given, and a decode fault's place in it.
QString decodeGsdmlFile(const QString& path, gsdml::TGSDML& model);

}  // namespace lumicor::cli
