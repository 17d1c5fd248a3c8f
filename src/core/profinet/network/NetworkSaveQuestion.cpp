/*
 * Turns a network load's problems and a save error into the texts the network window shows. The
 * question is built on the message, so both are empty exactly when the load reported no problems.
 */
#include "core/profinet/network/NetworkSaveQuestion.h"

#include "core/texts/FormatFields.h"

#include <QFileInfo>

namespace lumicor::profinet {

QString unloadedDevicesMessage(const NetworkLoad& load, const Catalogue& catalogue)
{
    const QStringList problems = load.problems(catalogue);
    if (problems.isEmpty())
        return {};
    return catalogue.text(2040) + QStringLiteral("\n") + problems.join(QStringLiteral("\n"));
}

QString droppedDevicesQuestion(const NetworkLoad& load, const Catalogue& catalogue)
{
    const QString message = unloadedDevicesMessage(load, catalogue);
    return message.isEmpty() ? message : message + QStringLiteral("\n") + catalogue.text(2041);
}

QString networkSaveFailedMessage(const QString& error, const Catalogue& catalogue)
{
    return formatFields(catalogue.text(2862), {QFileInfo(networkFilePath({})).fileName(), error});
}

}  // namespace lumicor::profinet
