#include "core/profinet/network/ProjectGsdml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumicor::profinet {

QString projectGsdmlFolder(const QString& projectFolder)
{
    return projectFolder + QStringLiteral("/GSDML");
}

SaveResult copyGsdmlIntoProject(const QString& projectFolder, const QString& sourcePath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("%1: %2").arg(sourcePath, source.errorString())};
    const QString folder = projectGsdmlFolder(projectFolder);
    if (!QDir().mkpath(folder))
        return {false, QStringLiteral("%1: the folder cannot be created").arg(folder)};
    return saveFileAtomically(folder + QLatin1Char('/') + QFileInfo(sourcePath).fileName(), source.readAll());
}

ProjectGsdml decodeProjectGsdml(const QString& projectFolder, const QString& fileName)
{
    if (fileName.isEmpty())
        return {nullptr, QStringLiteral("no GSDML file is named")};
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || fileName == QLatin1String(".")
        || fileName == QLatin1String("..")) {
        return {nullptr, QStringLiteral("\"%1\" is not the name of a file in the GSDML folder").arg(fileName)};
    }
    const QString folder = projectGsdmlFolder(projectFolder) + QLatin1Char('/');
    if (!QFileInfo(folder + fileName).isFile())
        return {nullptr, QStringLiteral("the GSDML copy %1 is missing from the project's GSDML folder").arg(fileName)};
    auto model = std::make_shared<gsdml::TGSDML>();
    const gsdml::TDecodeResult decoded = model->Decode_GSDML(folder, fileName);
    if (!decoded)
        return {nullptr, QStringLiteral("the GSDML copy %1 cannot be decoded: %2").arg(fileName, decoded.reason)};
    return {std::move(model), {}};
}

const ProjectGsdml& ProjectGsdmlCache::get(const QString& fileName)
{
    const auto found = decoded_.find(fileName);
    if (found != decoded_.end())
        return found->second;
    return decoded_.emplace(fileName, decodeProjectGsdml(projectFolder_, fileName)).first->second;
}

}  // namespace lumicor::profinet
