// Lets the host watch the game's main loop whatever the backend: the pass boundaries and each
// message handed to the window. The recorder of play sessions is the one user.
#pragma once

#include "platform/window.h"

namespace platform {

class LoopObserver {
public:
    virtual ~LoopObserver() = default;
    // UpdateWindow: the main loop is about to run its first pass (pass 0).
    virtual void LoopStarting() {}
    // DispatchMessageW, before the window procedure sees the message.
    virtual void Dispatching(const MSG& msg) { (void)msg; }
    // A main-loop pass has ended (after a dispatch, or a PeekMessageW that found nothing).
    virtual void PassEnded() {}
};

// Null to stop watching. The observer must outlive the main loop.
void SetLoopObserver(LoopObserver* observer);
LoopObserver* CurrentLoopObserver();

}  // namespace platform
