/*
 * Adapts Qt paths and byte arrays to the platform file layer's all-or-nothing save, and builds a
 * single-file save and a size-bounded copy on top of it.
 */
#include "core/common/AtomicSave.h"

#include "core/common/FileLayer.h"
#include "core/common/FileRead.h"
#include "core/common/LayerPath.h"

namespace lumicor {

SaveResult saveFileAtomically(const QString& path, const QByteArray& data)
{
    const FilesSaveResult saved = saveFilesAtomically({{path, data}});
    return {saved.ok, saved.error};
}

FilesSaveResult saveFilesAtomically(const std::vector<FileToSave>& files)
{
    std::vector<files::FileToWrite> writes;
    writes.reserve(files.size());
    for (const FileToSave& file : files)
        writes.push_back({layerPath(file.path), std::string_view(file.data.constData(), std::size_t(file.data.size()))});
    const files::SaveOutcome saved = files::saveAll(writes);
    if (!saved.error)
        return {true, {}, {}};
    // saved.failed indexes writes, which follows the order of files, so it picks out the caller's
    // own path.
    return {false, QString::fromStdString(saved.error.reason), files[saved.failed].path};
}

SaveResult copyFileAtomically(const QString& source, const QString& target, qint64 maxBytes)
{
    const FileRead read = readRegularFile(source, maxBytes);
    if (!read)
        return {false, read.error};
    return saveFileAtomically(target, read.bytes);
}

}  // namespace lumicor
