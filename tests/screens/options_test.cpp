// The options menu through real stylus messages: its lines at and just past their inclusive
// bounds, the Back and Go buttons that arm on the press and act on the release, and its
// reveals.
#include <gtest/gtest.h>

#include <string>

#include "app/input.h"
#include "app/shell.h"
#include "assets/catalogue.h"
#include "platform/headless/headless.h"
#include "screen_driver.h"
#include "screens/options.h"

namespace {

using screens_test::Route;

constexpr MenuArea kBack = MENU_BACK_BUTTON, kGo = MENU_GO_BUTTON;

struct LineCase {
    MenuArea area;
    BYTE region, difficulty;  // the ground or the difficulty it chooses, the other 0
};

// The highlight the menu draws for a choice, as the presented frame shows it.
bool ShowsGround(BYTE region) {
    Image* pictures[] = {g_img_menu_pacific, g_img_menu_south, g_img_menu_amazon};
    const int rows[] = {87, 111, 136};
    return screens_test::ShowsBlock(g_frameImage, 15, rows[region - 1], pictures[region - 1], 0, 0,
                                    210, 23, false);
}

bool ShowsDifficulty(BYTE difficulty) {
    Image* pictures[] = {g_img_menu_easy, g_img_menu_normal, g_img_menu_hard};
    const int rows[] = {200, 224, 248};
    return screens_test::ShowsBlock(g_frameImage, 90, rows[difficulty - 1],
                                    pictures[difficulty - 1], 0, 0, 120, 23, false);
}

class OptionsLineTest : public ::testing::TestWithParam<LineCase> {};

// A tap every four passes: on two opposite corners of the line, which choose it, then just past
// each of its edges, which choose nothing.
TEST_P(OptionsLineTest, TapSelectsTheLineUnderIt) {
    const LineCase c = GetParam();
    const MenuArea& a = c.area;
    const int taps[][3] = {{a.left, a.top, 1},         {a.right, a.bottom, 1},
                           {a.left - 1, a.top, 0},     {a.left, a.top - 1, 0},
                           {a.right + 1, a.bottom, 0}, {a.right, a.bottom + 1, 0}};
    Route run;
    run.legs = {{SCREEN_TITLE, 1}, {SCREEN_OPTIONS, static_cast<long>(4 * std::size(taps))}};
    screens_test::Walk(run, [&](int leg, long k) {
        if (leg != 1 || k == 0) {
            return;
        }
        const int* tap = taps[(k - 1) / 4];
        const BYTE region = tap[2] ? c.region : 0, difficulty = tap[2] ? c.difficulty : 0;
        if (k % 4 == 1) {
            // Nothing chosen, so that any choice shows.
            g_region = 0;
            g_difficulty = 0;
            headless::Tap(tap[0], tap[1]);
        } else if (k % 4 == 3) {
            EXPECT_EQ(g_region, region) << "tap at " << tap[0] << "," << tap[1];
            EXPECT_EQ(g_difficulty, difficulty) << "tap at " << tap[0] << "," << tap[1];
        } else if (k % 4 == 0) {
            // Composition comes before the stylus test: the highlight shows one pass later.
            EXPECT_TRUE(region == 0 || ShowsGround(region));
            EXPECT_TRUE(difficulty == 0 || ShowsDifficulty(difficulty));
            EXPECT_EQ(g_screen, SCREEN_OPTIONS);
            EXPECT_EQ(g_menuArmed, 0);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OptionsLineTest,
    ::testing::Values(LineCase{MENU_PACIFIC_LINE, 1, 0}, LineCase{MENU_SOUTH_LINE, 2, 0},
                      LineCase{MENU_AMAZON_LINE, 3, 0}, LineCase{MENU_EASY_LINE, 0, 1},
                      LineCase{MENU_NORMAL_LINE, 0, 2}, LineCase{MENU_HARD_LINE, 0, 3}));

struct ButtonCase {
    int x, y;
    bool arms = false;
    BYTE leadsTo = SCREEN_OPTIONS;
};

class OptionsButtonTest : public ::testing::TestWithParam<ButtonCase> {};

// A tap is a press (arms, shows the pressed picture) and a release at the same point.
TEST_P(OptionsButtonTest, TapOnAButtonArmsAndLeavesOnTheRelease) {
    const ButtonCase c = GetParam();
    Route run;
    run.legs = {{SCREEN_TITLE, 1}, {SCREEN_OPTIONS, 5}};
    screens_test::Walk(run, [&](int leg, long k) {
        if (leg != 1) {
            return;
        }
        if (k == 1) {
            headless::Tap(c.x, c.y);
        } else if (k == 3) {
            EXPECT_EQ(g_menuArmed, c.arms ? 1 : 0);
            EXPECT_EQ(g_screen, SCREEN_OPTIONS);
        } else if (k == 4) {
            EXPECT_EQ(g_screen, c.leadsTo);
            g_screen = 0xFF;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, OptionsButtonTest,
    ::testing::Values(ButtonCase{kBack.left, kBack.top, true, SCREEN_TITLE},
                      ButtonCase{kBack.right, kBack.bottom, true, SCREEN_TITLE},
                      ButtonCase{kGo.left, kGo.top, true, SCREEN_INTRO},
                      ButtonCase{kGo.right, kGo.bottom, true, SCREEN_INTRO},
                      ButtonCase{kBack.left - 1, kBack.top}, ButtonCase{kBack.left, kBack.top - 1},
                      ButtonCase{kBack.right + 1, kBack.bottom}, ButtonCase{kGo.left - 1, kGo.top},
                      ButtonCase{kBack.right, kBack.bottom + 1},
                      ButtonCase{kGo.right + 1, kGo.bottom}),
    screens_test::PointName<ButtonCase>);

bool ScreenShowsBack() {
    return screens_test::ShowsBlock(g_frameImage, 0, 267, g_img_menu_back, 0, 0, 90, 23, false);
}

bool ScreenShowsGo() {
    return screens_test::ShowsBlock(g_frameImage, 180, 268, g_img_menu_go, 0, 0, 60, 23, false);
}

// Back pressed and held: its picture on exactly one presented frame; the release inside it
// runs LoadAssets again (one more start picture and cue, no loading screen) and the title
// reveals itself.
TEST(OptionsTest, BackShowsItsPictureOnceAndReturnsToTheTitle) {
    int framesWithBack = 0;
    Route run;
    run.legs = {{SCREEN_TITLE, 1}, {SCREEN_OPTIONS, 12}, {SCREEN_TITLE, 2}};
    screens_test::Walk(run, [&](int leg, long k) {
        if (leg == 1 && k == 1) {
            headless::PenDown(kBack.left, kBack.top);
        } else if (leg == 1 && k >= 3 && k < 10) {
            EXPECT_TRUE(screens_test::ScreenShowsFrame());
            framesWithBack += ScreenShowsBack() ? 1 : 0;
            EXPECT_EQ(g_screen, SCREEN_OPTIONS) << "no release yet";
        } else if (leg == 1 && k == 10) {
            headless::PenUp(kBack.left, kBack.top);  // dispatched after frame 11; frame 12 sees it
        } else if (leg == 1 && k == 11) {
            test::Log().Clear();
        } else if (leg == 2 && k == 0) {
            EXPECT_EQ(screens_test::OpenedCount("\\image\\start.dc8"), 1);
            EXPECT_EQ(test::Log().filesOpened.size(), 1u);
            EXPECT_EQ(screens_test::CueCount("\\start.mc8"), 1);
            EXPECT_EQ(test::Log().cues.size(), 1u);
            EXPECT_EQ(test::Log().presents, 1) << "only the leaving pass's reveal";
            EXPECT_EQ(screens_test::ShownCount(), 15u);
            EXPECT_EQ(g_menuLeaving, 1);
            EXPECT_EQ(g_menuArmed, 0);
            EXPECT_EQ(g_titleShown, 0);
            test::Log().Clear();
        } else if (leg == 2 && k == 1) {
            EXPECT_EQ(screens_test::ShownCount(), 15u) << "the title reveals itself again";
        }
    });
    EXPECT_EQ(framesWithBack, 1);
}

// Pressing Back, sliding off and lifting leaves the menu armed; a later tap on Go performs
// Go without ever showing the pressed Go picture.
TEST(OptionsTest, ArmedByBackReleasedOnGoPerformsGo) {
    bool goShown = false;
    Route run;
    run.legs = {{SCREEN_TITLE, 1}, {SCREEN_OPTIONS, 14}};
    screens_test::Walk(run, [&](int leg, long k) {
        if (leg != 1) {
            return;
        }
        if (k == 1) {
            headless::PenDown(kBack.left, kBack.top);
            headless::PenUp(kBack.left, kBack.top - 1);
        } else if (k == 6) {
            EXPECT_EQ(g_menuArmed, 1);
            EXPECT_EQ(g_screen, SCREEN_OPTIONS);
            headless::PenDown(kGo.left, kGo.top);
        } else if (k > 6 && k < 10) {
            goShown = goShown || ScreenShowsGo();
            EXPECT_EQ(g_screen, SCREEN_OPTIONS) << "held on Go: no leaving until the release";
        } else if (k == 10) {
            headless::PenUp(kGo.left, kGo.top);
        } else if (k == 12) {
            EXPECT_EQ(g_screen, SCREEN_INTRO);
            EXPECT_EQ(g_menuArmed, 0);
            g_screen = 0xFF;
        }
    });
    EXPECT_FALSE(goShown);
}

// The menu's choices only change its highlights: Go always leads to ground 2 on easy, and
// the reopened menu shows that.
TEST(OptionsTest, GoResetsTheChoiceToSouthAndEasy) {
    Route run;
    run.legs = {{SCREEN_TITLE, 1}, {SCREEN_OPTIONS, 10}, {SCREEN_INTRO, 1}, {SCREEN_OPTIONS, 2}};
    screens_test::Walk(run, [&](int leg, long k) {
        if (leg == 1 && k == 1) {
            headless::Tap(MENU_AMAZON_LINE.left, MENU_AMAZON_LINE.top);
        } else if (leg == 1 && k == 5) {
            headless::Tap(MENU_HARD_LINE.left, MENU_HARD_LINE.top);
        } else if (leg == 1 && k == 9) {
            EXPECT_EQ(g_region, 3);
            EXPECT_EQ(g_difficulty, 3);
        } else if (leg == 2 && k == 0) {
            EXPECT_EQ(g_region, 2);
            EXPECT_EQ(g_difficulty, 1);
        } else if (leg == 3 && k == 2) {
            EXPECT_TRUE(ShowsGround(2));
            EXPECT_TRUE(ShowsDifficulty(1));
        }
    });
}

// Back keeps the choice: the menu opened again shows it.
TEST(OptionsTest, BackKeepsTheChoice) {
    Route run;
    run.legs = {{SCREEN_TITLE, 1}, {SCREEN_OPTIONS, 6}, {SCREEN_TITLE, 1}, {SCREEN_OPTIONS, 2}};
    screens_test::Walk(run, [&](int leg, long k) {
        if (leg == 1 && k == 1) {
            headless::Tap(MENU_AMAZON_LINE.left, MENU_AMAZON_LINE.top);
        } else if (leg == 3 && k == 2) {
            EXPECT_EQ(g_region, 3);
            EXPECT_EQ(g_difficulty, 2);
            EXPECT_TRUE(ShowsGround(3));
            EXPECT_TRUE(ShowsDifficulty(2));
        }
    });
}

// First pass after EnterMenu and the leaving pass are reveals; every other pass one copy.
TEST(OptionsTest, RevealsOnEntryAndOnLeavingOnly) {
    std::vector<std::size_t> blits;
    Route run;
    run.legs = {{SCREEN_TITLE, 1}, {SCREEN_OPTIONS, 11}};
    screens_test::Walk(run, [&](int leg, long k) {
        if (leg != 1) {
            return;
        }
        if (k == 8) {
            headless::Tap(kGo.left, kGo.top);  // pressed on frame 10, left on frame 11
        }
        if (k > 0) {
            blits.push_back(screens_test::ShownCount());
        }
        test::Log().Clear();
        if (k == 11) {
            EXPECT_EQ(g_screen, SCREEN_INTRO);
            g_screen = 0xFF;
        }
    });
    const std::vector<std::size_t> expected = {15, 1, 1, 1, 1, 1, 1, 1, 1, 1, 15};
    EXPECT_EQ(blits, expected);
}

}  // namespace
