#pragma once

#include <QByteArray>
#include <QString>

namespace lumicor {

// The Windows ANSI code page that language files are read in and EDE files are written in:
// the machine's own on Windows, elsewhere Windows-1252, the code page of the Western Windows
// installations these files come from and go to.
QString decodeAnsi(const QByteArray& bytes);

// One byte per character; a character outside the code page becomes one "?" (a character
// beyond the Basic Multilingual Plane included).
QByteArray encodeAnsi(const QString& text);

}  // namespace lumicor
