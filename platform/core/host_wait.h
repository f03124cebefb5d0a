// How a windowed backend waits: in turns of its host's own wait (an event wait, the browser's
// sleep), so that input keeps arriving and the window keeps answering while the game waits.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

struct HostWait {
    std::function<std::uint64_t()> nowUs;  // the backend's clock, in microseconds
    std::function<void(int ms)> turn;      // gives the host up to ms milliseconds (0: one look)

    // Until nowUs() reaches the deadline, in turns rounded up to whole milliseconds (waking a
    // little early would only wait again). There is always one turn, so a game running late
    // still lets the host have its events.
    void Until(std::uint64_t deadlineUs) const;

    // While the window is out of the player's sight (unfocused, minimised, a hidden page) or
    // the player has paused, in turns of turnMs: frames wait rather than run unseen. A WM_CLOSE
    // or WM_QUIT queued for the game ends the wait, so the game can close from there.
    void WhileAway(const std::function<bool()>& away, int turnMs) const;
};

}  // namespace platform
