/*
 * Turns each present and each poll into a deadline for the backend's wait. presentedSincePoll_
 * links the two: a frame's present already claims the pass's wait, so the poll that follows
 * returns nothing instead of waiting a second time.
 */
#include "platform/core/pass_pacer.h"

namespace platform {

std::optional<std::uint64_t> PassPacer::AfterPresent(PresentReason reason, std::uint64_t nowUs) {
    switch (reason) {
        case PresentReason::kFrame:
            presentedSincePoll_ = true;
            return frames_.NextSlot(nowUs);
        case PresentReason::kRevealStep:
            return nowUs + kRevealStepUs;
        case PresentReason::kSleep:
            break;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> PassPacer::AtPoll(std::uint64_t nowUs) {
    bool waited = presentedSincePoll_;
    presentedSincePoll_ = false;
    if (waited) {
        return std::nullopt;
    }
    return frames_.NextSlot(nowUs);
}

}  // namespace platform
