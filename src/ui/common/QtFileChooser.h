#pragma once

#include "core/common/FileChooser.h"

namespace lumicor {

// The program's file dialogs, over the active window.
class QtFileChooser final : public FileChooser {
public:
    QString saveFileName(const QString& title, const QString& proposedPath, const QString& filter) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override;
};

}  // namespace lumicor
