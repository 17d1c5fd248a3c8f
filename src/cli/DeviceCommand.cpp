/*
 * Implements the device command. It decodes a GSDML file, finds an access point in the catalogue
 * entry built from it (by the --dap name, which may be empty) and builds a PROFINET device from
 * that point. It then prints the device's timing and its slot tree. DeviceTree walks the device
 * depth first, one line per slot, subslot, parameter group and parameter, with indentation growing
 * by two spaces per level. The small formatters print "none" for empty lists, so each line keeps
 * the same shape.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/GsdmlFile.h"
#include "cli/Options.h"
#include "core/profinet/catalogue/CatalogFile.h"
#include "core/profinet/network/ProfinetDevice.h"

#include <QFileInfo>

namespace lumicor::cli {
namespace {

using namespace lumicor::gsdml;
using namespace lumicor::profinet;

// The text is wrapped as is; quote marks inside it are not escaped.
QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// For example, {"A", "B"} gives "A", "B" each in quotes, separated by a comma and a space; an
// empty list gives none.
QString quotedList(const QStringList& texts)
{
    if (texts.isEmpty())
        return QStringLiteral("none");
    QStringList quotedTexts;
    for (const QString& text : texts)
        quotedTexts << quoted(text);
    return quotedTexts.join(QStringLiteral(", "));
}

// Space-separated: {1, 2, 4} gives "1 2 4"; an empty list gives none.
QString numberList(const QList<qint32>& numbers)
{
    QStringList texts;
    for (const qint32 number : numbers)
        texts << QString::number(number);
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QLatin1Char(' '));
}

// Prints a device's configuration tree: timing, then slots, subslots and parameters.
class DeviceTree {
public:
    // Holds only references, so the device and the stream must outlive the tree; runDevice uses it
    // within one statement.
    DeviceTree(const TPROFINET_Device& device, QTextStream& out) : device_(device), out_(out) {}

    void print()
    {
        out_ << "Name of station: " << device_.FNameOfStation << "\n";
        // The raw interval value comes first, then the same value converted to milliseconds in
        // brackets.
        out_ << "Minimum device interval: " << device_.FMinDevInterval << " ("
             << millisecondsText(unitsToMilliseconds(device_.FMinDevInterval)) << " ms)\n";
        out_ << "Send clocks: " << numberList(device_.Values_SendClock) << "\n";
        out_ << "Reduction ratios: " << numberList(device_.Values_ReductionRadio) << "\n";
        out_ << "Update times [ms]: "
             << (device_.UpdateTimeVal.isEmpty() ? QStringLiteral("none") : device_.UpdateTimeVal.join(QLatin1Char(' ')))
             << "\n";
        for (const TPROFINET_Slot& slot : device_.SlotList)
            printSlot(slot);
    }

private:
    void printSlot(const TPROFINET_Slot& slot)
    {
        // Selected_Module can be null when no module is chosen; the slot then prints "none".
        out_ << "Slot " << slot.FSlotNum << (slot.FFixed ? " (fixed)" : "") << ": module "
             << (slot.Selected_Module ? quoted(slot.Selected_Module->choiceText()) : QStringLiteral("none"))
             << "; choices: " << quotedList(slot.ModNameList) << "\n";
        for (const TPROFINET_Subslot& subslot : slot.SubSlotList)
            printSubslot(subslot);
    }

    void printSubslot(const TPROFINET_Subslot& subslot)
    {
        const TPROFINET_Submodule* submodule = subslot.Selected_SubModule;
        out_ << "  Subslot " << subslot.FSubslotNum << " " << quoted(subslot.FSubSlotName)
             << (subslot.FFixed ? " (fixed)" : "") << ": submodule "
             << (submodule ? quoted(submodule->FName) : QStringLiteral("none")) << "; choices: "
             << quotedList(subslot.SubModNameList);
        // The data lengths are printed only when a submodule is selected, since they come from it.
        if (submodule)
            out_ << "; input " << submodule->FDataLenIn << " bytes, output " << submodule->FDataLenOut << " bytes";
        out_ << "\n";
        for (const TParametersGroup& group : subslot.ParametersList)
            printGroup(group);
    }

    void printGroup(const TParametersGroup& group)
    {
        // Groups are indented four spaces and their parameters six, below the subslot's two.
        out_ << "    Parameter group " << quoted(group.FGroupName) << ": index " << group.FInd << ", length "
             << group.FLength << " bytes, constant " << (group.FDataConst.isEmpty() ? QStringLiteral("none") : group.FDataConst)
             << "\n";
        for (const TParam& parameter : group.Parameters_List) {
            out_ << "      Parameter " << quoted(parameter.FName) << ": byte offset " << parameter.FByteOffset
                 << ", bit offset " << parameter.FBitOffset << ", bit length " << parameter.FBitLength << ", length "
                 << parameter.FLength << ", type " << parameter.FDataType << ", default "
                 << quoted(parameter.FDefaultValue) << ", allowed " << quoted(parameter.FAllowedValues);
            // Discrete values print as VALUE followed by the quoted text, for example 0 "Off", 1
            // "On".
            if (!parameter.DiscreteList.empty()) {
                QStringList choices;
                for (const TDiscreteItem& item : parameter.DiscreteList)
                    choices << QString::number(item.FValue) + QLatin1Char(' ') + quoted(item.FText);
                out_ << ", values " << choices.join(QStringLiteral(", "));
            }
            out_ << "\n";
        }
    }

    const TPROFINET_Device& device_;
    QTextStream& out_;
};

}  // namespace

int runDevice(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("device"), out, err);
    // Only --dap takes a value; this command accepts no flags.
    const ParsedArguments parsed = parseArguments(arguments, {QStringLiteral("--dap")});
    if (!parsed.error.isEmpty() || parsed.positional.size() != 1)
        return report.usageError(usageProblem(parsed, "device GSDML_FILE [--dap NAME]"));
    const QString& path = parsed.positional.first();
    const QFileInfo file(path);
    // The model is held by a shared pointer because the device receives it through setGSDML.
    auto model = std::make_shared<TGSDML>();
    if (const QString error = decodeGsdmlFile(path, *model); !error.isEmpty())
        return report.failure(error);
    // value() returns an empty string when --dap is absent, and that empty name is passed to
    // findAccessPoint.
    const QString dapName = parsed.options.value(QStringLiteral("--dap"));
    const SharedCatalogFile catalogFile = catalogFileOf(*model);
    const CatalogAccessPoint* dap = findAccessPoint(*catalogFile, dapName);
    if (!dap)
        return report.failure(path + QStringLiteral(" has no access point named ") + quoted(dapName));
    TPROFINET_Device device;
    // The identity fields and the model are set first, and ReadInfoFromGSDML runs only after all
    // of them.
    device.FDeviceNameID = dap->nameId;
    device.FDeviceName = dap->name;
    device.FDeviceCategoryRef = dap->category;
    device.FDeviceAccessPointID = dap->id;
    device.setGSDML(model);
    device.ReadInfoFromGSDML();
    out << "File: " << file.fileName() << "\n";
    // Only the file's name is printed, not its folder.
    out << "Access point: " << dap->id << " " << quoted(device.FDeviceName) << "\n";
    DeviceTree(device, out).print();
    return Success;
}

}  // namespace lumicor::cli
