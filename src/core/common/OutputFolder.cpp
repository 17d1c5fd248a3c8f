/*
 * Hands Qt paths, made absolute and UTF-8 by layerPath, to the file layer's folder preparation and
 * entry-kind query.
 */
#include "core/common/OutputFolder.h"

#include "core/common/FileLayer.h"
#include "core/common/LayerPath.h"

namespace lumicor {

QString prepareOutputFolder(const QString& folder)
{
    return QString::fromStdString(files::prepareFolder(layerPath(folder)).reason);
}

files::EntryKind pathKind(const QString& path)
{
    return files::kindOf(layerPath(path));
}

}  // namespace lumicor
