/*
 * Creates the named event when constructed and closes its handle when destroyed; on other
 * platforms both do nothing.
 */
#include "platform/DownloadConfirmationEvent.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace lumicor {

DownloadConfirmationEvent::DownloadConfirmationEvent()
{
#ifdef Q_OS_WIN
    handle_ = CreateEventW(nullptr, TRUE, FALSE, L"VogcnrXftfBftvRhovsgexvutmCnpmgsctHtrZdcojcz");
    // When an event of this name already exists, CreateEventW opens it and ignores the initial
    // state, so it is reset here to leave it unsignalled.
    if (handle_)
        ResetEvent(handle_);
#endif
}

DownloadConfirmationEvent::~DownloadConfirmationEvent()
{
#ifdef Q_OS_WIN
    if (handle_)
        CloseHandle(handle_);
#endif
}

}  // namespace lumicor
