#pragma once

#include "core/common/AtomicSave.h"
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

    // Adds one output file of the bin folder to those saveOutputs writes.
    void addOutput(const QString& fileName, const QByteArray& bytes) const;
    // Writes every output added, all or nothing (the device must never get a mix of old and new
    // files); throws CompileError naming the file that could not be written.
    void saveOutputs() const;

    // The outputs built so far; added to while the project is otherwise read only.
    mutable std::vector<FileToSave> outputs;
};

}  // namespace lumicor
