/*
 * Looks for a file name in a list of folders, in list order, and returns the first path that names
 * an existing file, or an empty text when none does.
 */
#include "core/texts/LanguageFolders.h"

#include <QFileInfo>

namespace lumicor {

QString firstFileIn(const QStringList& folders, const QString& fileName)
{
    for (const QString& folder : folders) {
        const QString path = folder + QStringLiteral("/") + fileName;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

}  // namespace lumicor
