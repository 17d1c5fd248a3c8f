#pragma once

#include "core/tables/ColumnRecord.h"

#include <QString>
#include <pugixml.hpp>

namespace lumicor {

// Reading and writing helpers shared by the MQTT project files.

// The "SW_VERSION = 1.000" comment written after the root at document level.
void appendVersionComment(pugi::xml_document& document);

// Reads a required attribute; when it is missing, sets error (naming the element and the
// attribute) and returns false.
bool requiredAttribute(const pugi::xml_node& element, const char* name, const QString& where, QString& text,
                       QString& error);

QString attributeText(const pugi::xml_node& element, const char* name);
void setAttribute(pugi::xml_node element, const char* name, const QString& text);

// "TRUE"/"FALSE" of the broker-user and bridge files.
QString trueFalse(bool value);

// Reads an item's fields from its element's attributes, every one required, in the file's order;
// a bool field is true when isTrue takes its text. False, with error naming where and the
// attribute, at the first one missing (the fields read before it are kept).
template <class Item>
bool readItem(const pugi::xml_node& element, const ItemRecord<Item>& record, const QString& where,
              bool (*isTrue)(const QString&), Item& item, QString& error)
{
    for (const int column : record.attributeOrder()) {
        QString text;
        if (!requiredAttribute(element, record.attribute(column), where, text, error))
            return false;
        if (const auto* field = std::get_if<QString Item::*>(&record.field(column)))
            item.**field = text;
        else
            item.*std::get<bool Item::*>(record.field(column)) = isTrue(text);
    }
    return true;
}

// Writes an item's fields as its element's attributes, in the file's order; a bool as "TRUE" or "FALSE".
template <class Item>
void writeItem(pugi::xml_node element, const ItemRecord<Item>& record, const Item& item)
{
    for (const int column : record.attributeOrder()) {
        if (const auto* field = std::get_if<QString Item::*>(&record.field(column)))
            setAttribute(element, record.attribute(column), item.**field);
        else
            setAttribute(element, record.attribute(column), trueFalse(item.*std::get<bool Item::*>(record.field(column))));
    }
}

}  // namespace lumicor
