// Game controllers through XInput, read by polling: what changed since the last look, in the
// shared input state's terms. The XInput library is loaded if the system has one, so the
// program starts without it (and without a pad nothing is asked of it but a look a second).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace win32 {

// The buttons the handheld has a use for, in the order of platform::PadButton.
enum class PadKey { kLeft, kUp, kRight, kDown, kSouth, kNorth, kBack, kCount };

struct PadChange {
    enum class Kind { kButton, kStick, kRemoved } kind;
    int pad;
    PadKey key = PadKey::kLeft;  // kButton
    bool down = false;           // kButton
    bool yAxis = false;          // kStick: the left stick's vertical axis, down positive
    int value = 0;               // kStick: -32768 to 32767
};

class Gamepads {
public:
    Gamepads();
    // Looks at the pads (at most every few milliseconds; those not plugged in once a second)
    // and reports each change.
    void Poll(std::uint64_t nowMs, const std::function<void(const PadChange&)>& changed);
    // True while a pad is plugged in.
    bool Any() const {
        return std::any_of(seen_.begin(), seen_.end(), [](const Seen& s) { return s.connected; });
    }

private:
    static constexpr int kPads = 4;
    struct Seen {
        bool connected = false;
        unsigned buttons = 0;
        int x = 0, y = 0;
    };
    void* getState_ = nullptr;  // XInputGetState
    std::array<Seen, kPads> seen_{};
    std::uint64_t lastPollMs_ = 0, lastSearchMs_ = 0;
    bool polled_ = false;
};

}  // namespace win32
