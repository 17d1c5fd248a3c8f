#include "ui/common/UnsavedChangesGuard.h"

namespace lumicor {

UnsavedChangesGuard::UnsavedChangesGuard(AppContext& context, std::function<QStringList()> contents)
    : context_(context), contents_(std::move(contents))
{
}

bool UnsavedChangesGuard::mayLeave() const
{
    if (!loaded_.changedTo(contents_()))
        return true;
    return context_.boxes().confirm(
        QStringLiteral("This window has changes that are not saved. Close it and discard them?"));
}

}  // namespace lumicor
