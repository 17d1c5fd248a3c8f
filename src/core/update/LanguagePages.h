#pragma once

#include <QString>
#include <QStringList>

namespace lumicor {

// The language files of the options window, six to a page.
class LanguagePages {
public:
    static constexpr int SlotsPerPage = 6;

    // Create_Lang_List: the ".lng" files of the folders (a name found in several counts once),
    // sorted ignoring letter case. Read-only files and folders are skipped. With no file at all
    // the list holds English alone, so the first slot always offers a language and choosing it
    // keeps the built-in texts.
    void load(const QStringList& languageFolders);

    int pageCount() const { return (static_cast<int>(files_.size()) + SlotsPerPage - 1) / SlotsPerPage; }
    // The file names (with ".lng") shown on page (from 1), at most six.
    QStringList page(int pageNumber) const;
    // The language name of slot (from 1) on page, or an empty text for an empty slot.
    QString languageAt(int pageNumber, int slot) const;
    const QStringList& files() const { return files_; }

    // The flag picture of a language: its ".bmp" in the first folder holding one, else
    // "DefaultFlag.bmp"; empty when neither exists.
    QString flagPicture(const QString& languageName) const;

private:
    QStringList folders_;
    QStringList files_;
};

// The language name of a language file name: the name without its ".lng".
QString languageNameOf(const QString& fileName);

}  // namespace lumicor
