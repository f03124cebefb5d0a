// Whole rounds through the headless backend, where the loop matters: the energy drains frame
// by frame until the round ends; the first frame is revealed; input arrives as messages.
#include <gtest/gtest.h>

#include <tuple>

#include "app/input.h"
#include "game/hook.h"
#include "platform/window.h"
#include "round_driver.h"

using namespace round_test;

namespace {

class RoundEndTest : public ::testing::TestWithParam<int> {};

TEST_P(RoundEndTest, RoundLeftAloneEndsWhenTheEnergyFallsBelowZero) {
    const long framesPerDrain = 6 - GetParam();  // easy 5, normal 4, hard 3
    const long expectedEnd = 171 * framesPerDrain;
    long endFrame = -1, presentsOnEnd = -1, wrongEnergyFrame = -1, presentsBefore = 0;
    std::string shown;  // presentations per frame: the reveal's fifteen steps, then plain copies
    size_t shownBefore = 0;
    RunRound(static_cast<BYTE>(GetParam()), true, expectedEnd + 3, [&](long frame) {
        const auto& log = test::Log();
        if (frame > 0 && endFrame < 0 && g_screen != SCREEN_FISHING) {
            endFrame = frame;
            presentsOnEnd = log.presents - presentsBefore;
            EXPECT_EQ(g_energy, 170) << "the round is reset";
            EXPECT_EQ(g_hookX, 40);
        } else if (frame > 0 && endFrame < 0) {
            const size_t steps = log.shown.size() - shownBefore;
            shown += frame == 1 || steps != 1 ? std::to_string(steps) + " " : "";
            const bool wrong = g_energy != 170 - frame / framesPerDrain;
            wrongEnergyFrame = wrongEnergyFrame < 0 && wrong ? frame : wrongEnergyFrame;
        }
        shownBefore = log.shown.size();
        presentsBefore = log.presents;
    });
    EXPECT_EQ(endFrame, expectedEnd);
    EXPECT_EQ(wrongEnergyFrame, -1);
    EXPECT_EQ(presentsOnEnd, 0) << "the frame that ends the round draws nothing";
    EXPECT_EQ(shown, "15 ") << "only the first frame is revealed, the others copied once";
}

INSTANTIATE_TEST_SUITE_P(Levels, RoundEndTest, ::testing::Values(1, 2, 3));

// A press inside the exit button leaves the round for the options menu; both bounds are
// strict. Meanwhile the right key, held from frame 2 on, moves the boat.
class ExitButtonTest : public ::testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(ExitButtonTest, PressLeavesOnlyInsideTheButton) {
    const int x = std::get<0>(GetParam()), y = std::get<1>(GetParam());
    const bool inside = std::get<2>(GetParam());
    RunRound(1, false, 6, [&](long frame) {
        if (frame == 0) {
            headless::KeyDown(VK_RIGHT);
        } else if (frame == 2) {
            headless::PenDown(x, y);
        } else if (frame == 4) {
            EXPECT_EQ(g_screen, inside ? SCREEN_OPTIONS : SCREEN_FISHING);
            EXPECT_EQ(g_fishermanX, inside ? 0 : 60) << "reset on the way out, or moved thrice";
            EXPECT_EQ(g_penDown, inside ? 0 : 1) << "a press that leaves is used up";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Bounds, ExitButtonTest,
                         ::testing::Values(std::tuple(0, 292, true), std::tuple(0, 270, false),
                                           std::tuple(49, 271, true), std::tuple(50, 271, false)));

}  // namespace
