#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <string_view>

namespace lumicor::gsdml {

// Reads a whole number the way device descriptions write them: decimal, or hexadecimal with the
// prefix "0x", "x" or "$" (any letter case); leading blanks are skipped, a leading "-" or "+" is
// allowed, and any other character, an empty text or a value beyond 64 bits gives nullopt.
std::optional<qint64> parseWholeNumber(std::string_view text);
std::optional<qint64> parseWholeNumber(const QString& text);

// The non-negative whole numbers of a list split at single blanks, in order; pieces that are not
// plain numbers (ranges such as 1..4 included) are left out.
QList<qint32> valuesFromValueList(const QString& valueList);

}  // namespace lumicor::gsdml
