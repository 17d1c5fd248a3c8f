#include "core/profinet/gsdml/GsdmlFields.h"

#include "core/common/Helpers.h"

#include <QByteArray>
#include <algorithm>

namespace lumicor::gsdml::detail {

bool isTrueAttribute(const char* text)
{
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char* end = text + std::strlen(text);
    if (std::any_of(text, end, [](char c) { return quint8(c) >= 0x80; }))
        return isTrueText(QString::fromUtf8(text));
    while (text < end && isBlank(*text))
        ++text;
    while (end > text && isBlank(end[-1]))
        --end;
    return end - text == 4 && qstrnicmp(text, "true", 4) == 0;
}

const char* fieldText(const pugi::xml_node& element, const char* name, Source source)
{
    switch (source) {
    case Source::Attribute:
    case Source::StrictAttribute: {
        const pugi::xml_attribute attribute = element.attribute(name);
        return attribute ? attribute.value() : nullptr;
    }
    case Source::ElementText: {
        const pugi::xml_node child = element.child(name);
        return child ? child.text().get() : nullptr;
    }
    case Source::ChildTextId:
    case Source::RequiredChildTextId: {
        const pugi::xml_node child = element.child(name);
        return child ? child.attribute("TextId").value() : nullptr;
    }
    case Source::ChildValue: {
        const pugi::xml_node child = element.child(name);
        return child ? child.attribute("Value").value() : nullptr;
    }
    case Source::ChildPresent:
        return element.child(name) ? "" : nullptr;
    }
    return nullptr;
}

}  // namespace lumicor::gsdml::detail
