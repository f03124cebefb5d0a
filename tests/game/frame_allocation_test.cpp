// A round's frame allocates nothing, so its time never includes the allocator's: counted over
// whole main-loop passes (frame, GameTick, key messages) by replacing the global allocator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "assets/cues.h"
#include "platform/window.h"
#include "round_driver.h"

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    g_allocations += g_counting ? 1 : 0;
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

TEST(FrameAllocationTest, ARoundWithKeysTicksCatchesAndSplashesAllocatesNothing) {
    const UINT keys[] = {VK_RIGHT, VK_DOWN, VK_RETURN, VK_UP, VK_LEFT, VK_DOWN, VK_RETURN};
    long counted = 0, framesCounted = 0;
    round_test::RunRound(1, true, 700, [&](long frame) {
        g_counting = false;  // the test's own posting of messages is not the game's
        if (frame == 0) {    // a session has played every cue, its file found, before a round
            platform::RemoveObserver(&test::Log());  // the record of calls is the test's, too
            for (const auto& file :
                 std::filesystem::recursive_directory_iterator(test::DeviceDir())) {
                if (file.path().extension() == ".mc8") {
                    PlayCue((u"\\" + file.path().filename().u16string()).c_str());
                }
            }
        }
        counted += frame > 10 ? g_allocations : 0;
        framesCounted += frame > 10 ? 1 : 0;
        // Each key held for 30 frames in turn, and fish put on the line now and then, so that
        // the boat, the strike, landings, escapes and their effects all run.
        if (frame % 50 == 20 && frame < 370) {
            headless::KeyDown(keys[frame / 50]);
        } else if (frame % 50 == 0 && frame > 0 && frame < 400) {
            headless::KeyUp(keys[frame / 50 - 1]);
        }
        if (frame % 90 == 45) {
            round_test::Place(g_hookedFish, static_cast<int>(frame / 90 % 10),
                              static_cast<int>(frame / 90 % 6));
        }
        g_allocations = 0;
        g_counting = frame >= 10;
    });
    g_counting = false;
    EXPECT_EQ(counted, 0);
    EXPECT_GT(framesCounted, 600);
}

}  // namespace
