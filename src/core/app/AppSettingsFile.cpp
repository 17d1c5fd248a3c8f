/*
 * Reads and writes the program's settings XML under a Conf_Settings root: three text values, each
 * in its own group element, and five 0/1 flags under lastinternet. Reading starts from the
 * AppSettings defaults and overwrites only the values it finds, so a missing or unloadable file
 * gives all defaults. Writing builds the whole document anew and saves it, so the element names
 * here must match those that readAppSettings looks for.
 */
#include "core/app/AppSettingsFile.h"

#include "core/common/Xml.h"

namespace lumicor {
namespace {

void readText(const pugi::xml_node& root, const char* group, const char* name, QString& value)
{
    const ChildText found = childText(root.child(group), name);
    // Only a found child replaces the value, otherwise the caller's default stays.
    if (found.found)
        value = found.text;
}

void readFlag(const pugi::xml_node& root, const char* name, bool& value)
{
    const ChildText found = childText(root.child("lastinternet"), name);
    // Any text other than exactly "1" reads as false, for example "true" or "yes".
    if (found.found)
        value = found.text == QLatin1String("1");
}

QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

AppSettings readAppSettings(const QString& path)
{
    AppSettings settings;
    pugi::xml_document document;
    // A file that cannot be loaded gives the defaults without reporting an error.
    if (!loadXmlFile(path, document).ok)
        return settings;
    const pugi::xml_node root = rootElement(document);
    readText(root, "lastproj", "projectname", settings.projectName);
    readText(root, "lastipadd", "ipaddress", settings.lastDeviceAddress);
    readText(root, "lastlang", "language", settings.languageName);
    readFlag(root, "enable_internet", settings.enableInternet);
    readFlag(root, "enable_update", settings.enableUpdate);
    readFlag(root, "enable_jump_field_tables", settings.enableJumpFieldTables);
    readFlag(root, "Double_Click_Auto_Size", settings.doubleClickAutoSize);
    readFlag(root, "ede_standard_layout", settings.edeStandardLayout);
    return settings;
}

bool writeAppSettings(const QString& path, const AppSettings& settings, QString* error)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Conf_Settings");
    appendTextElement(root.append_child("lastproj"), "projectname", settings.projectName);
    appendTextElement(root.append_child("lastipadd"), "ipaddress", settings.lastDeviceAddress);
    appendTextElement(root.append_child("lastlang"), "language", settings.languageName);
    // All five flags share the one lastinternet group, which is the same group readFlag reads them
    // from.
    pugi::xml_node internet = root.append_child("lastinternet");
    appendTextElement(internet, "enable_internet", flagText(settings.enableInternet));
    appendTextElement(internet, "enable_update", flagText(settings.enableUpdate));
    appendTextElement(internet, "enable_jump_field_tables", flagText(settings.enableJumpFieldTables));
    appendTextElement(internet, "Double_Click_Auto_Size", flagText(settings.doubleClickAutoSize));
    appendTextElement(internet, "ede_standard_layout", flagText(settings.edeStandardLayout));
    return saveXmlFile(document, path, error);
}

}  // namespace lumicor
