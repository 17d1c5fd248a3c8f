#include "core/compile/Json.h"

#include <charconv>

namespace lumicor {
namespace {

// The longest escape of one UTF-16 code unit: a backslash, "u" and four digits.
constexpr qsizetype longestEscape = 6;

// Writes the escaped form of one code unit at out and returns the position after it.
char* putEscaped(char16_t unit, char* out)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    const auto pair = [out](char second) {
        out[0] = '\\';
        out[1] = second;
        return out + 2;
    };
    switch (unit) {
    case u'"': return pair('"');
    case u'\\': return pair('\\');
    case u'/': return pair('/');
    case 8: return pair('b');
    case 9: return pair('t');
    case 10: return pair('n');
    case 12: return pair('f');
    case 13: return pair('r');
    default: break;
    }
    if (unit >= 32 && unit < 128) {
        *out = static_cast<char>(unit);
        return out + 1;
    }
    out[0] = '\\';
    out[1] = 'u';
    out[2] = hexDigits[(unit >> 12) & 0xF];
    out[3] = hexDigits[(unit >> 8) & 0xF];
    out[4] = hexDigits[(unit >> 4) & 0xF];
    out[5] = hexDigits[unit & 0xF];
    return out + longestEscape;
}

// Appends the quoted, escaped units in one pass over room reserved for the longest escapes,
// instead of growing the document character by character.
template <typename Unit>
void appendQuoted(const Unit* units, qsizetype count, QByteArray& out)
{
    const qsizetype start = out.size();
    out.resize(start + 2 + count * longestEscape);
    char* const begin = out.data() + start;
    char* end = begin;
    *end++ = '"';
    for (qsizetype i = 0; i < count; ++i)
        end = putEscaped(static_cast<char16_t>(units[i]), end);
    *end++ = '"';
    out.truncate(start + (end - begin));
}

}  // namespace

JsonValue JsonValue::boolean(bool value)
{
    JsonValue result(Kind::Boolean);
    result.flag_ = value;
    return result;
}

JsonValue JsonValue::number(qint64 value)
{
    JsonValue result(Kind::Number);
    result.number_ = value;
    return result;
}

JsonValue JsonValue::string(const QString& value)
{
    JsonValue result(Kind::String);
    result.text_ = value;
    return result;
}

JsonValue& JsonValue::add(const char* name, JsonValue value) &
{
    // Objects of the device documents have up to about a dozen members.
    if (children_.empty()) {
        names_.reserve(12);
        children_.reserve(12);
    }
    names_.push_back(name);
    children_.push_back(std::move(value));
    return *this;
}

JsonValue&& JsonValue::add(const char* name, JsonValue value) &&
{
    return std::move(add(name, std::move(value)));
}

JsonValue& JsonValue::append(JsonValue value) &
{
    children_.push_back(std::move(value));
    return *this;
}

JsonValue&& JsonValue::append(JsonValue value) &&
{
    return std::move(append(std::move(value)));
}

void JsonValue::writeCompact(QByteArray& out) const
{
    switch (kind_) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Boolean:
        out += flag_ ? "true" : "false";
        break;
    case Kind::Number: {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, number_).ptr - digits);
        break;
    }
    case Kind::String:
        writeJsonString(text_, out);
        break;
    case Kind::Array:
        out += '[';
        for (size_t i = 0; i < children_.size(); ++i) {
            if (i > 0)
                out += ',';
            children_[i].writeCompact(out);
        }
        out += ']';
        break;
    case Kind::Object:
        out += '{';
        for (size_t i = 0; i < children_.size(); ++i) {
            if (i > 0)
                out += ',';
            // Member names are ASCII literals; escaped like any other string.
            appendQuoted(reinterpret_cast<const unsigned char*>(names_[i]), qstrlen(names_[i]), out);
            out += ':';
            children_[i].writeCompact(out);
        }
        out += '}';
        break;
    }
}

void writeJsonString(QStringView text, QByteArray& out)
{
    appendQuoted(text.utf16(), text.size(), out);
}

QByteArray jsonDocumentBytes(const JsonValue& root)
{
    QByteArray out;
    out.reserve(4096);
    root.writeCompact(out);
    out += "\r\n";
    return out;
}

}  // namespace lumicor
