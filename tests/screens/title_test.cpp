// The title screen through real stylus messages: its three areas at and just past their
// bounds, the exit pause, the flag and the first-present rule.
#include <gtest/gtest.h>

#include <string>

#include "app/input.h"
#include "app/shell.h"
#include "assets/catalogue.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "screen_driver.h"
#include "screens/title.h"

namespace {

using screens_test::Route;

constexpr TitleArea kStart = TITLE_START_AREA, kExit = TITLE_EXIT_AREA, kMenu = TITLE_MENU_AREA;

struct AreaCase {
    int x, y;
    BYTE screen = SCREEN_TITLE;  // where the tap leads
    const char* cue = nullptr;   // the cue it plays, or null
};

class TitleAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(TitleAreaTest, TapLeadsWhereTheAreaSays) {
    const AreaCase c = GetParam();
    std::size_t blitsBefore = 0;
    Route run;
    run.legs = {{SCREEN_TITLE, 6}};
    screens_test::Walk(run, [&](int, long k) {
        if (k == 2) {
            test::Log().Clear();
            headless::Tap(c.x, c.y);
        } else if (k == 3) {
            blitsBefore = screens_test::ShownCount();
        } else if (k == 4) {
            // Frame 4 is the one that saw the stylus down.
            EXPECT_EQ(g_screen, c.screen);
            if (c.cue != nullptr) {
                EXPECT_EQ(screens_test::CueCount(c.cue), 1);
                EXPECT_EQ(test::Log().cues.size(), 1u);
                EXPECT_EQ(screens_test::ShownCount(), blitsBefore)
                    << "a leaving pass draws nothing";
            } else {
                EXPECT_TRUE(test::Log().cues.empty());
                EXPECT_EQ(screens_test::ShownCount(), blitsBefore + 1);
            }
            g_screen = 0xFF;  // no screen from here: what follows is other screens' business
        }
    });
}

// Inside the exit area the program quits: ExitPlaysItsCueOncePausesAndQuits covers it.
INSTANTIATE_TEST_SUITE_P(
    Bounds, TitleAreaTest,
    ::testing::Values(
        AreaCase{kStart.right - 1, kStart.top + 1, SCREEN_FISHING, "\\n_taken_succ.mc8"},
        AreaCase{0, kStart.bottom - 1, SCREEN_FISHING, "\\n_taken_succ.mc8"},
        AreaCase{kStart.right, kStart.top + 1}, AreaCase{0, kStart.top}, AreaCase{0, kStart.bottom},
        AreaCase{kMenu.right - 1, kMenu.top + 1, SCREEN_OPTIONS, "\\menu.mc8"},
        AreaCase{0, kMenu.bottom - 1, SCREEN_OPTIONS, "\\menu.mc8"},
        AreaCase{kMenu.right, kMenu.top + 1}, AreaCase{0, kMenu.top}, AreaCase{0, kMenu.bottom},
        AreaCase{kExit.right, kExit.top + 1}, AreaCase{0, kExit.top}, AreaCase{0, kExit.bottom}),
    screens_test::PointName<AreaCase>);

// The exit area plays its cue, holds the program for 1500 ms and ends it. Messages queued
// ahead of the quit keep the loop going a few passes with the stylus still held there: the
// cue does not play again.
TEST(TitleTest, ExitPlaysItsCueOncePausesAndQuits) {
    DWORD before = 0;
    long lastPass = 0;
    Route run;
    run.legs = {{SCREEN_TITLE, 100}};
    test::RunResult result = screens_test::Walk(run, [&](int, long k) {
        lastPass = k;
        if (k == 2) {
            test::Log().Clear();
            headless::PenDown(kExit.right - 1, kExit.top + 1);  // and never lifted
            for (int i = 0; i < 3; ++i) {
                headless::Timer(TICK_TIMER_ID);
            }
            before = headless::Now();
        }
    });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(result.exitedThroughExitProcess);
    EXPECT_EQ(lastPass, 6) << "the quit message, queued behind three ticks, ends the loop";
    EXPECT_EQ(g_exitRequested, 1);
    EXPECT_GE(headless::Now() - before, 1500u);
    EXPECT_LT(headless::Now() - before, 1800u);
    EXPECT_EQ(screens_test::CueCount("\\exit.mc8"), 1);
    EXPECT_EQ(test::Log().cues.size(), 1u);
}

TEST(TitleTest, StylusUpOverAnAreaDoesNothing) {
    Route run;
    run.legs = {{SCREEN_TITLE, 8}};
    screens_test::Walk(run, [&](int, long k) {
        if (k == 1) {
            for (const TitleArea& a : {kStart, kExit, kMenu}) {
                headless::PenUp(0, a.top + 1);
            }
        }
        if (k == 8) {
            EXPECT_EQ(g_screen, SCREEN_TITLE);
            EXPECT_EQ(g_exitRequested, 0);
        }
    });
}

// First frame after LoadAssets: the reveal's fifteen steps of one-row strips; then one copy per
// frame.
TEST(TitleTest, FirstFrameRevealsThenWholeFrames) {
    Route run;
    run.legs = {{SCREEN_TITLE, 4}};
    screens_test::Walk(run, [&](int, long k) {
        if (k == 0) {
            test::Log().Clear();
        } else if (k == 1) {
            const auto& shown = test::Log().shown;
            ASSERT_EQ(shown.size(), 15u);
            EXPECT_EQ(shown[0].reason, platform::PresentReason::kRevealStep);
            EXPECT_EQ(shown[14].reason, platform::PresentReason::kFrame);
            EXPECT_EQ(shown[14].copyRows, 1);
            EXPECT_EQ(g_titleShown, 1);
            test::Log().Clear();
        } else {
            EXPECT_EQ(screens_test::ShownCount(), 1u);
            EXPECT_TRUE(test::Log().AllWholeFrames());
            EXPECT_TRUE(screens_test::ScreenShowsFrame());
            test::Log().Clear();
        }
    });
}

// Which of the three flag frames the presented picture shows.
int ShownFlagFrame() {
    for (int frame = 0; frame < 3; ++frame) {
        if (screens_test::ShowsBlock(g_frameImage, 109, 16, g_img_start_flag, 44 * frame, 0, 44, 31,
                                     true)) {
            return frame;
        }
    }
    return -1;
}

// Three passes a frame; the counter's 201 values make frame 0 last six passes at the wrap.
TEST(TitleTest, FlagFramesFollowTheCounter) {
    struct Step {
        BYTE counterBefore;
        int frame;
        BYTE counterAfter;
    };
    const Step steps[] = {{0, 0, 1}, {2, 0, 3},  {3, 1, 4},     {5, 1, 6},     {6, 2, 7},
                          {8, 2, 9}, {9, 0, 10}, {197, 2, 198}, {198, 0, 199}, {200, 0, 0}};
    std::size_t i = 0;
    Route run;
    run.legs = {{SCREEN_TITLE, 2 + static_cast<long>(std::size(steps))}};
    screens_test::Walk(run, [&](int, long k) {
        if (k >= 2 && i < std::size(steps)) {
            if (k > 2) {
                EXPECT_EQ(ShownFlagFrame(), steps[i].frame)
                    << "counter " << +steps[i].counterBefore;
                EXPECT_EQ(g_flagFrame, steps[i].counterAfter);
                ++i;
            }
            if (i < std::size(steps)) {
                g_flagFrame = steps[i].counterBefore;
            }
        }
    });
    EXPECT_EQ(i, std::size(steps));
}

}  // namespace
