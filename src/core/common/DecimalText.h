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

}  // namespace lumicor
