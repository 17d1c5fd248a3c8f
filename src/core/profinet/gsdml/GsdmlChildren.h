#pragma once

#include "core/profinet/gsdml/GsdmlReadContext.h"

#include <QLatin1String>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <type_traits>
#include <variant>

// How an element's reader takes its child elements: single children into always-present or
// optional fields, repeated children into lists (a list may take several item kinds, in
// document order, in one walk).
namespace lumicor::gsdml {

template <class T>
using Reader = bool (T::*)(const pugi::xml_node&, ReadContext&);

// Child object created with its parent: an absent element leaves it at its initial values.
template <class T>
bool readChild(const pugi::xml_node& parent, const char* name, T& child, Reader<T> read, ReadContext& context)
{
    const pugi::xml_node element = parent.child(name);
    return !element || (child.*read)(element, context);
}

// As readChild, but an absent element fails the parent.
template <class T>
bool readRequiredChild(const pugi::xml_node& parent, const char* name, T& child, Reader<T> read,
                       ReadContext& context)
{
    const pugi::xml_node element = parent.child(name);
    if (!element)
        return context.fail(parent, QStringLiteral("required element \"%1\" is missing").arg(QLatin1String(name)));
    return (child.*read)(element, context);
}

// Child object created only when its element is present; null otherwise.
template <class T>
bool readOptionalChild(const pugi::xml_node& parent, const char* name, std::unique_ptr<T>& child, Reader<T> read,
                       ReadContext& context)
{
    const pugi::xml_node element = parent.child(name);
    if (!element)
        return true;
    child = std::make_unique<T>();
    return (*child.*read)(element, context);
}

// One item kind of a list walk: child elements called name become items of type T in list.
template <class T, class List>
struct Items {
    const char* name;
    List& list;
    Reader<T> read;
};

template <class T, class List>
Items<T, List> items(const char* name, List& list, Reader<T> read)
{
    return {name, list, read};
}

namespace detail {

template <class T, class List>
bool isNamed(const char* name, const Items<T, List>& kind)
{
    return name[0] == kind.name[0] && std::strcmp(name, kind.name) == 0;
}

template <class T, class List>
bool appendItem(const pugi::xml_node& element, const Items<T, List>& kind, ReadContext& context)
{
    T* item = nullptr;
    if constexpr (std::is_same_v<typename List::value_type, T>)
        item = &kind.list.emplace_back();
    else
        item = &std::get<T>(kind.list.emplace_back(std::in_place_type<T>));
    if ((item->*kind.read)(element, context))
        return true;
    kind.list.pop_back();
    return false;
}

}  // namespace detail

// Walks the child elements of parent in document order; each one named after an item kind is
// read and appended to that kind's list. A failing item is not appended and ends the walk.
template <class... Kinds>
bool readItems(const pugi::xml_node& parent, ReadContext& context, const Kinds&... kinds)
{
    for (pugi::xml_node element = parent.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element)
            continue;
        const char* name = element.name();
        bool ok = true;
        // The first kind of that name takes the element.
        (void)((detail::isNamed(name, kinds) && (ok = detail::appendItem(element, kinds, context), true)) || ...);
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace lumicor::gsdml
