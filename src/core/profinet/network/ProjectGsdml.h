#pragma once

#include "core/common/AtomicSave.h"
#include "core/profinet/gsdml/Gsdml.h"

#include <QString>
#include <map>
#include <memory>

namespace lumicor::profinet {

// The project's folder of GSDML copies: every description the network uses.
QString projectGsdmlFolder(const QString& projectFolder);

// Copies a description (from the catalogue) into the project's GSDML folder, creating the folder
// and replacing a copy of the same name.
SaveResult copyGsdmlIntoProject(const QString& projectFolder, const QString& sourcePath);

// A decoded copy, or why there is none.
struct ProjectGsdml {
    std::shared_ptr<const gsdml::TGSDML> model;
    QString reason;  // set when model is null
};

// Decodes the project's copy named fileName. A name that is not a plain file name (a folder
// part, "." or "..") is refused, so a network file cannot point outside the GSDML folder.
ProjectGsdml decodeProjectGsdml(const QString& projectFolder, const QString& fileName);

// Decodes each copy once, however many devices use it.
class ProjectGsdmlCache {
public:
    explicit ProjectGsdmlCache(QString projectFolder) : projectFolder_(std::move(projectFolder)) {}
    const ProjectGsdml& get(const QString& fileName);

private:
    QString projectFolder_;
    std::map<QString, ProjectGsdml> decoded_;
};

}  // namespace lumicor::profinet
