#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor {

// The indexed message catalogue: every text the user sees, addressed by a fixed index.
class Catalogue {
public:
    static constexpr int Size = 2900;  // the blocks of the windows, then the shared pieces

    Catalogue();  // holds the built-in English texts

    // Entry index; an index outside 0..Size-1 gives a single blank.
    const QString& text(int index) const;
    QString operator[](int index) const { return text(index); }

    // Refills the catalogue for a language: the built-in English texts, then the language
    // file languageName.lng of the first folder holding one. When there is none, English.lng
    // (if present) is read instead and the returned language name is "English".
    QString loadLanguage(const QStringList& languageFolders, const QString& languageName);
    QString loadLanguage(const QString& languageFolder, const QString& languageName)
    {
        return loadLanguage(QStringList{languageFolder}, languageName);
    }

    void resetToBuiltIn();
    // Applies one language file of the folder on top of the current texts; false when it cannot
    // be read (a link out of the folder, not a regular file, too large).
    bool applyLanguageFile(const QString& path, const QString& languageFolder);

    // The built-in English texts, one per index.
    static const std::vector<QString>& builtIn();

private:
    std::vector<QString> entries_;
};

}  // namespace lumicor
