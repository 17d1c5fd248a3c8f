#pragma once

#include "core/app/AppContext.h"
#include "core/tables/LoadedContents.h"

#include <QStringList>
#include <QWidget>
#include <functional>

namespace lumicor {

// Asks before a window with unsaved changes is left by Esc, Cancel or its close button: the
// window's reject() goes on only when mayLeave() is true. contents gives what the window holds
// now, in any fixed order.
class UnsavedChangesGuard {
public:
    UnsavedChangesGuard(QWidget& window, AppContext& context, std::function<QStringList()> contents);

    // After every load: what the window shows now is what it has saved.
    void markLoaded() { loaded_.remember(contents_()); }
    // True when nothing changed since the load, or when the user agrees to discard the changes.
    // A cell still being edited is stored first, so its text counts.
    bool mayLeave() const;

private:
    QWidget& window_;
    AppContext& context_;
    std::function<QStringList()> contents_;
    LoadedContents loaded_;
};

}  // namespace lumicor
