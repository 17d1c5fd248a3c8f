#include "FuzzFiles.h"
#include "core/profinet/network/NetworkFile.h"
#include "core/profinet/network/ProjectGsdml.h"

#include <QDir>
#include <cstdlib>

namespace {

QByteArray savedNetworkFile(const lumicor::profinet::ProfinetNetwork& devices)
{
    using namespace lumicor;
    if (!profinet::Save_PROFINET_Netword_Project(devices, fuzz::folder()).ok)
        std::abort();
    QFile file(profinet::networkFilePath(fuzz::folder()));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

}  // namespace

// PROFINET_Master_Network.xml over a project whose GSDML folder holds the test description, so
// devices naming it are rebuilt and the file's choices laid over them. What loads is saved and
// loaded again: the second save must give the same bytes as the first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const bool prepared =
        profinet::copyGsdmlIntoProject(fuzz::folder(), QStringLiteral(LUMICOR_FUZZ_GSDML)).ok;
    if (!prepared)
        std::abort();
    const QString path = fuzz::writeInput(QStringLiteral("PROFINET_Master_Network.xml"), fuzz::bytes(data, size));
    profinet::checkNetworkFile(path, Catalogue());
    const profinet::NetworkLoad loaded = profinet::Load_PROFINET_Network_Project(fuzz::folder());
    loaded.problems(Catalogue());
    if (loaded.devices.empty())
        return 0;
    const QByteArray first = savedNetworkFile(loaded.devices);
    const profinet::NetworkLoad reloaded = profinet::Load_PROFINET_Network_Project(fuzz::folder());
    if (!reloaded.error.isEmpty() || !reloaded.skipped.empty() || savedNetworkFile(reloaded.devices) != first)
        std::abort();
    return 0;
}
