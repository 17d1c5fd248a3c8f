#include "core/profinet/network/NetworkSaveQuestion.h"

#include <QFileInfo>

namespace lumicor::profinet {

QString unloadedDevicesMessage(const NetworkLoad& load, const Catalogue& catalogue)
{
    const QStringList problems = load.problems();
    if (problems.isEmpty())
        return {};
    return catalogue.text(2040) + QStringLiteral("\n") + problems.join(QStringLiteral("\n"));
}

QString droppedDevicesQuestion(const NetworkLoad& load, const Catalogue& catalogue)
{
    const QString message = unloadedDevicesMessage(load, catalogue);
    return message.isEmpty() ? message : message + QStringLiteral("\n") + catalogue.text(2041);
}

QString networkSaveFailedMessage(const QString& error)
{
    return QStringLiteral("The file %1 could not be written: %2").arg(QFileInfo(networkFilePath({})).fileName(), error);
}

}  // namespace lumicor::profinet
