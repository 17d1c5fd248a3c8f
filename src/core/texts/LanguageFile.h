#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace lumicor {

// Decodes a language file: a byte-order mark selects UTF-8 or UTF-16 LE/BE; without one the
// bytes are in the Windows ANSI code page (decodeAnsi).
QString decodeLanguageBytes(const QByteArray& bytes);

// Applies the "STRn = text" lines of a decoded language file to the entries, in file order.
// Malformed lines are skipped one by one.
void applyLanguageText(const QString& text, std::vector<QString>& entries);

}  // namespace lumicor
