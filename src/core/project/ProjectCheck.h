#pragma once

#include "core/texts/Catalogue.h"

#include <QString>
#include <functional>
#include <vector>

namespace lumicor {

// One project file that a window validates on OK.
struct ProjectFileCheck {
    QString fileName;  // "ParGen.xml"
    int windowTitleEntry;  // the catalogue entry of the title of the window that edits the file
    // Whether the variant's steps include the window that edits this file.
    std::function<bool(int productVariant)> appliesTo;
    // Loads the file as its window does and runs the window's OK validation. Returns an empty
    // text when the file passes, otherwise exactly the message the window would show.
    std::function<QString(const QString& path, int productVariant, const Catalogue& catalogue)> validate;
};

// The checks of every project file, in the order of the main window's steps.
const std::vector<ProjectFileCheck>& projectFileChecks();

struct ProjectCheckResult {
    QString fileName;
    QString message;  // empty when the file passes
};

// Runs the checks that apply to the variant on the files that exist in projectFolder.
std::vector<ProjectCheckResult> checkProject(const QString& projectFolder, int productVariant,
                                             const Catalogue& catalogue);

// The check run before a compilation: stops at the first file that fails and returns the
// message to show, which names the file, its fault and the window to open; empty when every
// file passes.
QString firstProjectFault(const QString& projectFolder, int productVariant, const Catalogue& catalogue);

}  // namespace lumicor
