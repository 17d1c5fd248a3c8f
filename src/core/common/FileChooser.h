#pragma once

#include <QString>

namespace lumicor {

// The file dialogs of the program, so tests can answer them without blocking. Each returns the
// chosen path, or an empty text when the user cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // A save dialog proposing the path; it asks before replacing an existing file.
    virtual QString saveFileName(const QString& title, const QString& proposedPath, const QString& filter) = 0;
    // An open dialog starting in the folder.
    virtual QString openFileName(const QString& title, const QString& folder, const QString& filter) = 0;
};

}  // namespace lumicor
