// Where a windowed backend makes the game's busy main loop wait, so that it keeps the
// handheld's pace and never spins: after a frame is shown, until the frame's slot; after each
// step of an interleaved reveal, one display refresh; and on a pass that showed nothing, at its
// poll, until the next slot.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/backend.h"
#include "platform/core/frame_pacer.h"

namespace platform {

// One display refresh: the reveal's 15 steps take about a quarter second.
constexpr std::uint64_t kRevealStepUs = 1000000 / 60;

class PassPacer {
public:
    explicit PassPacer(int framesPerSecond) : frames_(framesPerSecond) {}

    // Called right after a present, at nowUs (microseconds): until when the backend waits.
    // Nothing for a present made before a Sleep, which is the wait itself.
    std::optional<std::uint64_t> AfterPresent(PresentReason reason, std::uint64_t nowUs);

    // Called at every pass's poll: until when an idle pass waits. Nothing when the pass has
    // already waited at a frame's present.
    std::optional<std::uint64_t> AtPoll(std::uint64_t nowUs);

private:
    FramePacer frames_;
    bool presentedSincePoll_ = false;
};

}  // namespace platform
