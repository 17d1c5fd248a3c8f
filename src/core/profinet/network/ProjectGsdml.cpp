/*
 * Keeps the project's own copies of GSDML descriptions in a GSDML subfolder: copying one in,
 * decoding one by plain file name, and caching decodes per name. Failures come back as a reason
 * string in the result. The cache stores failed decodes too, so a bad copy gives the same reason
 * on each get without being read again.
 */
#include "core/profinet/network/ProjectGsdml.h"

#include "core/common/FileRead.h"
#include "core/common/OutputFolder.h"

#include <QFileInfo>

namespace lumicor::profinet {

QString projectGsdmlFolder(const QString& projectFolder)
{
    return projectFolder + QStringLiteral("/GSDML");
}

SaveResult copyGsdmlIntoProject(const QString& projectFolder, const QString& sourcePath)
{
    const QString folder = projectGsdmlFolder(projectFolder);
    // A non-empty text from prepareOutputFolder is its refusal and is passed on as the error.
    if (const QString refused = prepareOutputFolder(folder); !refused.isEmpty())
        return {false, refused};
    const SaveResult copied = copyFileAtomically(
        sourcePath, folder + QLatin1Char('/') + QFileInfo(sourcePath).fileName(), readLimit::gsdml);
    // The source path is put in front so the message says which file failed to copy.
    if (!copied.ok)
        return {false, QStringLiteral("%1: %2").arg(sourcePath, copied.error)};
    return copied;
}

ProjectGsdml decodeProjectGsdml(const QString& projectFolder, const QString& fileName)
{
    if (fileName.isEmpty())
        return {nullptr, QStringLiteral("no GSDML file is named")};
    // Both separators are refused on every platform, so "a\b.xml" is rejected even where a
    // backslash is an ordinary file-name character.
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || fileName == QLatin1String(".")
        || fileName == QLatin1String("..")) {
        return {nullptr, QStringLiteral("\"%1\" is not the name of a file in the GSDML folder").arg(fileName)};
    }
    const FileRead read = readFileInside(projectGsdmlFolder(projectFolder) + QLatin1Char('/') + fileName,
                                         projectFolder, readLimit::gsdml);
    // A missing copy is told apart from other read failures so the message can say the copy is
    // absent.
    if (read.status == FileRead::Status::Missing)
        return {nullptr, QStringLiteral("the GSDML copy %1 is missing from the project's GSDML folder").arg(fileName)};
    if (!read)
        return {nullptr, QStringLiteral("the GSDML copy %1 cannot be read: %2").arg(fileName, read.error)};
    auto model = std::make_shared<gsdml::TGSDML>();
    const gsdml::TDecodeResult decoded = model->Decode_GSDML_Buffer(read.bytes, fileName);
    if (!decoded)
        return {nullptr, QStringLiteral("the GSDML copy %1 cannot be decoded: %2").arg(fileName, decoded.reason)};
    return {std::move(model), {}};
}

const ProjectGsdml& ProjectGsdmlCache::get(const QString& fileName)
{
    const auto found = decoded_.find(fileName);
    if (found != decoded_.end())
        return found->second;
    // emplace cannot meet an existing key here, so .first is the new entry; std::map keeps
    // references to its elements valid across later insertions.
    return decoded_.emplace(fileName, decodeProjectGsdml(projectFolder_, fileName)).first->second;
}

}  // namespace lumicor::profinet
