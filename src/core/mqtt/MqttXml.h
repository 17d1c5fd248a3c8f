#pragma once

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

}  // namespace lumicor
