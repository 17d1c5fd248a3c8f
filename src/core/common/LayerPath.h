#pragma once

#include <QFileInfo>
#include <QString>
#include <string>

namespace lumicor {

// A path as the platform file layer (core/common/FileLayer.h) takes it: absolute, UTF-8.
inline std::string layerPath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath().toStdString();
}

}  // namespace lumicor
