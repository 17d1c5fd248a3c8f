/*
 * Two pugixml helpers for the compilation: element children filtered by node type, and a child
 * lookup that turns absence into a CompileError naming the file.
 */
#include "core/compile/XmlChildren.h"

#include "core/compile/CompileError.h"

namespace lumicor {

std::vector<pugi::xml_node> elementChildren(const pugi::xml_node& parent)
{
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node& child : parent.children()) {
        // Text, comment and processing-instruction nodes are skipped.
        if (child.type() == pugi::node_element)
            children.push_back(child);
    }
    return children;
}

pugi::xml_node requiredChild(const pugi::xml_node& parent, const char* name, const QString& fileName)
{
    // With several children of that name, the first in document order is taken.
    const pugi::xml_node child = parent.child(name);
    if (!child)
        throw CompileError(QStringLiteral("%1: the element %2 is missing").arg(fileName, QLatin1String(name)));
    return child;
}

}  // namespace lumicor
