/*
 * Collects the language files of several folders into one sorted list and serves it as pages of
 * six slots, along with the flag picture of each language. load must run first; the other members
 * only read the folders and files it stores.
 */
#include "core/update/LanguagePages.h"

#include "core/texts/LanguageFolders.h"

#include <QDir>
#include <QFileInfo>

namespace lumicor {

void LanguagePages::load(const QStringList& languageFolders)
{
    folders_ = languageFolders;
    files_.clear();
    for (const QString& folder : languageFolders) {
        const QFileInfoList found =
            QDir(folder).entryInfoList({QStringLiteral("*.lng")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& file : found) {
            // Only files the owner may write are listed, and a name is added once even when
            // several folders hold it.
            if ((file.permissions() & QFileDevice::WriteOwner) && !files_.contains(file.fileName()))
                files_ << file.fileName();
        }
    }
    if (files_.isEmpty())
        files_ << QStringLiteral("English.lng");
    files_.sort(Qt::CaseInsensitive);
}

QStringList LanguagePages::page(int pageNumber) const
{
    // Page 2 holds the files at positions 6 to 11; a page past the end yields fewer files or none.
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
    const QString own = firstFileIn(folders_, languageName + QStringLiteral(".bmp"));
    return own.isEmpty() ? firstFileIn(folders_, QStringLiteral("DefaultFlag.bmp")) : own;
}

QString languageNameOf(const QString& fileName)
{
    // Drops the last four characters, so "Deutsch.lng" gives "Deutsch".
    return fileName.chopped(4);
}

}  // namespace lumicor
