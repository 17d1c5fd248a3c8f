#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace lumicor::gsdml {

// Reads a whole number the way device descriptions write them: decimal, or hexadecimal with the
// prefix "0x", "x" or "$" (any letter case); leading blanks are skipped, a leading "-" or "+" is
// allowed, and any other character, an empty text or a value beyond 64 bits gives nullopt.
std::optional<qint64> parseWholeNumber(std::string_view text);
std::optional<qint64> parseWholeNumber(const QString& text);

}  // namespace lumicor::gsdml
