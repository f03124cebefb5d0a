// Lets the host watch the game's main loop whatever the backend: the pass boundaries and each
// message handed to the window. The host's recorder, script player and start-up clock use it.
#pragma once

#include <vector>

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

// Observers are told in the order they were added; each must outlive the main loop or be
// removed first.
void AddLoopObserver(LoopObserver* observer);
void RemoveLoopObserver(LoopObserver* observer);
const std::vector<LoopObserver*>& LoopObservers();

}  // namespace platform
