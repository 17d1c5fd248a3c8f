/*
 * Compiles a project folder into the device files for one product variant. Compile_Device_Files
 * checks the variant, opens the project and checks the bin folder. It then lets compileVariant
 * queue each document and bank image with the project, and saveOutputs writes them only when no
 * step threw. Every CompileError along the way becomes a Failure result that carries its message.
 */
#include "core/compile/DeviceCompiler.h"

#include "core/common/OutputFolder.h"
#include "core/compile/BacnetObjectTable.h"
#include "core/compile/BrokerDocument.h"
#include "core/compile/ClientDocument.h"
#include "core/compile/CompileError.h"
#include "core/compile/CompileProject.h"
#include "core/compile/HttpServerDocuments.h"
#include "core/compile/ModbusRequestTable.h"
#include "core/compile/NetworkDocument.h"
#include "core/compile/ParameterImage.h"
#include "core/compile/ParameterImageLoader.h"

namespace lumicor {
namespace {

const QString bank1File = QStringLiteral("bank1.bin");
const QString bank2File = QStringLiteral("bank2.bin");

void Compile_MQTT_Documents(const CompileProject& project)
{
    // Both document groups start with Save_Network_Json; the MQTT group then adds the broker and
    // client documents.
    Save_Network_Json(project);
    Save_Broker_Json(project);
    Save_Client_Json(project);
}

void Compile_HTTP_Documents(const CompileProject& project)
{
    Save_Network_Json(project);
    Save_HTTP_Server_Json(project);
    Save_Webserver_Json(project);
}

// Variants 7 and 23: the image alone in bank 1.
void compileImageOnly(const CompileProject& project, int productVariant)
{
    Compile_MQTT_Documents(project);
    ParameterImage image;
    Load_Parameter_Image(image, project.parGen, productVariant);
    project.addOutput(bank1File, image.Add_Image_To_Bank());
}

void compileBacnet(const CompileProject& project)
{
    Compile_MQTT_Documents(project);
    ParameterImage image;
    BacnetObjectTable table;
    // The result of Load_Parameter_Image selects the form that Load_BACnet_Tables loads the tables
    // in.
    const bool longForm = Load_Parameter_Image(image, project.parGen, 9);
    // The image must receive the table address and the counters before Add_Image_To_Bank
    // serializes it, so these steps come first.
    image.setU32(ParameterImage::BacnetTableAddress, ParameterImage::Bank2Address);
    table.Load_BACnet_Tables(project, longForm, ParameterImage::Bank2Address);
    table.Store_BACnet_Counters(image);
    const QByteArray bank1 = image.Add_Image_To_Bank();
    const QByteArray bank2 = table.Add_BACnet_Tables_To_Bank();
    project.addOutput(bank1File, bank1);
    project.addOutput(bank2File, bank2);
}

void compileModbusMaster(const CompileProject& project)
{
    Compile_HTTP_Documents(project);
    ParameterImage image;
    ModbusRequestTable table;
    Load_Parameter_Image(image, project.parGen, 103);
    image.setU32(ParameterImage::ModbusTableAddress, ParameterImage::Bank2Address);
    // The Modbus tables are loaded with the image itself, which becomes bank 1 only after this
    // step.
    table.Load_Modbus_Tables(project, image);
    const QByteArray bank1 = image.Add_Image_To_Bank();
    const QByteArray bank2 = table.Add_Modbus_Tables_To_Bank();
    project.addOutput(bank1File, bank1);
    project.addOutput(bank2File, bank2);
}

void compileVariant(const CompileProject& project, int productVariant)
{
    switch (productVariant) {
    case 0:
        Compile_MQTT_Documents(project);
        break;
    case 7:
    case 23:
        compileImageOnly(project, productVariant);
        break;
    case 9:
        compileBacnet(project);
        break;
    case 103:
        compileModbusMaster(project);
        break;
    // Other variants do nothing here; hasCompilePath has already turned them away.
    default:
        break;
    }
}

}  // namespace

bool hasCompilePath(int productVariant)
{
    // Must list exactly the variants handled by compileVariant's cases; an extra variant here
    // would report Success without producing any file.
    return productVariant == 0 || productVariant == 7 || productVariant == 9 || productVariant == 23
           || productVariant == 103;
}

CompileResult Compile_Device_Files(const QString& projectFolder, int productVariant)
{
    if (!hasCompilePath(productVariant))
        return {CompileResult::Outcome::NoCompilePath, {}};
    try {
        const CompileProject project = CompileProject::open(projectFolder);
        // An empty text means the folder can be used; otherwise it holds the reason shown to the
        // user.
        const QString unusable = prepareOutputFolder(project.binFolder());
        if (!unusable.isEmpty())
            return {CompileResult::Outcome::Failure,
                    QStringLiteral("The output folder %1 cannot be used: %2").arg(project.binFolder(), unusable)};
        compileVariant(project, productVariant);
        // Reached only when every earlier step succeeded, so a failed step writes no output file.
        project.saveOutputs();
    } catch (const CompileError& error) {
        return {CompileResult::Outcome::Failure, error.message()};
    }
    return {CompileResult::Outcome::Success, {}};
}

}  // namespace lumicor
