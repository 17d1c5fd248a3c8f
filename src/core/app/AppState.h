#pragma once

#include "core/app/AppSettingsFile.h"
#include "core/app/ProductVariant.h"
#include "core/app/ProjectFiles.h"

#include <QString>
#include <QStringList>

namespace lumicor {

// The application state of one run, held for the whole run and read by every window.
struct AppState {
    int productVariant = 9;
    VariantInfo variant;

    QString programFolder;  // the data folder: the executable's, or the user's for an installed program
    QString masterFolder;
    QString projectsFolder;
    QString languageFolder;
    QString shippedLanguageFolder;  // the program's own language files when apart from languageFolder
    QString profinetCatalogFolder;  // only in variant 27

    QString projectFolder;  // empty: no configuration is open
    AppSettings settings;   // project name, device address, language and the four options

    bool readBack = true;        // not saved
    int updateOptionIndex = 0;   // not saved
    ProjectFiles files;
    QStringList rowClipboard;    // the last row copied in any rule table

    bool configurationOpen() const { return !projectFolder.isEmpty(); }
    // Where language files are looked up; on equal names the first folder's file wins.
    QStringList languageFolders() const;
    QString settingsFilePath() const { return programFolder + QStringLiteral("/Lumicor.xml"); }

    // Makes the named configuration the open one (an empty name closes it) and derives the
    // project file paths.
    void openConfiguration(const QString& name);
};

}  // namespace lumicor
