// The pace every windowed backend gives the busy main loop.
#include "platform/core/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/host_wait.h"
#include "platform/core/pass_pacer.h"
#include "platform/core/window_state.h"

namespace {

// Pass end times are fed in order to one pacer; each must get back the slot paired with it, in
// microseconds.
struct PacerCase {
    const char* name;
    int fps;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> passEndToSlot;  // microseconds
};

// Slots step one period apart from the first pass end plus one period, so at 25 fps: 1000 gives
// 41000, then 81000 and 121000. A pass ending at 52000 still gets 81000. A pass ending at 300000,
// past its slot by more than a period, gets 300000 itself, and the grid restarts there (340000,
// 380000) with no run of zero-length slots. At 60 fps the period is 1000000/60 truncated, 16666.
TEST(FramePacer, SlotsFollowAFixedGridWithoutDriftOrBurst) {
    const PacerCase cases[] = {
        {"first pass waits one period", 25, {{1000, 41000}}},
        {"passes on time keep the grid", 25, {{1000, 41000}, {41000, 81000}, {81000, 121000}}},
        {"a slightly late pass does not shift later slots",
         25,
         {{1000, 41000}, {52000, 81000}, {81000, 121000}}},
        {"a pass late by more than a period moves the grid, no catch-up burst",
         25,
         {{1000, 41000}, {300000, 300000}, {300500, 340000}, {340000, 380000}}},
        {"60 frames per second", 60, {{0, 16666}, {16666, 33332}}},
        {"no rate given falls back to the handheld's 25", 0, {{0, 40000}, {40000, 80000}}},
    };
    for (const PacerCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FramePacer pacer(c.fps);
        for (auto [passEnd, slot] : c.passEndToSlot) {
            EXPECT_EQ(pacer.NextSlot(passEnd), slot) << "pass ending at " << passEnd;
        }
    }
}

// ---- where a pass waits ----

struct PassStep {
    // Any other text is treated as "sleep" by Take.
    const char* what;  // "poll", "frame", "reveal" or "sleep"
    std::uint64_t nowUs;
    std::optional<std::uint64_t> untilUs;
};

// A poll goes to AtPoll; every other step is a present with its reason, through AfterPresent. A
// nullopt result means the pass does not wait there.
std::optional<std::uint64_t> Take(platform::PassPacer& pacing, const PassStep& step) {
    const std::string what = step.what;
    if (what == "poll") {
        return pacing.AtPoll(step.nowUs);
    }
    platform::PresentReason reason = what == "frame"    ? platform::PresentReason::kFrame
                                     : what == "reveal" ? platform::PresentReason::kRevealStep
                                                        : platform::PresentReason::kSleep;
    return pacing.AfterPresent(reason, step.nowUs);
}

// One 25 fps pacer serves all steps of a case. Frame at 1000 waits to 41000, so the poll at 41000
// in that pass returns nullopt. The frame at 45000 then waits to 81000 on the same grid. Reveal
// steps wait kRevealStepUs from their own time and leave the grid alone, so the first poll at
// 50000 starts it and waits to 90000.
TEST(PassPacer, EachPassWaitsOnceAndOnlyWhereItShould) {
    const struct {
        const char* name;
        std::vector<PassStep> steps;
    } cases[] = {
        {"a pass that shows a frame waits at the present, not again at the next poll",
         {{"frame", 1000, 41000}, {"poll", 41000, std::nullopt}, {"frame", 45000, 81000}}},
        {"an idle pass waits at its poll for the next slot on the same grid",
         {{"poll", 0, 40000},
          {"poll", 40000, 80000},
          {"frame", 81000, 120000},
          {"poll", 120000, std::nullopt},
          {"poll", 121500, 160000}}},
        {"reveal steps wait a display refresh each and leave the frame grid alone",
         {{"reveal", 5000, 5000 + platform::kRevealStepUs},
          {"reveal", 30000, 30000 + platform::kRevealStepUs},
          {"poll", 50000, 90000}}},
        {"a present before a sleep does not wait, and does not excuse the next poll",
         {{"sleep", 2000, std::nullopt}, {"poll", 1502000, 1542000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PassPacer pacing(25);
        for (const PassStep& step : c.steps) {
            EXPECT_EQ(Take(pacing, step), step.untilUs) << step.what << " at " << step.nowUs;
        }
    }
}

// ---- how a backend waits ----

TEST(HostWait, TurnsOfWholeMillisecondsUntilTheDeadlineAndAlwaysOne) {
    // Each turn is the remaining time rounded up to whole milliseconds. For 2500 µs: 3 ms, the
    // clock moves 1200 to 1200; then 1300 µs left gives 2, clock to 2400; then 100 µs left gives
    // 1, clock to 3400, past the deadline. A deadline already passed still takes one turn of 0.
    const struct {
        const char* name;
        std::uint64_t startUs, deadlineUs;
        std::vector<int> turns;
    } cases[] = {
        {"rounded up, and shorter as events wake the host early", 0, 2500, {3, 2, 1}},
        {"a deadline already passed still gives the host one look", 5000, 4000, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t now = c.startUs;
        std::vector<int> turns;
        // Events wake the host at the latest 1.2 ms into a turn.
        platform::HostWait wait{[&] { return now; },
                                [&](int ms) {
                                    turns.push_back(ms);
                                    // The fake clock advances by the requested time, capped at 1.2
                                    // ms per turn.
                                    now += std::min(ms * 1000, 1200);
                                }};
        wait.Until(c.deadlineUs);
        EXPECT_EQ(turns, c.turns);
    }
}

// The clock stands at 0 throughout. WhileAway keeps taking 100 ms turns while its test holds:
// three turns reach 300.
TEST(HostWait, WaitsWhileAwayUnlessACloseIsQueued) {
    int turns = 0;
    platform::HostWait wait{[] { return std::uint64_t{0}; }, [&](int ms) { turns += ms; }};
    wait.WhileAway([&] { return turns < 300; }, 100);
    EXPECT_EQ(turns, 300);
    // A WM_CLOSE in the queue ends the wait before any turn, even with a test that is always true.
    // The queue is cleared afterwards so later tests do not see it.
    platform::TheMessageQueue().push_back(MSG{nullptr, WM_CLOSE, 0, 0, 0, {0, 0}});
    wait.WhileAway([] { return true; }, 100);
    EXPECT_EQ(turns, 300) << "a queued close ends the wait at once";
    platform::TheMessageQueue().clear();
}

}  // namespace
