#pragma once

#include "core/app/Version.h"
#include "core/common/HttpClient.h"

#include <QByteArray>
#include <QString>

namespace lumicor {

// This configurator's own version.
inline const QString softwareVersion = QStringLiteral(LUMICOR_VERSION);

// Version number of a text such as "VER. 1.002" (1002) or "1.000" (1000); -1 when the text is
// too short or not a number.
int Conv_Version(const QString& versionText);

// True when the version service's answer names a version newer than this configurator's.
bool isNewerVersionAnswer(const QString& answer);

// Asks the version service (Check_Version); a failed request counts as an empty answer.
bool Check_Version(HttpClient& http, int productVariant);

}  // namespace lumicor
