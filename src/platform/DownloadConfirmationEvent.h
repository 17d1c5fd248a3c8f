#pragma once

namespace lumicor {

// The named manual-reset event that the program creates at start, not signalled. Nothing in
// the program waits on it; other tools of the family may look for it. Platforms without named
// events have nothing to create.
class DownloadConfirmationEvent {
public:
    DownloadConfirmationEvent();
    ~DownloadConfirmationEvent();
    DownloadConfirmationEvent(const DownloadConfirmationEvent&) = delete;
    DownloadConfirmationEvent& operator=(const DownloadConfirmationEvent&) = delete;

private:
    [[maybe_unused]] void* handle_ = nullptr;
};

}  // namespace lumicor
