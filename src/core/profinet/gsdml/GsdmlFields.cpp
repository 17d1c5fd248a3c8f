#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml::detail {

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
        break;
    }
    return nullptr;
}

}  // namespace lumicor::gsdml::detail
