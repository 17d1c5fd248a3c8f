#pragma once

#include <QByteArray>
#include <QString>

#include "core/update/UpdateCodes.h"

namespace lumicor {

// Everything the two job files are built from.
struct UpdateJobInput {
    int productVariant = 9;
    int bacnetType = 0;     // 0 BACnet/IP, 1 MS/TP; chooses the protection code
    int optionIndex = FirmwareAndConfiguration;
    bool readBack = true;
    QString ipAddress;      // the four octet texts joined with "."
    QString projectFolder;
    QString programFolder;
    QString masterFolder;
    QString pathFirmwareSitara;  // GetPathToTestExe
    int productCodePosition = 0; // GetProductCode
};

// The parameter job (Compile_XML_Parameter_New_Boot): the boot loader's operations with the
// Base64 of the firmware and bank files. Empty, with refused set, when a firmware or bank file
// is refused (not a regular file, too large, or a link out of its folder).
QByteArray buildParameterJob(const UpdateJobInput& input, QString* refused = nullptr);
// The Sitara job (Compile_XML_Ethernet_Update_Sitara): the parameter job and the compiled
// documents, each with the device end point it goes to.
QByteArray buildSitaraJob(const UpdateJobInput& input);

QString parameterJobPath(const QString& projectFolder);
QString sitaraJobPath(const QString& programFolder);

// PROGRAMDATA with a trailing delimiter followed by "Ombrix\SitaraFW\"; empty when the
// variable is not set.
QString GetPathToTestExe();

// The firmware image the chosen option sends when it is missing from the MASTER folder (the job
// then carries an empty image); empty when there is nothing missing.
QString missingFirmwareImage(const UpdateJobInput& input);

struct JobWriteResult {
    bool ok = false;
    QString error;  // which file could not be read or written, and why
};

// Reads the product-code position from the project's ParGen.xml, then writes the parameter
// job and the Sitara job with absolute paths, both or neither; neither is written when a file
// they need is refused. The parameter job goes only into a real bin folder of the project.
JobWriteResult writeUpdateJobs(UpdateJobInput input);

}  // namespace lumicor
