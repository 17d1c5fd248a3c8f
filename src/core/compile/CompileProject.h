#pragma once

#include "core/compile/ParGenSettings.h"

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

namespace lumicor {

// What every step of one compilation reads from: the project folder and its settings file,
// loaded once for the run.
struct CompileProject {
    QString folder;
    ParGenSettings parGen;

    // Loads ParGen.xml of the folder; throws CompileError when it is not well-formed.
    static CompileProject open(const QString& folder);

    QString filePath(const QString& fileName) const { return folder + QLatin1Char('/') + fileName; }
    QString binFolder() const { return folder + QStringLiteral("/bin"); }

    // Loads a project file of the folder. False when it does not exist; throws CompileError
    // naming the file when it exists but cannot be read as XML.
    bool loadXml(const QString& fileName, pugi::xml_document& document) const;

    // Writes one output file into the bin folder through the atomic save; throws CompileError
    // when it cannot be written.
    void writeOutput(const QString& fileName, const QByteArray& bytes) const;
};

}  // namespace lumicor
