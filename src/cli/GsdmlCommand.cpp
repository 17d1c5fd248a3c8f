/*
 * Implements the gsdml command, which decodes one GSDML device description and prints a text
 * summary of it. runGsdml accepts exactly one argument that does not start with a dash and decodes
 * it through decodeGsdmlFile. On success it prints the file name and hands the decoded model to
 * GsdmlSummary. The summary walks the profile body from the device identity through the access
 * points and the module list. For each submodule it prints the IO lengths and the leading constant
 * bytes of each parameter record.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/GsdmlFile.h"
#include "cli/Options.h"
#include "core/profinet/gsdml/Gsdml.h"

#include <QFileInfo>

namespace lumicor::cli {
namespace {

using namespace lumicor::gsdml;

// Lets TText values go straight into a QTextStream in their QString form.
QTextStream& operator<<(QTextStream& out, const TText& text)
{
    return out << text.toQString();
}

// A record may declare megabytes of constant data; a summary shows its beginning.
constexpr qint32 shownRecordBytes = 64;

// Gives uppercase hex with a 0x prefix, left-padded with zeros to digits; for example, hex(0x2a,
// 4) gives 0x002A. rightJustified does not truncate, so a value wider than digits prints in full.
QString hex(quint32 value, int digits)
{
    return QLatin1String("0x") + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// Prints one model's summary: identity, access points, modules with their submodules and records.
class GsdmlSummary {
public:
    // Holds references only, so the model and the stream must outlive the summary.
    GsdmlSummary(const TGSDML& model, QTextStream& out) : model_(model), out_(out) {}

    void print()
    {
        const TProfileBody& body = model_.ProfileBody();
        const TDeviceIdentity& identity = body.DeviceIdentity;
        out_ << "Vendor: " << identity.FVendorName << " (VendorID " << hex(identity.FVendorID, 4) << ")\n";
        out_ << "Device: DeviceID " << hex(identity.FDeviceID, 4) << ", " << quoted(identity.FInfoText) << "\n";
        out_ << "Family: " << body.DeviceFunction.Family.FMainFamily << " / "
             << body.DeviceFunction.Family.FProductFamily << "\n";
        // The access point list is dereferenced directly. The module list is optional: without
        // one, the count prints as 0 and no modules follow.
        printAccessPoints(*body.ApplicationProcess.DeviceAccessPointList);
        const TModuleList* modules = body.ApplicationProcess.ModuleList.get();
        out_ << "Modules: " << (modules ? modules->ModuleItemList.size() : 0) << "\n";
        if (modules) {
            for (const TModuleItem& module : modules->ModuleItemList)
                printModule(module);
        }
    }

private:
    // Looks the text id up in the model's external text list and wraps the result in double
    // quotes.
    QString quoted(const TText& textId) const
    {
        return QLatin1Char('"') + model_.GetString_ExternalTextList(textId) + QLatin1Char('"');
    }

    void printAccessPoints(const TDeviceAccessPointList& list)
    {
        out_ << "Access points: " << list.DevAccPointItemList.size() << "\n";
        for (const TDeviceAccessPointItem& dap : list.DevAccPointItemList) {
            out_ << "  " << dap.FID << " " << quoted(dap.ModuleInfo.FName) << " module ident "
                 << hex(dap.FModuleIdentNumber, 8) << "\n";
            const TIOConfigData& io = dap.IOConfigData;
            out_ << "    IO config: max input " << io.FMaxInputLength << ", max output " << io.FMaxOutputLength
                 << ", max data " << io.FMaxDataLength << "\n";
            // An access point's own submodules print through the same path as a module's.
            printSubmodules(dap.VirtualSubmoduleList.get(), dap.UseableSubmodules.get());
        }
    }

    void printModule(const TModuleItem& module)
    {
        out_ << "  " << module.FID << " " << quoted(module.ModuleInfo.FName) << " ident "
             << hex(module.FModuleIdentNumber, 8) << "\n";
        printSubmodules(module.VirtualSubmoduleList.get(), module.UseableSubmodules.get());
    }

    // Virtual submodules print first, in list order; then each useable reference is resolved
    // against the profile body's shared submodule list.
    void printSubmodules(const TVirtualSubmoduleList* virtuals, const TUseableSubmodules* useable)
    {
        if (virtuals) {
            for (const TVirtualSubmoduleItem& submodule : virtuals->VirtualSubmoduleItelList)
                printSubmodule(submodule);
        }
        const TSubmoduleList* catalogue = model_.ProfileBody().ApplicationProcess.SubmoduleList.get();
        if (!useable)
            return;
        // If the target is missing, or the model has no submodule list, the reference gets a "not
        // in the submodule list" line. An entry holding a TSubmoduleItem prints in full; any other
        // entry kind prints as a port submodule by its id.
        for (const TSubmoduleItemRef& reference : useable->SubmoduleItemRefList) {
            const TSubmoduleListEntry* entry =
                catalogue ? catalogue->Get_SubmoduleItem(reference.FSubmoduleItemTarget.toQString()) : nullptr;
            if (!entry)
                out_ << "    submodule " << reference.FSubmoduleItemTarget << " (not in the submodule list)\n";
            else if (const auto* submodule = std::get_if<TSubmoduleItem>(entry))
                printSubmodule(*submodule);
            else
                out_ << "    port submodule " << entryId(*entry) << "\n";
        }
    }

    void printSubmodule(const TSubmoduleItemBase& submodule)
    {
        out_ << "    submodule " << submodule.FID;
        // ModuleInfo is optional on a submodule; without it, the name is left out of the line.
        if (submodule.ModuleInfo)
            out_ << " " << quoted(submodule.ModuleInfo->FName);
        out_ << " ident " << hex(submodule.FSubmoduleIdentNumber, 8) << ": input " << submodule.IOData.Get_Input()
             << " bytes, output " << submodule.IOData.Get_Output() << " bytes\n";
        // A submodule without a record list ends after its IO line.
        if (!submodule.RecordDataList)
            return;
        for (const TParameterRecordDataItem& record : submodule.RecordDataList->ParameterRecordDataItemList) {
            out_ << "      record " << record.FIndex_ << " " << quoted(record.FName) << ", " << record.FLen << " bytes";
            // For example, a record of 200 bytes prints ", 200 bytes, the first 64" before its
            // data, while a record of 40 bytes shows no such note.
            if (record.FLen > shownRecordBytes)
                out_ << ", the first " << shownRecordBytes;
            out_ << ": " << record.GetConstData(shownRecordBytes) << "\n";
        }
    }

    const TGSDML& model_;
    QTextStream& out_;
};

}  // namespace

int runGsdml(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("gsdml"), out, err);
    // A leading dash is refused so that an option is never taken as the file name.
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-')))
        return report.usageError(QStringLiteral("usage: gsdml FILE"));
    const QString& path = arguments.first();
    TGSDML model;
    // On a decode error, nothing at all is written to out.
    if (const QString error = decodeGsdmlFile(path, model); !error.isEmpty())
        return report.failure(error);
    out << "File: " << QFileInfo(path).fileName() << "\n";
    out << "Decode: OK\n";
    GsdmlSummary(model, out).print();
    return Success;
}

}  // namespace lumicor::cli
