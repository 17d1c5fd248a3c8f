/*
 * Builds the bytes of an EDE export file, a semicolon-separated text with one BACnet object per
 * line, in a classic seven-column layout or a sixteen-column standard layout. edeFileBytes picks
 * classicLines or standardLines, joins the lines with CR LF and encodes them with encodeAnsi.
 * Every variable value goes through field, which quotes it only when it has to. The standard
 * layout pads each line to sixteen columns and puts a device object, built from the device
 * settings, before the listed objects.
 */
#include "core/fieldtables/BacnetEdeLayout.h"

#include "core/texts/AnsiCodePage.h"

#include <QStringList>

namespace lumicor {
namespace {

// standardLine pads each line to this many fields, matching the sixteen names in the standard
// header; the two hash header lines are written out literally instead.
constexpr int standardColumns = 16;

// RFC 4180 quoting, only where a field would otherwise split its line or lose its quotes to a
// reader; files without such fields stay byte for byte as they always were.
QString field(const QString& text)
{
    // A text without any of these four characters is returned unchanged, so plain names such as
    // AI_1 are written exactly as they are.
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
        && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    // Quotes are doubled before the text is wrapped, so say "hi" is written as "say ""hi""" and a
    // reader gets the inner quotes back.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString projectField(const EdeFileContent& content)
{
    // Joins the model and the project name with hyphens behind a fixed prefix; model X2 and
    // project Hall end in "-X2-Hall". Both layouts use this for PROJECT_NAME.
    return QStringLiteral("Ombrix-") + content.model + QLatin1Char('-') + content.projectName;
}

QStringList classicLines(const EdeFileContent& content)
{
    // The project value keeps a leading space, and that space falls inside the quotes when field
    // has to quote the value.
    QStringList lines = {
        QStringLiteral("PROJECT_NAME;") + field(QLatin1Char(' ') + projectField(content)) + QStringLiteral(";;;;;;"),
        QStringLiteral("VERSION_OF_REFERENCEFILE;1.0;;;;;;"),
        QStringLiteral("TIMESTAMP_OF_LAST_CHANGE;") + field(content.timestamp) + QStringLiteral(";;;;;;"),
        QStringLiteral("AUTHOR_OF_LAST_CHANGE;Ombrix;;;;;;"),
        QStringLiteral("VERSION_OF_LAYOUT;2;;;;;;"),
        QStringLiteral("# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;"),
        QStringLiteral("# keyname;device obj.-instance;object-name;object-type;object-instance;description;unit-code;"),
    };
    for (const TBACnet_EDE_Obj& object : content.objects) {
        QString line;
        // Each of the seven fields is followed by a semicolon, so every object line ends in ';'
        // like the hash lines. Settable is not written in this layout.
        for (const QString* text : {&object.Keyname, &object.DevObjInstance, &object.ObjectName, &object.ObjectType,
                                    &object.ObjectInstance, &object.Description, &object.UnitCode})
            line += field(*text) + QLatin1Char(';');
        lines << line;
    }
    return lines;
}

// A line of the standard file: its fields, then empty ones up to the sixteen columns.
QString standardLine(const QStringList& fields)
{
    QStringList all;
    for (const QString& text : fields)
        all << field(text);
    // Longer lists are never cut. A two-field line gets fourteen empty fields, which makes fifteen
    // semicolons in all.
    while (all.size() < standardColumns)
        all << QString();
    return all.join(QLatin1Char(';'));
}

// keyname, device obj.-instance, object-name, object-type, object-instance, description,
// present-value-default, min-present-value, max-present-value, settable, supports COV,
// hi-limit, low-limit, state-text-reference, unit-code, vendor-specific-address.
QString standardObjectLine(const TBACnet_EDE_Obj& object)
{
    // Settable goes in the tenth column and UnitCode in the fifteenth; all other optional columns
    // stay empty.
    return standardLine({object.Keyname, object.DevObjInstance, object.ObjectName, object.ObjectType,
                         object.ObjectInstance, object.Description, {}, {}, {}, object.Settable, {}, {}, {}, {},
                         object.UnitCode, {}});
}

// The device object (type 8) leads the objects, its instance being the device instance.
TBACnet_EDE_Obj deviceObject(const EdeDeviceSettings& device)
{
    TBACnet_EDE_Obj object;
    // The device instance appears at both ends: instance 1234 and name GW give 1234_GW_1234.
    // Settable and UnitCode stay empty.
    object.Keyname = device.deviceInstance + QLatin1Char('_') + device.deviceName + QLatin1Char('_') + device.deviceInstance;
    object.DevObjInstance = device.deviceInstance;
    object.ObjectName = device.deviceName;
    object.ObjectType = QStringLiteral("8");
    object.ObjectInstance = device.deviceInstance;
    object.Description = device.deviceName;
    return object;
}

QStringList standardLines(const EdeFileContent& content)
{
    QStringList lines = {
        standardLine({QStringLiteral("# Engineering-Data-Exchange - B.I.G.-EU")}),
        standardLine({QStringLiteral("PROJECT_NAME"), projectField(content)}),
        standardLine({QStringLiteral("VERSION_OF_REFERENCEFILE"), QStringLiteral("1")}),
        standardLine({QStringLiteral("TIMESTAMP_OF_LAST_CHANGE"), content.timestamp}),
        standardLine({QStringLiteral("AUTHOR_OF_LAST_CHANGE"), QStringLiteral("Ombrix")}),
        standardLine({QStringLiteral("VERSION_OF_LAYOUT"), QStringLiteral("2.3")}),
        QStringLiteral("# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;optional;optional;"
                       "optional;optional;optional;optional;optional;optional;optional"),
        QStringLiteral("# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
                       "present-value-default;min-present-value;max-present-value;settable;supports COV;hi-limit;"
                       "low-limit;state-text-reference;unit-code;vendor-specific-address"),
        standardObjectLine(deviceObject(content.device)),
    };
    for (const TBACnet_EDE_Obj& object : content.objects)
        lines << standardObjectLine(object);
    return lines;
}

}  // namespace

QByteArray edeFileBytes(const EdeFileContent& content, EdeLayout layout)
{
    // Any layout other than Standard gets the classic lines.
    const QStringList lines = layout == EdeLayout::Standard ? standardLines(content) : classicLines(content);
    // One more CR LF is appended after the join, so the last line is also terminated before
    // encoding.
    return encodeAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

}  // namespace lumicor
