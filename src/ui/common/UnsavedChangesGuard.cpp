#include "ui/common/UnsavedChangesGuard.h"

namespace lumicor {

UnsavedChangesGuard::UnsavedChangesGuard(QWidget& window, AppContext& context, std::function<QStringList()> contents)
    : window_(window), context_(context), contents_(std::move(contents))
{
}

bool UnsavedChangesGuard::mayLeave() const
{
    // The close button takes no focus: an open cell editor stores its text when it loses focus.
    if (QWidget* focus = window_.focusWidget())
        focus->clearFocus();
    if (!loaded_.changedTo(contents_()))
        return true;
    return context_.boxes().confirm(context_.text(2816));
}

}  // namespace lumicor
