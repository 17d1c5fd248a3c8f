#pragma once

#include <QString>
#include <optional>
#include <pugixml.hpp>

namespace lumicor {

// Reads the attributes of one row of a rule-table file strictly: a required attribute that is
// missing, or a number that is not a decimal integer, throws CompileError naming the file, the
// list, the row number and the attribute.
class RowReader {
public:
    RowReader(pugi::xml_node row, QString fileName, QString listName, int rowNumber);

    bool has(const char* attribute) const;
    // Text as written; throws when missing.
    QString required(const char* attribute) const;
    // Text as written, or fallback when missing.
    QString optional(const char* attribute, const QString& fallback = {}) const;
    // Throws when missing, empty or not a number.
    qint64 requiredNumber(const char* attribute) const;
    // Fallback when missing or blank; throws when present and not a number.
    qint64 optionalNumber(const char* attribute, qint64 fallback) const;
    // Throws when missing; fallback when blank; throws when present and not a number.
    qint64 presentNumber(const char* attribute, qint64 fallback) const;

    // "MQTT_Set_Topic.xml, list MQTT_Publish, row 3" — the start of every message about the row.
    QString location() const;

private:
    void requirePresent(const char* attribute) const;
    // The attribute read as a decimal integer; blankFallback when it is blank and one is given;
    // throws when it is not a number.
    std::optional<qint64> number(const char* attribute, std::optional<qint64> blankFallback = std::nullopt) const;

    pugi::xml_node row_;
    QString fileName_;
    QString listName_;
    int rowNumber_;
};

}  // namespace lumicor
