/*
 * Implements the network command, which has two actions on a project's PROFINET network. show
 * loads the network, reports each device that failed to load on the error stream, and prints every
 * loaded device with DevicePrinter. add loads the same network and stops if any device failed. It
 * then decodes a GSDML file, picks an access point, builds the device from the catalogue and
 * applies the name and address given. Finally it saves the whole device list and prints the new
 * device. runNetwork checks the action, the argument count, the variant and the folder before
 * either action runs.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/GsdmlFile.h"
#include "cli/Options.h"
#include "core/app/ProductVariant.h"
#include "core/profinet/network/NetworkEditing.h"
#include "core/profinet/network/ParameterValues.h"
#include "core/profinet/network/StationNames.h"

#include <algorithm>

namespace lumicor::cli {
namespace {

using namespace lumicor::profinet;

const char* const usage = "network show --variant N PROJECT_DIR | network add --variant N PROJECT_DIR GSDML_FILE "
                          "[--dap ID_OR_NAME] [--name STATION] [--ip A.B.C.D]";

// A text of the file, quoted and with its control characters escaped.
QString quoted(const QString& text)
{
    // printable escapes control characters before the double quotes are added.
    return QLatin1Char('"') + printable(text) + QLatin1Char('"');
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Prints one device as the network holds it: settings, timing, IO totals, then each slot with
// its module, each subslot with its submodule, and the parameters with their values.
class DevicePrinter {
public:
    explicit DevicePrinter(QTextStream& out) : out_(out) {}

    // number is only the label shown; show passes the list index, which starts at 0.
    void print(const TPROFINET_Device& device, int number)
    {
        const gsdml::TDeviceAccessPointItem* accessPoint = device.accessPoint();
        out_ << "Device #" << number << ": name of station " << quoted(device.FNameOfStation) << "\n";
        out_ << "  IP address: " << (device.FIPAddress.isEmpty() ? QStringLiteral("none") : device.FIPAddress) << "\n";
        out_ << "  GSDML file: " << device.GSDML_FileName() << "\n";
        out_ << "  Access point: " << (accessPoint ? accessPoint->FID.toQString() : QStringLiteral("none")) << " "
             << quoted(device.FDeviceName) << "\n";
        // answer starts at 0 and is filled by CheckAnswerTime from the time-out factor for the
        // milliseconds figure below.
        double answer = 0;
        device.CheckAnswerTime(device.FAnswerTime, answer);
        // The update time is the send clock times the reduction ratio, converted to milliseconds.
        // The time-out factor prints as FAnswerTime + 3.
        out_ << "  Update time: "
             << millisecondsText(unitsToMilliseconds(double(device.FSendClock) * device.FReductionRadio))
             << " ms (send clock " << device.FSendClock << ", reduction ratio " << device.FReductionRadio
             << "); answer time-out factor " << device.FAnswerTime + 3 << " (" << millisecondsText(answer) << " ms)\n";
        out_ << "  New session on StationProblemIndicator: " << yesNo(device.FNewSessionSPI)
             << "; reset data on failure: " << yesNo(device.FResetDataOnFail) << "\n";
        out_ << "  IO data: input " << device.totalInputBytes() << " bytes, output " << device.totalOutputBytes()
             << " bytes\n";
        for (const TPROFINET_Slot& slot : device.SlotList)
            printSlot(slot);
    }

private:
    void printSlot(const TPROFINET_Slot& slot)
    {
        // A slot without a selected module prints "none"; otherwise the module prints its choice
        // text and its id in brackets.
        const TPROFINET_Module* module = slot.Selected_Module;
        out_ << "  Slot " << slot.FSlotNum << (slot.FFixed ? " (fixed)" : "") << ": module "
             << (module ? quoted(module->choiceText()) + QStringLiteral(" [") + module->FID + QLatin1Char(']')
                        : QStringLiteral("none"))
             << "\n";
        for (const TPROFINET_Subslot& subslot : slot.SubSlotList)
            printSubslot(subslot);
    }

    void printSubslot(const TPROFINET_Subslot& subslot)
    {
        const TPROFINET_Submodule* submodule = subslot.Selected_SubModule;
        out_ << "    Subslot " << subslot.FSubslotNum << " " << quoted(subslot.FSubSlotName) << ": submodule ";
        // A subslot without a submodule prints "none" and skips its flags and parameters.
        if (!submodule) {
            out_ << "none\n";
            return;
        }
        out_ << quoted(submodule->FName) << " [" << submodule->FID << "]; input " << submodule->FDataLenIn
             << " bytes, output " << submodule->FDataLenOut << " bytes";
        // FStatus and FWord_Pos are each printed only when set, as "map only data" and "different
        // word".
        if (subslot.FStatus)
            out_ << "; map only data";
        if (subslot.FWord_Pos)
            out_ << "; different word";
        if (!subslot.FMnemonic.isEmpty())
            out_ << "; mnemonic " << quoted(subslot.FMnemonic);
        out_ << "\n";
        for (const TParametersGroup& group : subslot.ParametersList) {
            out_ << "      Parameters " << quoted(group.FGroupName) << " (record " << group.FInd << ")\n";
            for (const TParam& parameter : group.Parameters_List)
                printParameter(parameter);
        }
    }

    void printParameter(const TParam& parameter)
    {
        out_ << "        " << quoted(parameter.FName) << " = " << quoted(parameter.FValue);
        // The shown value is added only when it is not empty and differs from the raw value.
        if (const QString choice = shownValue(parameter); choice != parameter.FValue && !choice.isEmpty())
            out_ << " " << quoted(choice);
        if (!parameter.FMnemonic.isEmpty())
            out_ << "; mnemonic " << quoted(parameter.FMnemonic);
        out_ << "\n";
    }

    QTextStream& out_;
};

// A variant has a network when its middle steps include the PROFINET master access step.
bool hasNetwork(int variant)
{
    const std::vector<StepButton> steps = middleSteps(variant);
    return std::find(steps.begin(), steps.end(), StepButton::ProfinetMasterAccess) != steps.end();
}

// The network of the project; false, with the problems reported, when a device could not be loaded.
bool loadNetwork(const QString& projectFolder, NetworkLoad& load, Report& report)
{
    // The load keeps the devices that did load even when it reports problems, so show can still
    // print them.
    load = Load_PROFINET_Network_Project(projectFolder);
    const QStringList problems = load.problems(Catalogue());
    for (const QString& problem : problems)
        report.error(printable(problem));
    // Each problem is printed on the error stream; the result is true only when there were none.
    return problems.isEmpty();
}

int show(const QString& projectFolder, QTextStream& out, Report& report)
{
    NetworkLoad load;
    const bool complete = loadNetwork(projectFolder, load, report);
    out << "Devices: " << load.devices.size() << "\n";
    DevicePrinter printer(out);
    for (size_t number = 0; number < load.devices.size(); ++number)
        printer.print(*load.devices[number], int(number));
    // Even when the devices that loaded were printed, the run ends in Failure if any device failed
    // to load.
    return complete ? Success : Failure;
}

// Adds a device as the network window's "Add From Catalog" does, then the name and address
// given, with the window's checks; saves the network file and prints the device.
int add(const QString& projectFolder, const ParsedArguments& parsed, QTextStream& out, Report& report)
{
    const Catalogue catalogue;
    NetworkLoad load;
    // Adding to a partial load is refused because the save below writes back only the devices that
    // loaded.
    if (!loadNetwork(projectFolder, load, report))
        return report.failure(QStringLiteral("not added: saving would leave out the devices above"));
    // The existing devices are checked before the GSDML file is read.
    if (const QString refusal = addDeviceRefusal(load.devices, catalogue); !refusal.isEmpty())
        return report.failure(refusal);
    const QString& descriptionPath = parsed.positional[1];
    gsdml::TGSDML model;
    if (const QString error = decodeGsdmlFile(descriptionPath, model); !error.isEmpty())
        return report.failure(error);
    const SharedCatalogFile file = catalogFileOf(model);
    const QString dap = parsed.options.value(QStringLiteral("--dap"));
    // findAccessPoint receives the --dap text, which is empty when the option is absent; no match
    // ends the add.
    const CatalogAccessPoint* accessPoint = findAccessPoint(*file, dap);
    if (!accessPoint)
        return report.failure(descriptionPath + QStringLiteral(" has no access point named ") + quoted(dap));
    // The name and address are checked before anything is written.
    TPROFINET_Device probe;
    // A scratch device takes the name and address through the same setters the window uses. An
    // option not given contributes an empty string and is skipped. The first refusal stops the add
    // before any device is built or saved.
    for (const QString& refusal :
         {parsed.options.contains(QStringLiteral("--name"))
              ? setNameOfStation(probe, parsed.options.value(QStringLiteral("--name")), catalogue)
              : QString(),
          parsed.options.contains(QStringLiteral("--ip"))
              ? setIpAddress(probe, parsed.options.value(QStringLiteral("--ip")), catalogue)
              : QString()}) {
        if (!refusal.isEmpty())
            return report.failure(printable(refusal));
    }
    AddedDevice added = addDeviceFromCatalogue(projectFolder, load.devices, descriptionPath, *accessPoint);
    // A failed build reports the reason from addDeviceFromCatalogue, and nothing is saved.
    if (!added.device)
        return report.failure(added.reason);
    // Only the options given overwrite the values the catalogue set on the new device.
    if (parsed.options.contains(QStringLiteral("--name")))
        added.device->FNameOfStation = probe.FNameOfStation;
    if (parsed.options.contains(QStringLiteral("--ip")))
        added.device->FIPAddress = probe.FIPAddress;
    load.devices.push_back(std::move(added.device));
    // The new device's index serves both for the warnings against the other devices and as the
    // printed label.
    const int number = int(load.devices.size()) - 1;
    // Name and address warnings go to the error stream and do not stop the save.
    for (const QString& warning : nameOfStationWarnings(load.devices, number, catalogue)
                                      + ipAddressWarnings(load.devices, number, catalogue))
        report.error(QStringLiteral("warning: ") + printable(warning));
    // The whole list, old devices plus the new one, is written back; a save failure names the
    // network file.
    if (const SaveResult saved = Save_PROFINET_Netword_Project(load.devices, projectFolder); !saved.ok)
        return report.failure(networkFilePath(projectFolder) + QStringLiteral(": ") + saved.error);
    DevicePrinter(out).print(*load.devices.back(), number);
    return Success;
}

}  // namespace

int runNetwork(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("network"), out, err);
    // value(0) gives an empty action when there are no arguments, and that then fails as a usage
    // error.
    const QString action = arguments.value(0);
    const bool adding = action == QLatin1String("add");
    const ParsedArguments parsed =
        parseArguments(arguments.mid(1), {QStringLiteral("--variant"), QStringLiteral("--dap"), QStringLiteral("--name"),
                                          QStringLiteral("--ip")});
    const bool addOptions = parsed.options.contains(QStringLiteral("--dap"))
                            || parsed.options.contains(QStringLiteral("--name"))
                            || parsed.options.contains(QStringLiteral("--ip"));
    // show takes one positional and none of the add options; add takes the folder and the GSDML
    // file.
    if ((action != QLatin1String("show") && !adding) || !parsed.error.isEmpty()
        || parsed.positional.size() != (adding ? 2 : 1) || (!adding && addOptions))
        return report.usageError(usageProblem(parsed, usage));
    if (!hasNetwork(parsed.variant))
        return report.failure(QStringLiteral("variant %1 has no PROFINET network").arg(parsed.variant));
    const QString projectFolder = parsed.positional[0];
    if (const QString problem = folderProblem(projectFolder); !problem.isEmpty())
        return report.failure(projectFolder + QStringLiteral(": ") + problem);
    return adding ? add(projectFolder, parsed, out, report) : show(projectFolder, out, report);
}

}  // namespace lumicor::cli
