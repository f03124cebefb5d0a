// The pace every windowed backend gives the busy main loop.
#include "platform/core/frame_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

struct PacerCase {
    const char* name;
    int fps;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> passEndToSlot;  // microseconds
};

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

}  // namespace
