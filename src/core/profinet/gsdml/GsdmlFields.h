#pragma once

#include "core/profinet/gsdml/GsdmlNumbers.h"
#include "core/profinet/gsdml/GsdmlReadContext.h"
#include "core/profinet/gsdml/GsdmlText.h"

#include <QByteArray>
#include <QString>
#include <limits>
#include <string_view>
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
using FieldMember = std::variant<TText T::*, bool T::*, quint8 T::*, quint16 T::*, quint32 T::*, qint32 T::*,
                                 float T::*>;

template <class T>
struct Field {
    std::string_view name;
    FieldMember<T> member;
    Source source = Source::Attribute;
    qint64 fallback = 0;  // taken by a number field whose text does not parse

    bool fromAttribute() const { return source == Source::Attribute || source == Source::StrictAttribute; }
};

// The fields of one element already taken: the first of duplicate attributes or children counts.
using TakenFields = quint64;

namespace detail {

bool isTrueAttribute(std::string_view text);

// Converts a decoded text to a non-text field; false when strict and the number does not parse.
template <class V>
bool convertPlain(std::string_view text, qint64 fallback, bool strict, V& value)
{
    if constexpr (std::is_same_v<V, bool>) {
        value = isTrueAttribute(text);
    } else if constexpr (std::is_same_v<V, float>) {
        bool ok = false;
        value = QString::fromUtf8(text.data(), qsizetype(text.size())).toFloat(&ok);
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

template <class V>
bool convertRaw(const XmlCursor::Attribute& attribute, qint64 fallback, bool strict, V& value)
{
    if (attribute.plain) {
        if constexpr (std::is_same_v<V, TText>) {
            value.assign(attribute.rawValue);
            return true;
        } else {
            return convertPlain(attribute.rawValue, fallback, strict, value);
        }
    }
    std::string decoded = XmlCursor::decodeAttribute(attribute.rawValue);
    if constexpr (std::is_same_v<V, TText>) {
        value.assign(std::move(decoded));
        return true;
    } else {
        return convertPlain(decoded, fallback, strict, value);
    }
}

template <class V>
void convertText(std::string text, qint64 fallback, V& value)
{
    if constexpr (std::is_same_v<V, TText>)
        value = TText(std::move(text));
    else
        convertPlain(text, fallback, false, value);
}

template <class T>
bool setFromAttribute(XmlCursor& element, T& object, const Field<T>& field, const XmlCursor::Attribute& attribute,
                      ReadContext& context)
{
    const bool strict = field.source == Source::StrictAttribute;
    const bool converted = std::visit(
        [&](auto member) { return convertRaw(attribute, field.fallback, strict, object.*member); }, field.member);
    if (converted)
        return true;
    return context.fail(element.mark(), QStringLiteral("attribute \"%1\" is not a number: \"%2\"")
                                            .arg(QLatin1String(field.name.data(), qsizetype(field.name.size())),
                                                 QString::fromStdString(XmlCursor::decodeAttribute(attribute.rawValue))));
}

// The attribute of that name, or an empty one.
XmlCursor::Attribute attributeOrEmpty(const XmlCursor& element, std::string_view name);

// Takes a child-sourced field from the child element just entered.
template <class T>
void takeChildField(XmlCursor& child, T& object, const Field<T>& field)
{
    std::visit(
        [&](auto member) {
            auto& value = object.*member;
            switch (field.source) {
            case Source::ChildPresent:
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, bool>)
                    value = true;
                break;
            case Source::ElementText:
                convertText(child.readTextAndLeave(), field.fallback, value);
                break;
            case Source::ChildValue:
                convertRaw(attributeOrEmpty(child, "Value"), field.fallback, false, value);
                break;
            default:
                convertRaw(attributeOrEmpty(child, "TextId"), field.fallback, false, value);
                break;
            }
        },
        field.member);
}

}  // namespace detail

// Reads the attribute fields of object from the start tag of the element just entered, marking
// them taken. False (with the reason in context) when a strict number does not parse.
template <class T, std::size_t N>
bool readAttributes(XmlCursor& element, T& object, const Field<T> (&fields)[N], ReadContext& context,
                    TakenFields& taken)
{
    static_assert(N <= 64, "one bit per field marks the fields already taken");
    for (const XmlCursor::Attribute& attribute : element.attributes()) {
        for (std::size_t index = 0; index < N; ++index) {
            const Field<T>& field = fields[index];
            const TakenFields bit = TakenFields(1) << index;
            if ((taken & bit) || !field.fromAttribute() || !sameName(field.name, attribute.name))
                continue;
            taken |= bit;
            if (!detail::setFromAttribute(element, object, field, attribute, context))
                return false;
            break;
        }
    }
    return true;
}

template <class T, std::size_t N>
bool readAttributes(XmlCursor& element, T& object, const Field<T> (&fields)[N], ReadContext& context)
{
    TakenFields taken = 0;
    return readAttributes(element, object, fields, context, taken);
}

// Takes the child element just entered into the first child-sourced field of its name not yet
// taken; false when no such field is left.
template <class T, std::size_t N>
bool takeChildField(XmlCursor& child, T& object, const Field<T> (&fields)[N], TakenFields& taken)
{
    const std::string_view name = child.name();
    for (std::size_t index = 0; index < N; ++index) {
        const Field<T>& field = fields[index];
        const TakenFields bit = TakenFields(1) << index;
        if ((taken & bit) || field.fromAttribute() || !sameName(field.name, name))
            continue;
        taken |= bit;
        detail::takeChildField(child, object, field);
        return true;
    }
    return false;
}

// After the walk of the element's children: fails when a required child field was not there.
template <class T, std::size_t N>
bool checkRequiredChildFields(const XmlCursor::ElementMark& element, const Field<T> (&fields)[N], TakenFields taken,
                              ReadContext& context)
{
    for (std::size_t index = 0; index < N; ++index) {
        const Field<T>& field = fields[index];
        if (field.source == Source::RequiredChildTextId && !(taken & (TakenFields(1) << index))) {
            return context.fail(element, QStringLiteral("required element \"%1\" is missing")
                                             .arg(QLatin1String(field.name.data(), qsizetype(field.name.size()))));
        }
    }
    return true;
}

}  // namespace lumicor::gsdml
