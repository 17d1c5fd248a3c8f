#pragma once

#include <QString>
#include <QTranslator>

namespace lumicor {

// Qt's own texts (standard buttons, file dialogs, the menu of text fields) in the language of
// the catalogue. While alive it keeps Qt's translation for the last locale it was given
// installed in the application.
class QtTranslations {
public:
    QtTranslations() = default;
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Swaps in Qt's translation for locale ("it", "pt_BR"); what opens afterwards uses it.
    // False when Qt has none for that locale (or its translations are not installed; on Debian
    // they are the package qt6-translations-l10n): Qt's texts are then English.
    bool use(const QString& locale);

private:
    QTranslator translator_;
};

}  // namespace lumicor
