// A round's frame allocates nothing: every picture, table and buffer it uses exists before
// the round starts, so a frame's time never includes the allocator's. Counted over whole
// main-loop passes (the frame, the timer's GameTick, key messages) by replacing the global
// allocator in this test program. The platform finds a cue's file on its first play and
// remembers it; a session has played every cue on the screens before, so the test plays
// each once before it counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/input.h"
#include "app/shell.h"
#include "assets/cues.h"
#include "game/round_state.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "round_driver.h"

namespace {

bool g_counting = false;
long g_allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) {
        ++g_allocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace round_test;

// Keys a player might hold over a round, as (first frame, key), each held 30 frames.
struct Hold {
    long frame;
    UINT key;
};
const Hold kHolds[] = {{20, VK_RIGHT}, {60, VK_DOWN},  {100, VK_RETURN}, {140, VK_UP},
                       {180, VK_LEFT}, {240, VK_DOWN}, {300, VK_RETURN}, {360, VK_UP}};

void PlayEveryCue() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(test::DeviceDir())) {
        if (entry.path().extension() == ".mc8") {
            std::u16string name = u"\\" + entry.path().filename().u16string();
            PlayCue(name.c_str());
        }
    }
}

TEST(FrameAllocationTest, ARoundWithKeysTicksCatchesAndSplashesAllocatesNothing) {
    long counted = 0;
    long perFrame[2] = {0, 0};  // frames with and without allocations
    RunRound({1, true, 700}, [&](long frame) {
        g_counting = false;  // the test's own posting of messages is not the game's
        if (frame == 0) {
            platform::RemoveObserver(&test::Log());  // the record of calls is the test's, too
            PlayEveryCue();
        }
        if (frame > 10) {
            perFrame[g_allocations > 0] += 1;
            counted += g_allocations;
        }
        for (const Hold& h : kHolds) {
            if (frame == h.frame) {
                PressKey(h.key);
            } else if (frame == h.frame + 30) {
                ReleaseKey(h.key);
            }
        }
        // Fish on the line at times, so that landings and escapes run their effects.
        if (frame % 90 == 45) {
            PlaceHooked(static_cast<int>(frame / 90) % 10, static_cast<int>(frame / 90) % 6);
        }
        g_allocations = 0;
        g_counting = frame >= 10;
    });
    g_counting = false;
    EXPECT_EQ(counted, 0) << perFrame[1] << " of " << perFrame[0] + perFrame[1]
                          << " frames allocated";
    EXPECT_GT(perFrame[0], 600);
}

}  // namespace
