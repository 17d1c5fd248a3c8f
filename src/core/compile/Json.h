#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace lumicor {

// A node of a device document: object, array, string, number, true, false or null. Objects keep
// their members in insertion order, because the gateway's reader depends on it.
class JsonValue {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    static JsonValue null() { return JsonValue(Kind::Null); }
    static JsonValue boolean(bool value);
    static JsonValue number(qint64 value);
    static JsonValue string(const QString& value);
    static JsonValue array() { return JsonValue(Kind::Array); }
    static JsonValue object() { return JsonValue(Kind::Object); }

    // Appends a member to an object; returns the object for chaining. Names are literals of the
    // document formats and must outlive the tree. Chaining on a temporary moves it along.
    JsonValue& add(const char* name, JsonValue value) &;
    JsonValue&& add(const char* name, JsonValue value) &&;
    // Appends an element to an array; returns the array for chaining.
    JsonValue& append(JsonValue value) &;
    JsonValue&& append(JsonValue value) &&;

    // Compact form: no blanks, no line breaks, pure ASCII.
    void writeCompact(QByteArray& out) const;

private:
    explicit JsonValue(Kind kind) : kind_(kind) {}

    Kind kind_;
    bool flag_ = false;
    qint64 number_ = 0;
    QString text_;                     // string value
    std::vector<const char*> names_;   // object member names, parallel to children_
    std::vector<JsonValue> children_;  // array elements or object member values
};

// Writes text as a JSON string: quote, backslash and "/" escaped, 8, 9, 10, 12 and 13 as their
// short escapes, every other code unit below 32 or from 128 up as \u with four upper-case
// hexadecimal digits.
void writeJsonString(QStringView text, QByteArray& out);

// A whole device document: the compact text followed by CR LF.
QByteArray jsonDocumentBytes(const JsonValue& root);

}  // namespace lumicor
