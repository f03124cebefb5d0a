// The title screen: its stylus areas at and just past their strict bounds, the exit, the flag.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "assets/catalogue.h"
#include "platform/headless/headless.h"
#include "screen_driver.h"
#include "screens/title.h"

namespace {

using screens_test::Touch;

// A leaving pass draws nothing; with the stylus up nothing reacts (inside the exit: see below).
TEST(TitleTest, AreasActStrictlyInsideWithTheStylusDown) {
    const struct {
        TitleArea area;
        BYTE leadsTo;
        const char* cue;
    } areas[] = {{TITLE_START_AREA, SCREEN_FISHING, "\\n_taken_succ.mc8"},
                 {TITLE_MENU_AREA, SCREEN_OPTIONS, "\\menu.mc8"},
                 {TITLE_EXIT_AREA, SCREEN_TITLE, "\\exit.mc8"}};
    screens_test::WithAssets([&] {
        g_titleShown = 1;
        for (const auto& [r, leadsTo, cue] : areas) {
            const int in = leadsTo != SCREEN_TITLE;  // the stylus may go down inside
            const int points[][4] = {
                {in, r.right - 1, r.top + 1, in}, {in, 0, r.bottom - 1, in}, {0, 0, r.top + 1, 0},
                {1, r.right, r.top + 1, 0},       {1, 0, r.top, 0},          {1, 0, r.bottom, 0}};
            for (const auto& [down, x, y, acts] : points) {
                SCOPED_TRACE(testing::Message() << down << ": " << x << "," << y);
                g_screen = SCREEN_TITLE;
                test::Log().Clear();
                Touch(down, x, y);
                TitleFrame();
                EXPECT_EQ(g_screen, acts ? leadsTo : BYTE{SCREEN_TITLE});
                EXPECT_TRUE(screens_test::OnlyCue(acts ? cue : nullptr));
                EXPECT_EQ(screens_test::ShownCount(), acts ? 0u : 1u);
            }
        }
    });
}

// The exit area, the stylus as a message: cue, 1500 ms held, quit. Three clock messages queued
// ahead of the quit keep the loop going with the stylus still there, which does not repeat it.
TEST(TitleTest, ExitPlaysItsCueOncePausesAndQuits) {
    std::vector<DWORD> passEnds;
    test::RunResult result = screens_test::Run(
        50, [&](long) { passEnds.push_back(headless::Now()); },
        [] {
            headless::PenDown(TITLE_EXIT_AREA.right - 1, TITLE_EXIT_AREA.top + 1);  // pass 1
            for (int i = 0; i < 3; ++i) {
                headless::Timer(TICK_TIMER_ID);
            }
        });
    EXPECT_EQ(result.exitCode, 0);
    ASSERT_EQ(passEnds.size(), 4u) << "the quit message, behind the clock's, ends the loop";
    EXPECT_EQ(passEnds[1] - passEnds[0], 40u + 1500u) << "a pass, and the pause";
    EXPECT_EQ(g_exitRequested, 1);
    EXPECT_EQ(test::CueCount("\\exit.mc8"), 1);
}

// Three passes a frame; the counter's 201 values make frame 0 last six passes at the wrap.
TEST(TitleTest, FlagFramesFollowTheCounter) {
    const int steps[][3] = {{0, 0, 1}, {2, 0, 3},  {3, 1, 4},     {5, 1, 6},     {6, 2, 7},
                            {8, 2, 9}, {9, 0, 10}, {197, 2, 198}, {198, 0, 199}, {200, 0, 0}};
    screens_test::WithAssets([&] {
        EXPECT_EQ(g_flagFrame, 0);
        for (const auto& [counter, shown, counterAfter] : steps) {
            g_flagFrame = static_cast<BYTE>(counter);
            TitleFrame();
            EXPECT_TRUE(screens_test::ShowsBlock(g_frameImage, 109, 16, g_img_start_flag,
                                                 44 * shown, 0, 44, 31, true))
                << "counter " << counter;
            EXPECT_EQ(g_flagFrame, counterAfter);
        }
    });
}

}  // namespace
