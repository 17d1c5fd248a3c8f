#pragma once

#include "core/profinet/gsdml/Gsdml.h"

#include <QByteArray>
#include <QString>

namespace lumicor::testing {

// One access point with the required parts, named by text ID "DapName".
extern const char* const minimalAccessPoint;
// A text list whose primary language defines "DapName" and "ModName".
extern const char* const minimalTexts;

// A GSDML document whose ApplicationProcess holds applicationProcess.
QByteArray gsdmlDocument(const QString& applicationProcess);
// A document with the minimal access point and texts around the given lists.
QByteArray gsdmlWithLists(const QString& lists);

// Decodes bytes into gsdml and returns the result.
gsdml::TDecodeResult decode(gsdml::TGSDML& gsdml, const QByteArray& bytes);

}  // namespace lumicor::testing
