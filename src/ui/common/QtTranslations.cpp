/*
 * Loads Qt's own translation for a locale from Qt's translations folder and installs this object's
 * single translator in the application.
 */
#include "ui/common/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace lumicor {

bool QtTranslations::use(const QString& locale)
{
    // The old translation is removed first, so a failed load leaves Qt's texts in English.
    QCoreApplication::removeTranslator(&translator_);
    // "qt_<locale>.qm" gathers the translations of every Qt module.
    if (!translator_.load(QLocale(locale), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(&translator_);
    return true;
}

}  // namespace lumicor
