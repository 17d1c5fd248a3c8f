/*
 * Loads a project's files and collects the compile outputs, writing them all together at the end.
 */
#include "core/compile/CompileProject.h"

#include "core/common/Xml.h"
#include "core/compile/CompileError.h"

namespace lumicor {

CompileProject CompileProject::open(const QString& folder)
{
    // Outputs start empty; ParGenSettings::load reads ParGen.xml once for the whole run.
    return {folder, ParGenSettings::load(folder + QStringLiteral("/ParGen.xml")), {}};
}

bool CompileProject::loadXml(const QString& fileName, pugi::xml_document& document) const
{
    const XmlLoadResult loaded = loadXmlFile(filePath(fileName), document, folder);
    // A missing file is reported as false, so callers fall back to empty content; any other load
    // failure throws.
    if (loaded.missing)
        return false;
    if (!loaded.ok)
        throw CompileError(QStringLiteral("%1 could not be read: %2").arg(fileName, loaded.error));
    return true;
}

void CompileProject::addOutput(const QString& fileName, const QByteArray& bytes) const
{
    // Each path is placed under bin, and nothing touches the disk until saveOutputs.
    outputs.push_back({binFolder() + QLatin1Char('/') + fileName, bytes});
}

void CompileProject::saveOutputs() const
{
    const FilesSaveResult saved = saveFilesAtomically(outputs);
    if (!saved.ok)
        throw CompileError(QStringLiteral("The file %1 could not be written: %2").arg(saved.failedPath, saved.error));
}

}  // namespace lumicor
