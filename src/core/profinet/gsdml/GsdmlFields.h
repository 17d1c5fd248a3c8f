#pragma once

#include "core/common/Helpers.h"
#include "core/profinet/gsdml/GsdmlNumbers.h"
#include "core/profinet/gsdml/GsdmlReadContext.h"

#include <QString>
#include <limits>
#include <pugixml.hpp>
#include <span>
#include <type_traits>
#include <variant>

// One description per element class of what it keeps: which attribute (or child element) goes
// into which field, read how. The field's C++ type gives the value kind; its default member
// initialiser is the value kept when the attribute is absent.
namespace lumicor::gsdml {

enum class Source : quint8 {
    Attribute,            // the attribute text, converted by the field's type
    StrictAttribute,      // as Attribute, but a number that does not parse fails the element
    ElementText,          // the text content of the first child element of that name
    ChildTextId,          // attribute TextId of the first child element of that name
    RequiredChildTextId,  // as ChildTextId; the element fails without that child
    ChildValue,           // attribute Value of the first child element of that name
    ChildPresent,         // true when a child element of that name exists
};

template <class T>
using FieldMember = std::variant<QString T::*, bool T::*, quint8 T::*, quint16 T::*, quint32 T::*, qint32 T::*,
                                 float T::*>;

template <class T>
struct Field {
    const char* name;
    FieldMember<T> member;
    Source source = Source::Attribute;
    qint64 fallback = 0;  // taken by a number field whose text does not parse
};

namespace detail {

// The text a field reads from, or null when its attribute or child is absent.
const char* fieldText(const pugi::xml_node& element, const char* name, Source source);

template <class V>
bool convert(const char* text, qint64 fallback, bool strict, V& value)
{
    if constexpr (std::is_same_v<V, QString>) {
        value = QString::fromUtf8(text);
    } else if constexpr (std::is_same_v<V, bool>) {
        value = isTrueText(QString::fromUtf8(text));
    } else if constexpr (std::is_same_v<V, float>) {
        bool ok = false;
        value = QString::fromUtf8(text).toFloat(&ok);
        if (!ok)
            value = 0;
    } else {
        const std::optional<qint64> number = parseWholeNumber(text);
        const bool fits = number && *number >= qint64(std::numeric_limits<V>::min())
                          && *number <= qint64(std::numeric_limits<V>::max());
        if (!fits && strict)
            return false;
        value = static_cast<V>(fits ? *number : fallback);
    }
    return true;
}

}  // namespace detail

// Reads every described field of object from element, in order. False (with the reason in
// context) when a strict number does not parse or a required child is missing.
template <class T>
bool readFields(const pugi::xml_node& element, T& object, std::span<const Field<T>> fields, ReadContext& context)
{
    for (const Field<T>& field : fields) {
        const bool ok = std::visit(
            [&](auto member) {
                auto& value = object.*member;
                if (field.source == Source::ChildPresent) {
                    if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, bool>)
                        value = !element.child(field.name).empty();
                    return true;
                }
                const char* text = detail::fieldText(element, field.name, field.source);
                if (!text) {
                    if (field.source != Source::RequiredChildTextId)
                        return true;
                    return context.fail(element, QStringLiteral("required element \"%1\" is missing")
                                                     .arg(QLatin1String(field.name)));
                }
                if (detail::convert(text, field.fallback, field.source == Source::StrictAttribute, value))
                    return true;
                return context.fail(element, QStringLiteral("attribute \"%1\" is not a number: \"%2\"")
                                                 .arg(QLatin1String(field.name), QString::fromUtf8(text)));
            },
            field.member);
        if (!ok)
            return false;
    }
    return true;
}

template <class T, std::size_t N>
bool readFields(const pugi::xml_node& element, T& object, const Field<T> (&fields)[N], ReadContext& context)
{
    return readFields(element, object, std::span<const Field<T>>(fields), context);
}

}  // namespace lumicor::gsdml
