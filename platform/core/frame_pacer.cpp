/*
 * Turns a pass rate into a microsecond period, 25 per second when the rate is not positive, and
 * hands out pass start times one period apart.
 */
#include "platform/core/frame_pacer.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kDefaultFramesPerSecond = 25;  // the handheld's pace
}

FramePacer::FramePacer(int framesPerSecond)
    : periodUs_(1000000u / static_cast<unsigned>(framesPerSecond > 0 ? framesPerSecond
                                                                     : kDefaultFramesPerSecond)) {}

std::uint64_t FramePacer::NextSlot(std::uint64_t nowUs) {
    if (!started_) {
        started_ = true;
        nextUs_ = nowUs;
    }
    // At 25 per second the period is 40000, so a first call at 0 returns 40000.
    nextUs_ = std::max(nextUs_ + periodUs_, nowUs);
    return nextUs_;
}

}  // namespace platform
