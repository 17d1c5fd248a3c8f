#pragma once

#include "core/profinet/gsdml/GsdmlText.h"

#include <QString>
#include <string_view>
#include <vector>

namespace lumicor::profinet {

// The slot and subslot numbers of a list such as "0 2..4 32768": tokens split at single blanks,
// each a number or a range "a..b" taken in increasing order. A token that is not a number, a
// reversed range or a number outside 0..65535 (slot and subslot numbers are 16-bit) is skipped.
std::vector<int> numberListValues(std::string_view list);
inline std::vector<int> numberListValues(const gsdml::TText& list) { return numberListValues(list.view()); }

// A whole number as device descriptions write it, or fallback when the text is no 32-bit number.
qint32 wholeNumberOr(const gsdml::TText& text, qint32 fallback);

}  // namespace lumicor::profinet
