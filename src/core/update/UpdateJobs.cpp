/*
 * Builds and saves the two XML job files of the Ethernet updater. The parameter job sits in the
 * project's bin folder and lists the boot loader operations, with the firmware and bank files
 * embedded as base64. The Sitara job sits in the program folder; it names the device and points at
 * the parameter job and the project's JSON configuration files. writeUpdateJobs is the entry
 * point: it makes the folders absolute, reads the product code position, builds both documents and
 * saves them together or not at all. missingFirmwareImage lets a caller check the firmware image
 * beforehand.
 */
#include "core/update/UpdateJobs.h"

#include "core/app/ProjectFiles.h"
#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/common/Helpers.h"
#include "core/common/OutputFolder.h"
#include "core/common/Xml.h"
#include "core/settings/ProjectProductCode.h"
#include "core/update/UpdateCodes.h"

#include <QDir>
#include <QFileInfo>
#include <sstream>
#include <vector>

namespace lumicor {
namespace {

// Written as the Version of both jobs.
const QString jobVersion = QStringLiteral("1000");

// A path as the updater, a program of this system's platform, expects it.
QString nativePath(const QString& folder, const QString& relative)
{
    return QDir::toNativeSeparators(folder + QStringLiteral("/") + relative);
}

// An XML document with a declaration naming its UTF-8 encoding, so the updater never has to
// guess the encoding of paths with non-ASCII characters.
pugi::xml_node startJobDocument(pugi::xml_document& document, const char* rootName)
{
    // The declaration is appended before the root so that it is the document's first node.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    return document.append_child(rootName);
}

QByteArray serializeJob(const pugi::xml_document& document)
{
    std::ostringstream out;
    // Uses two-space indentation and writes UTF-8, matching the declaration.
    document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

// One boot loader step: fileData is the base64 text of the file to send, and the address, bank and
// CSS texts are written as they stand.
struct BootOperation {
    QString fileData;
    const char* startAddress;
    const char* bankType;
    const char* writeCss;
    bool goToAppAfter;
};

// Elements are appended in a fixed order. Every operation carries the same protection code and
// read-back flag, and its IP address element stays empty because the root carries the device
// address.
void appendOperation(pugi::xml_node operations, const BootOperation& operation, const QString& protection,
                     bool readBack)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    pugi::xml_node node = operations.append_child("Operation");
    appendTextElement(node, "Ope_Protection_Enabled", protection);
    appendTextElement(node, "Ope_GoToBoot_Before", QStringLiteral("0"));
    appendTextElement(node, "Ope_GoToApp_Before", QStringLiteral("0"));
    appendTextElement(node, "Ope_IP_Address", QString());
    appendTextElement(node, "Ope_Port", QStringLiteral("2008"));
    appendTextElement(node, "Ope_Port_Sec", QStringLiteral("2007"));
    appendTextElement(node, "Ope_Erase_Memory", QStringLiteral("0"));
    appendTextElement(node, "Ope_FileData", operation.fileData);
    appendTextElement(node, "Ope_Start_Address", QLatin1String(operation.startAddress));
    appendTextElement(node, "Ope_Memory_Type", QStringLiteral("0"));
    appendTextElement(node, "Ope_Bank_Type", QLatin1String(operation.bankType));
    appendTextElement(node, "Ope_Read_Back", flag(readBack));
    appendTextElement(node, "Ope_Write_CSS", QLatin1String(operation.writeCss));
    appendTextElement(node, "Ope_Address_CSS", QStringLiteral("0x07A00"));
    appendTextElement(node, "Ope_Command_CSS", QStringLiteral("0x02"));
    appendTextElement(node, "Ope_Write_Internal_Data", QStringLiteral("0"));
    appendTextElement(node, "Ope_WID_Address", QStringLiteral("0x07810"));
    appendTextElement(node, "Ope_WID_Command", QStringLiteral("0x02"));
    appendTextElement(node, "Ope_WID_Data", QStringLiteral("0x00, 0x00, 0x00, 0x01"));
    appendTextElement(node, "Ope_GoToApp_After", flag(operation.goToAppAfter));
}

// These are the two options whose first step writes the firmware.
bool sendsFirmware(const UpdateJobInput& input)
{
    return input.optionIndex == FirmwareAndConfiguration || input.optionIndex == FirmwareOnly;
}

QString firmwareImagePath(const UpdateJobInput& input)
{
    return input.masterFolder + QStringLiteral("/") + updateJobTexts(input.productVariant).firmwareFileName;
}

// The boot operations of the chosen option; the device returns to its application after the
// last one only. The firmware is read only from the MASTER folder and the banks only from the
// project; refused names the first file that was refused.
std::vector<BootOperation> bootOperations(const UpdateJobInput& input, QString& refused)
{
    // Only the first failure is kept in refused, but every file is still read and the operations
    // are still built; buildParameterJob discards the list when refused is set. maxBytes caps each
    // read.
    const auto fileData = [&refused](const QString& path, const QString& folder, qint64 maxBytes) {
        const FileBase64 encoded = fileToBase64(path, folder, maxBytes);
        if (!encoded.error.isEmpty() && refused.isEmpty())
            refused = QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(path), encoded.error);
        return encoded.text;
    };
    const bool firmware = sendsFirmware(input);
    const bool banks = input.optionIndex == FirmwareAndConfiguration || input.optionIndex == ConfigurationOnly;
    // Only variants 9 and 103 have a second bank, and only when banks are sent.
    const bool secondBank = banks && (input.productVariant == 9 || input.productVariant == 103);
    const QString firmwarePath = firmwareImagePath(input);
    const QString bin = input.projectFolder + QStringLiteral("/bin/");
    std::vector<BootOperation> operations;
    // FirmwareAndConfiguration on variant 9 gives firmware, bank1 and bank2, with goToAppAfter
    // false, false, true; ConfigurationOnly on another variant gives bank1 alone, with true.
    if (firmware)
        operations.push_back({fileData(firmwarePath, input.masterFolder, readLimit::firmware), "0x8000", "1", "1",
                              input.optionIndex == FirmwareOnly});
    if (banks) {
        operations.push_back({fileData(bin + QStringLiteral("bank1.bin"), input.projectFolder, readLimit::bank),
                              "0x07000", "2", "0", !secondBank});
    }
    if (secondBank) {
        operations.push_back({fileData(bin + QStringLiteral("bank2.bin"), input.projectFolder, readLimit::bank),
                              "0x80000", "2", "0", true});
    }
    return operations;
}

void appendSitaraOperation(pugi::xml_node parent, const char* endPoint, const QString& fileName,
                           const char* endPointStatus, const char* description)
{
    pugi::xml_node node = parent.append_child("Operation");
    appendTextElement(node, "EndPoint", QLatin1String(endPoint));
    appendTextElement(node, "FileName", fileName);
    appendTextElement(node, "EndPointStatus", QLatin1String(endPointStatus));
    appendTextElement(node, "Description", QLatin1String(description));
}

}  // namespace

// When a file is refused, returns an empty array and, if refused is not null, writes the reason
// there; no document is built.
QByteArray buildParameterJob(const UpdateJobInput& input, QString* refused)
{
    QString refusal;
    const std::vector<BootOperation> bootSteps = bootOperations(input, refusal);
    if (!refusal.isEmpty()) {
        if (refused)
            *refused = refusal;
        return {};
    }
    // Computed once: the same code goes into Protections and into each operation.
    const QString protection = protectionCode(input.productVariant, input.bacnetType);
    pugi::xml_document document;
    pugi::xml_node root = startJobDocument(document, "Ethernet_Update");
    appendTextElement(root, "Version", jobVersion);
    appendTextElement(root, "Title", updateJobTexts(input.productVariant).parameterTitle);
    appendTextElement(root, "IP_Address_Dev", input.ipAddress);
    appendTextElement(root, "Application_Port", QStringLiteral("10000"));
    appendTextElement(root, "Boot_Port", QStringLiteral("2008"));
    appendTextElement(root, "Boot_Port_Sec", QStringLiteral("2007"));
    appendTextElement(root, "Address_Protection", QStringLiteral("0x07800"));
    appendTextElement(root.append_child("Protections"), "Protection", protection);
    pugi::xml_node operations = root.append_child("Operations");
    for (const BootOperation& operation : bootSteps)
        appendOperation(operations, operation, protection, input.readBack);
    return serializeJob(document);
}

// Needs input.productCodePosition to be set, as writeUpdateJobs does, because it picks the modem
// suffix of HardwareName.
QByteArray buildSitaraJob(const UpdateJobInput& input)
{
    const UpdateJobTexts texts = updateJobTexts(input.productVariant);
    const QString& project = input.projectFolder;
    pugi::xml_document document;
    pugi::xml_node root = startJobDocument(document, "Ethernet_Update_Sitara");
    appendTextElement(root, "Version", jobVersion);
    appendTextElement(root, "Title", texts.sitaraTitle);
    appendTextElement(root, "IP_Address_Dev", input.ipAddress);
    appendTextElement(root, "PathFirmwareSitara", input.pathFirmwareSitara);
    appendTextElement(root, "SoftwareName", texts.softwareName);
    appendTextElement(root, "SoftwareVersion", QStringLiteral("1.000"));
    appendTextElement(root, "HardwareName", GetModelType(texts.hardwareName, input.productCodePosition));
    // The Kinetis operation sends the parameter job, so both jobs must be built from the same
    // project folder.
    appendSitaraOperation(root.append_child("OperationsKinetis"), "/api/microcontrollers/0/updateFile",
                          QDir::toNativeSeparators(parameterJobPath(project)),
                          "/api/microcontrollers/0/updateFileProgress", "");
    pugi::xml_node sitara = root.append_child("OperationsSitara");
    // Variants below 100 send the MQTT files, 100 to 199 the HTTP server and webserver files, and
    // 200 and above neither; the network file is always last.
    if (input.productVariant < 100) {
        appendSitaraOperation(sitara, "/api/configuration/mqttBroker", nativePath(project, QStringLiteral("bin/mqttBroker.json")),
                              "", "MQTT Broker");
        appendSitaraOperation(sitara, "/api/configuration/mqttClientConverter",
                              nativePath(project, QStringLiteral("bin/mqttClientConverter.json")), "", "MQTT Client");
    } else if (input.productVariant < 200) {
        appendSitaraOperation(sitara, "/api/configuration/httpServerConverter",
                              nativePath(project, QStringLiteral("bin/httpServerConverter.json")), "", "HTTP Server");
        appendSitaraOperation(sitara, "/api/configuration/webserver", nativePath(project, QStringLiteral("bin/webserver.json")),
                              "", "webserver");
    }
    appendSitaraOperation(sitara, "/api/configuration/network", nativePath(project, QStringLiteral("bin/network.json")), "",
                          "Network");
    return serializeJob(document);
}

QString parameterJobPath(const QString& projectFolder)
{
    return projectFolder + QStringLiteral("/bin/Ethernet_Update.xml");
}

QString sitaraJobPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/Ethernet_Update_Sitara.xml");
}

QString GetPathToTestExe()
{
    // The system's expansion buffer holds 262 characters; a longer value cannot be expanded.
    constexpr int expansionBufferSize = 262;
    // An empty or overlong PROGRAMDATA gives an empty path.
    const QString programData = qEnvironmentVariable("PROGRAMDATA");
    if (programData.isEmpty() || programData.size() >= expansionBufferSize)
        return {};
    QString path = QDir::toNativeSeparators(programData);
    // A separator is added only when missing, so "C:\ProgramData" and "C:\ProgramData\" both lead
    // to "C:\ProgramData\Ombrix\SitaraFW\".
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + QDir::toNativeSeparators(QStringLiteral("Ombrix/SitaraFW/"));
}

// input is a copy, so the absolute folders and the product code position written below do not
// reach the caller.
JobWriteResult writeUpdateJobs(UpdateJobInput input)
{
    // The updater runs in a folder of its own: every path it is given is absolute.
    for (QString* folder : {&input.projectFolder, &input.programFolder, &input.masterFolder})
        *folder = QDir(*folder).absolutePath();
    const QString parameterJob = parameterJobPath(input.projectFolder);
    // The compilation makes the bin folder; here one that is there must be a real folder.
    const QFileInfo bin(QFileInfo(parameterJob).path());
    // A broken link is tested too, since exists() is false for it; prepareOutputFolder returns a
    // reason when the folder cannot be used.
    if (bin.exists() || bin.isSymLink()) {
        const QString unusable = prepareOutputFolder(bin.filePath());
        if (!unusable.isEmpty()) {
            return {false, QStringLiteral("cannot write %1: its folder cannot be used: %2")
                               .arg(QDir::toNativeSeparators(parameterJob), unusable)};
        }
    }
    // Any position the caller set is replaced by the one read from the project's ParGen.xml, which
    // is 0 when that file cannot be read.
    input.productCodePosition = GetProductCode(projectFilesFor(input.projectFolder).parGen, input.productVariant);
    QString refused;
    // Both documents are built before anything is saved, so a refused file leaves the old jobs as
    // they were.
    const std::vector<FileToSave> jobs = {
        {parameterJob, buildParameterJob(input, &refused)},
        {sitaraJobPath(input.programFolder), buildSitaraJob(input)},
    };
    if (!refused.isEmpty())
        return {false, refused};
    // The updater must never find one new job beside an old one.
    const FilesSaveResult saved = saveFilesAtomically(jobs);
    // The message names the file that could not be saved.
    if (!saved.ok)
        return {false, QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(saved.failedPath), saved.error)};
    return {true, {}};
}

QString missingFirmwareImage(const UpdateJobInput& input)
{
    const QString path = firmwareImagePath(input);
    // Empty when the option sends no firmware or the image exists as a file; otherwise the
    // expected path, for the caller to report.
    return sendsFirmware(input) && !QFileInfo(path).isFile() ? path : QString();
}

}  // namespace lumicor
