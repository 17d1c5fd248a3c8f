#include "core/profinet/network/NetworkSaveQuestion.h"

namespace lumicor::profinet {

QString droppedDevicesQuestion(const NetworkLoad& load, const Catalogue& catalogue)
{
    const QStringList problems = load.problems();
    if (problems.isEmpty())
        return {};
    return catalogue.text(2040) + QStringLiteral("\n") + problems.join(QStringLiteral("\n")) + QStringLiteral("\n")
           + catalogue.text(2041);
}

}  // namespace lumicor::profinet
