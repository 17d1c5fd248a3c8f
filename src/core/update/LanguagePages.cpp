#include "core/update/LanguagePages.h"

#include <QDir>
#include <QFileInfo>

namespace lumicor {

void LanguagePages::load(const QString& languageFolder)
{
    folder_ = languageFolder;
    files_.clear();
    const QFileInfoList found =
        QDir(languageFolder).entryInfoList({QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : found) {
        if (file.permissions() & QFileDevice::WriteOwner)
            files_ << file.fileName();
    }
    if (files_.isEmpty())
        files_ << QStringLiteral("English.lng");
    files_.sort(Qt::CaseInsensitive);
}

QStringList LanguagePages::page(int pageNumber) const
{
    return files_.mid((pageNumber - 1) * SlotsPerPage, SlotsPerPage);
}

QString LanguagePages::languageAt(int pageNumber, int slot) const
{
    const QStringList shown = page(pageNumber);
    if (slot < 1 || slot > shown.size())
        return {};
    return languageNameOf(shown.at(slot - 1));
}

QString LanguagePages::flagPicture(const QString& languageName) const
{
    for (const QString& name : {languageName + QStringLiteral(".bmp"), QStringLiteral("DefaultFlag.bmp")}) {
        const QString path = folder_ + QStringLiteral("/") + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString languageNameOf(const QString& fileName)
{
    return fileName.chopped(4);
}

}  // namespace lumicor
