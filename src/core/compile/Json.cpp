#include "core/compile/Json.h"

namespace lumicor {
namespace {

void appendEscaped(char16_t unit, QByteArray& out)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    switch (unit) {
    case u'"': out += "\\\""; return;
    case u'\\': out += "\\\\"; return;
    case u'/': out += "\\/"; return;
    case 8: out += "\\b"; return;
    case 9: out += "\\t"; return;
    case 10: out += "\\n"; return;
    case 12: out += "\\f"; return;
    case 13: out += "\\r"; return;
    default: break;
    }
    if (unit < 32 || unit >= 128) {
        out += "\\u";
        out += hexDigits[(unit >> 12) & 0xF];
        out += hexDigits[(unit >> 8) & 0xF];
        out += hexDigits[(unit >> 4) & 0xF];
        out += hexDigits[unit & 0xF];
    } else {
        out += static_cast<char>(unit);
    }
}

// Member names are Latin-1 literals; escaped like any other string.
void writeName(const char* name, QByteArray& out)
{
    out += '"';
    for (const char* c = name; *c != 0; ++c)
        appendEscaped(static_cast<unsigned char>(*c), out);
    out += '"';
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
    result.text_ = QString::number(value);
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
    case Kind::Number:
        out += text_.toLatin1();
        break;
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
            writeName(names_[i], out);
            out += ':';
            children_[i].writeCompact(out);
        }
        out += '}';
        break;
    }
}

void writeJsonString(QStringView text, QByteArray& out)
{
    out += '"';
    for (const QChar c : text)
        appendEscaped(c.unicode(), out);
    out += '"';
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
