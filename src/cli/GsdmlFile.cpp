#include "cli/GsdmlFile.h"

#include <QFileInfo>

namespace lumicor::cli {

QString decodeGsdmlFile(const QString& path, gsdml::TGSDML& model)
{
    // Split where the user's path names its file, so the message shows the path as given.
    const QString fileName = QFileInfo(path).fileName();
    const gsdml::TDecodeResult result = model.Decode_GSDML(path.left(path.size() - fileName.size()), fileName);
    if (result)
        return {};
    // A file that could not be read names itself; a decode fault names the place in the file.
    const bool named = result.status == gsdml::TDecodeStatus::FileNotRead;
    return (named ? QString() : path + QStringLiteral(": ")) + result.reason;
}

}  // namespace lumicor::cli
