#include "platform/core/host_wait.h"

#include "platform/core/window_state.h"

namespace platform {

namespace {

// The game is to end: a wait for the player would outlast the window.
bool EndQueued() {
    for (const MSG& m : TheMessageQueue()) {
        if (m.message == WM_CLOSE || m.message == WM_QUIT) {
            return true;
        }
    }
    return false;
}

}  // namespace

void HostWait::Until(std::uint64_t deadlineUs) const {
    do {
        std::uint64_t now = nowUs();
        turn(now >= deadlineUs ? 0 : static_cast<int>((deadlineUs - now + 999) / 1000));
    } while (nowUs() < deadlineUs);
}

void HostWait::WhileAway(const std::function<bool()>& away, int turnMs) const {
    while (away() && !EndQueued()) {
        turn(turnMs);
    }
}

}  // namespace platform
