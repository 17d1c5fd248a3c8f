/*
 * Checks the content of a written EDE file for names a reader would get wrong, and turns the
 * results into message lines. edeFindings makes one pass over the objects, collecting names per
 * kind of problem, and adds a finding only for kinds with at least one name. edeFindingLines
 * formats each finding from its catalogue text, quoting at most namesShown names.
 * edeFindingsMessage puts a heading line above those lines.
 */
#include "core/fieldtables/BacnetEdeFindings.h"

#include "core/tables/RowFault.h"
#include "core/texts/AnsiCodePage.h"

#include <QHash>
#include <QSet>

namespace lumicor {
namespace {

constexpr qsizetype namesShown = 10;

bool codePageHolds(const QString& text)
{
    // A text the code page holds survives encoding and decoding unchanged; any character it cannot
    // hold makes the round trip differ.
    return decodeAnsi(encodeAnsi(text)) == text;
}

// The whole mnemonic of an object: its keyname without the device instance before it and the
// object instance after it.
QString mnemonicOf(const TBACnet_EDE_Obj& object)
{
    const qsizetype start = object.DevObjInstance.size() + 1;
    // Instance 7, mnemonic Temp_A and object 3 give the keyname 7_Temp_A_3: start 2, length 10 - 2
    // - 1 - 1 = 6, giving Temp_A. Underscores inside the mnemonic do not matter.
    return object.Keyname.mid(start, object.Keyname.size() - start - object.ObjectInstance.size() - 1);
}

void addFinding(std::vector<EdeFinding>& findings, int entry, const QStringList& names, int cutLength = 0)
{
    if (!names.isEmpty())
        findings.push_back({entry, names, cutLength});
}

}  // namespace

std::vector<EdeFinding> edeFindings(const EdeFileContent& content, EdeLayout layout)
{
    QStringList notHeld;
    if (!codePageHolds(content.projectName))
        notHeld << QStringLiteral("PROJECT_NAME");
    // The device name is checked only for the Standard layout.
    if (layout == EdeLayout::Standard && !codePageHolds(content.device.deviceName))
        notHeld << content.device.deviceName;
    QStringList unnamed;
    QStringList repeatedKeys;
    QHash<QString, int> keyCount;
    QHash<QString, QString> mnemonicOfName;
    QStringList cutEqual;
    const int cut = content.device.longNames ? 32 : 16;
    for (const TBACnet_EDE_Obj& object : content.objects) {
        if (!codePageHolds(object.Keyname))
            notHeld << object.Keyname;
        if (object.ObjectName.trimmed().isEmpty())
            unnamed << object.Keyname;
        // Listing on the second sighting puts a keyname given three or more times in the list
        // once.
        if (++keyCount[object.Keyname] == 2)
            repeatedKeys << object.Keyname;
        const QString mnemonic = mnemonicOf(object);
        // Equal names whose full mnemonics differ were made equal by the cut; each such name is
        // listed once. Equal full mnemonics are not reported here.
        const auto named = mnemonicOfName.constFind(object.ObjectName);
        if (named == mnemonicOfName.constEnd())
            mnemonicOfName.insert(object.ObjectName, mnemonic);
        else if (*named != mnemonic && !cutEqual.contains(object.ObjectName))
            cutEqual << object.ObjectName;
    }
    std::vector<EdeFinding> findings;
    addFinding(findings, 2883, notHeld);
    addFinding(findings, 2884, unnamed);
    addFinding(findings, 2885, repeatedKeys);
    addFinding(findings, 2886, cutEqual, cut);
    return findings;
}

QStringList edeFindingLines(const std::vector<EdeFinding>& findings, const Catalogue& catalogue)
{
    QStringList lines;
    for (const EdeFinding& finding : findings) {
        QStringList quoted;
        for (const QString& name : finding.names.mid(0, namesShown))
            quoted << QLatin1Char('"') + name + QLatin1Char('"');
        QString names = quoted.join(QStringLiteral(", "));
        if (finding.names.size() > namesShown)
            names += formatFields(catalogue.text(2887), {QString::number(finding.names.size() - namesShown)});
        QStringList values;
        // When set, the cut length is the text's first field and the names follow it.
        if (finding.cutLength > 0)
            values << QString::number(finding.cutLength);
        lines << formatFields(catalogue.text(finding.entry), values << names);
    }
    return lines;
}

QString edeFindingsMessage(const std::vector<EdeFinding>& findings, const Catalogue& catalogue)
{
    return (QStringList{catalogue.text(2882)} + edeFindingLines(findings, catalogue)).join(QLatin1Char('\n'));
}

}  // namespace lumicor
