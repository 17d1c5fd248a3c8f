/*
 * Provides the out-of-line helpers behind the field tables: reading a boolean attribute text and
 * finding an attribute by name.
 */
#include "core/profinet/gsdml/GsdmlFields.h"

#include "core/common/Helpers.h"

#include <algorithm>

namespace lumicor::gsdml::detail {

bool isTrueAttribute(std::string_view text)
{
    // ASCII-only text is trimmed of spaces and of tab through carriage return. It must then be
    // exactly four letters spelling true in any case, so " TRUE" gives true, while "1" and "yes"
    // give false.
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // Any byte of 0x80 or above sends the whole text through isTrueText after UTF-8 decoding, and
    // the ASCII trim below is skipped.
    if (std::any_of(text.begin(), text.end(), [](char c) { return quint8(c) >= 0x80; }))
        return isTrueText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text.size() == 4 && qstrnicmp(text.data(), "true", 4) == 0;
}

XmlCursor::Attribute attributeOrEmpty(const XmlCursor& element, std::string_view name)
{
    for (const XmlCursor::Attribute& attribute : element.attributes()) {
        // The first attribute whose name matches wins, so a later duplicate is never returned.
        if (sameName(attribute.name, name))
            return attribute;
    }
    return {};
}

}  // namespace lumicor::gsdml::detail
