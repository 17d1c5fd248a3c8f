#pragma once

#include <QString>
#include <QUtf8StringView>
#include <optional>

namespace lumicor {

// A decimal integer as the project files hold it: blanks around it and one leading sign are
// allowed, nothing else. Empty text, other characters or more than 18 digits give nullopt.
std::optional<qint64> parseDecimal(QStringView text);
// The same for UTF-8 text as an XML attribute holds it, read without building a QString.
std::optional<qint64> parseDecimal(QUtf8StringView text);

// Why parseDecimal refused a text: "is out of range" for a number with more digits than a value
// may have, otherwise "is not a number".
QString decimalFault(const QString& text);

}  // namespace lumicor
