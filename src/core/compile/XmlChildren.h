#pragma once

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace lumicor {

// The element children of a node in document order (text and comments left out).
std::vector<pugi::xml_node> elementChildren(const pugi::xml_node& parent);

// The named child element; throws CompileError "<fileName>: the element <name> is missing".
pugi::xml_node requiredChild(const pugi::xml_node& parent, const char* name, const QString& fileName);

}  // namespace lumicor
