/*
 * Shared attribute helpers for the MQTT XML files: a required read that names the element and
 * attribute when it is missing, a lenient read, a UTF-8 write and the TRUE/FALSE spelling of
 * bools.
 */
#include "core/mqtt/MqttXml.h"

namespace lumicor {

void appendVersionComment(pugi::xml_document& document)
{
    document.append_child(pugi::node_comment).set_value("SW_VERSION = 1.000");
}

bool requiredAttribute(const pugi::xml_node& element, const char* name, const QString& where, QString& text,
                       QString& error)
{
    const pugi::xml_attribute attribute = element.attribute(name);
    // A present but empty attribute passes and gives empty text; only an absent one fails.
    if (!attribute) {
        error = QStringLiteral("%1 has no attribute %2").arg(where, QLatin1String(name));
        return false;
    }
    text = QString::fromUtf8(attribute.value());
    return true;
}

QString attributeText(const pugi::xml_node& element, const char* name)
{
    return QString::fromUtf8(element.attribute(name).value());
}

void setAttribute(pugi::xml_node element, const char* name, const QString& text)
{
    element.append_attribute(name).set_value(text.toStdString().c_str());
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

}  // namespace lumicor
