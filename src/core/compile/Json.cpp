#include "core/compile/Json.h"

namespace lumicor {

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

JsonValue& JsonValue::add(const char* name, JsonValue value)
{
    names_.push_back(QString::fromLatin1(name));
    children_.push_back(std::move(value));
    return *this;
}

JsonValue& JsonValue::append(JsonValue value)
{
    children_.push_back(std::move(value));
    return *this;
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
            writeJsonString(names_[i], out);
            out += ':';
            children_[i].writeCompact(out);
        }
        out += '}';
        break;
    }
}

void writeJsonString(const QString& text, QByteArray& out)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    out += '"';
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        switch (unit) {
        case u'"': out += "\\\""; continue;
        case u'\\': out += "\\\\"; continue;
        case u'/': out += "\\/"; continue;
        case 8: out += "\\b"; continue;
        case 9: out += "\\t"; continue;
        case 10: out += "\\n"; continue;
        case 12: out += "\\f"; continue;
        case 13: out += "\\r"; continue;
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
    out += '"';
}

QByteArray jsonDocumentBytes(const JsonValue& root)
{
    QByteArray out;
    root.writeCompact(out);
    out += "\r\n";
    return out;
}

}  // namespace lumicor
