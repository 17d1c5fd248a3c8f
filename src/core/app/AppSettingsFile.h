#pragma once

#include <QString>

namespace lumicor {

// The values kept in Lumicor.xml between runs.
struct AppSettings {
    QString projectName;
    QString lastDeviceAddress = QStringLiteral("192.168.2.205");
    QString languageName = QStringLiteral("English");
    bool enableInternet = false;
    bool enableUpdate = false;
    bool enableJumpFieldTables = false;
    bool doubleClickAutoSize = false;
    bool edeStandardLayout = false;  // the EDE file's layout last chosen: standard or classic
};

// Reads Lumicor.xml value by value; a missing file or element leaves that value's default.
AppSettings readAppSettings(const QString& path);

// Writes Lumicor.xml (Save_Setting); false with the reason in error when it cannot be written.
bool writeAppSettings(const QString& path, const AppSettings& settings, QString* error = nullptr);

}  // namespace lumicor
