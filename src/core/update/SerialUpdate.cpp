/*
 * Builds the command line of the serial updater. It holds the port in the system's device form,
 * four step fields chosen by the update option, then the quoted firmware image path and bin folder
 * path.
 */
#include "core/update/SerialUpdate.h"

#include <QDir>

namespace lumicor {

QString Update_Options(const QString& s_opt, int optionIndex, bool readBack)
{
    const QString no = QStringLiteral("NO ");
    const QString firmwareReadBack = readBack ? QStringLiteral("FR ") : no;
    const QString parameterReadBack = readBack ? QStringLiteral("PR ") : no;
    switch (optionIndex) {
    // FirmwareOnly without read back gives s_opt followed by "FW NO NO NO "; any index other than
    // the two named options does all four steps.
    case FirmwareOnly: return s_opt + QStringLiteral("FW ") + firmwareReadBack + no + no;
    case ConfigurationOnly: return s_opt + no + no + QStringLiteral("PW ") + parameterReadBack;
    default: return s_opt + QStringLiteral("FW ") + firmwareReadBack + QStringLiteral("PW ") + parameterReadBack;
    }
}

QString serialUpdaterParameter(const QString& comPort, int optionIndex, bool readBack, const QString& masterFolder,
                               const QString& projectFolder)
{
    const QChar quote = QLatin1Char('"');
    const QString firmware = QDir::toNativeSeparators(masterFolder + QStringLiteral("/sim52477.sim"));
    const QString bin = QDir::toNativeSeparators(projectFolder + QStringLiteral("/bin/"));
    // Port "COM3" becomes "\\.\COM3 " ahead of the step fields.
    return Update_Options(QStringLiteral("\\\\.\\") + comPort + QStringLiteral(" "), optionIndex, readBack) + quote
        + firmware + quote + QStringLiteral(" ") + quote + bin + quote;
}

}  // namespace lumicor
