#include "core/compile/CompileProject.h"

#include "core/common/AtomicSave.h"
#include "core/common/Xml.h"
#include "core/compile/CompileError.h"

namespace lumicor {

CompileProject CompileProject::open(const QString& folder)
{
    return {folder, ParGenSettings::load(folder + QStringLiteral("/ParGen.xml"))};
}

bool CompileProject::loadXml(const QString& fileName, pugi::xml_document& document) const
{
    const XmlLoadResult loaded = loadXmlFile(filePath(fileName), document, folder);
    if (loaded.missing)
        return false;
    if (!loaded.ok)
        throw CompileError(QStringLiteral("%1 could not be read: %2").arg(fileName, loaded.error));
    return true;
}

void CompileProject::writeOutput(const QString& fileName, const QByteArray& bytes) const
{
    const QString path = binFolder() + QLatin1Char('/') + fileName;
    const SaveResult saved = saveFileAtomically(path, bytes);
    if (!saved.ok)
        throw CompileError(QStringLiteral("The file %1 could not be written: %2").arg(path, saved.error));
}

}  // namespace lumicor
