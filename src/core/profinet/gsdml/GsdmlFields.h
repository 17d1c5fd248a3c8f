#pragma once

#include "core/profinet/gsdml/GsdmlNumbers.h"
#include "core/profinet/gsdml/GsdmlReadContext.h"

#include <QString>
#include <cstring>
#include <limits>
#include <pugixml.hpp>
#include <string>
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

// A cheap key of a name (its length, first and last characters) so that most name comparisons
// are one integer comparison; equal keys are confirmed by comparing the names.
constexpr quint32 nameKey(const char* name, std::size_t length)
{
    return length == 0 ? 0 : quint32(length) << 16 | quint32(quint8(name[0])) << 8 | quint8(name[length - 1]);
}

template <class T>
struct Field {
    const char* name;
    FieldMember<T> member;
    Source source = Source::Attribute;
    qint64 fallback = 0;  // taken by a number field whose text does not parse
    std::size_t length = std::char_traits<char>::length(name);
    quint32 key = nameKey(name, length);

    bool fromAttribute() const { return source == Source::Attribute || source == Source::StrictAttribute; }
};

namespace detail {

// As isTrueText, without building a string for the usual ASCII attribute.
bool isTrueAttribute(const char* text);

// The text a field reads from, or null when its attribute or child is absent.
const char* fieldText(const pugi::xml_node& element, const char* name, Source source);

template <class V>
bool convert(const char* text, qint64 fallback, bool strict, V& value)
{
    if constexpr (std::is_same_v<V, QString>) {
        value = QString::fromUtf8(text);
    } else if constexpr (std::is_same_v<V, bool>) {
        value = isTrueAttribute(text);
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

template <class T>
bool readField(const pugi::xml_node& element, T& object, const Field<T>& field, const char* text, ReadContext& context)
{
    return std::visit(
        [&](auto member) {
            auto& value = object.*member;
            if (field.source == Source::ChildPresent) {
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, bool>)
                    value = text != nullptr;
                return true;
            }
            if (!text) {
                if (field.source != Source::RequiredChildTextId)
                    return true;
                return context.fail(element, QStringLiteral("required element \"%1\" is missing")
                                                 .arg(QLatin1String(field.name)));
            }
            if (convert(text, field.fallback, field.source == Source::StrictAttribute, value))
                return true;
            return context.fail(element, QStringLiteral("attribute \"%1\" is not a number: \"%2\"")
                                             .arg(QLatin1String(field.name), QString::fromUtf8(text)));
        },
        field.member);
}

}  // namespace detail

// Reads every described field of object from element. The attributes are walked once, each
// matched to its field (the first of duplicate attributes counts); then the child-based fields
// are read in table order. False (with the reason in context) when a strict number does not
// parse or a required child is missing.
template <class T, std::size_t N>
bool readFields(const pugi::xml_node& element, T& object, const Field<T> (&fields)[N], ReadContext& context)
{
    static_assert(N <= 64, "one bit per field marks the attributes already taken");
    quint64 seen = 0;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        const std::size_t length = std::strlen(name);
        const quint32 key = nameKey(name, length);
        for (std::size_t index = 0; index < N; ++index) {
            const Field<T>& field = fields[index];
            const quint64 bit = quint64(1) << index;
            if (field.key != key || field.length != length || (seen & bit) || !field.fromAttribute()
                || std::memcmp(field.name, name, length) != 0)
                continue;
            seen |= bit;
            if (!detail::readField(element, object, field, attribute.value(), context))
                return false;
            break;
        }
    }
    for (const Field<T>& field : fields) {
        if (!field.fromAttribute()
            && !detail::readField(element, object, field, detail::fieldText(element, field.name, field.source), context))
            return false;
    }
    return true;
}

}  // namespace lumicor::gsdml
