// The options menu: its lines at and just past their inclusive bounds with the highlight each
// choice shows, and the Back and Go buttons, which arm on the press and act on the release.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/shell.h"
#include "assets/catalogue.h"
#include "screen_driver.h"
#include "screens/options.h"

namespace {

using screens_test::ShowsBlock;
using screens_test::Touch;

// A point just past each edge of an area (inside: 0), then two opposite corners (inside: 1).
std::vector<std::array<int, 3>> EdgePoints(const MenuArea& a) {
    return {{a.left - 1, a.top, 0},     {a.left, a.top - 1, 0}, {a.right + 1, a.bottom, 0},
            {a.right, a.bottom + 1, 0}, {a.left, a.top, 1},     {a.right, a.bottom, 1}};
}

bool ShowsPressed(bool go) {
    return go ? ShowsBlock(g_frameImage, 180, 268, g_img_menu_go, 0, 0, 60, 23, false)
              : ShowsBlock(g_frameImage, 0, 267, g_img_menu_back, 0, 0, 90, 23, false);
}

// A touch on a line chooses it, and the next pass shows its highlight; starting from Pacific
// and normal.
TEST(OptionsTest, TouchOnALineChoosesAndHighlightsIt) {
    const struct {
        MenuArea area;
        BYTE region, difficulty;  // what it chooses, the other 0
        Image** highlight;
        int x, y, w;
    } lines[] = {{MENU_PACIFIC_LINE, 1, 0, &g_img_menu_pacific, 15, 87, 210},
                 {MENU_SOUTH_LINE, 2, 0, &g_img_menu_south, 15, 111, 210},
                 {MENU_AMAZON_LINE, 3, 0, &g_img_menu_amazon, 15, 136, 210},
                 {MENU_EASY_LINE, 0, 1, &g_img_menu_easy, 90, 200, 120},
                 {MENU_NORMAL_LINE, 0, 2, &g_img_menu_normal, 90, 224, 120},
                 {MENU_HARD_LINE, 0, 3, &g_img_menu_hard, 90, 248, 120}};
    screens_test::WithAssets([&] {
        EXPECT_EQ(g_region * 10 + g_difficulty, 12);
        for (const auto& line : lines) {
            for (const auto& p : EdgePoints(line.area)) {
                g_region = g_difficulty = 0;
                Touch(1, p[0], p[1]);
                OptionsFrame();
                EXPECT_EQ(g_region * 10 + g_difficulty, p[2] * (line.region * 10 + line.difficulty))
                    << p[0] << "," << p[1];
            }
            OptionsFrame();  // the stylus still on the line's corner
            EXPECT_TRUE(
                ShowsBlock(g_frameImage, line.x, line.y, *line.highlight, 0, 0, line.w, 23, false));
        }
        g_region = g_difficulty = 0;
        OptionsFrame();
        EXPECT_TRUE(ShowsBlock(g_frameImage, 0, 0, g_img_menu, 0, 0, 240, 293, false));
    });
}

// A press inside a button shows its pressed picture and arms the menu; the release there leaves,
// with the reveal. Go makes the round South and easy; Back keeps the choice.
TEST(OptionsTest, ButtonsArmOnThePressAndActOnTheRelease) {
    const struct {
        MenuArea area;
        BYTE leadsTo;
    } buttons[] = {{MENU_BACK_BUTTON, SCREEN_TITLE}, {MENU_GO_BUTTON, SCREEN_INTRO}};
    screens_test::WithAssets([&] {
        for (const auto& b : buttons) {
            const bool go = b.leadsTo == SCREEN_INTRO;
            for (const auto& p : EdgePoints(b.area)) {
                SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
                g_screen = SCREEN_OPTIONS;
                g_menuShown = 1;
                g_menuLeaving = 0;
                g_region = g_difficulty = 3;
                Touch(1, p[0], p[1]);
                OptionsFrame();
                EXPECT_EQ(g_menuArmed, p[2]);
                EXPECT_EQ(ShowsPressed(go), p[2] == 1);
                test::Log().Clear();
                Touch(0, p[0], p[1]);
                OptionsFrame();
                EXPECT_EQ(g_screen, p[2] ? b.leadsTo : BYTE{SCREEN_OPTIONS});
                EXPECT_EQ(g_menuArmed + 10 * g_menuLeaving, 10 * p[2]);
                EXPECT_EQ(screens_test::ShownCount(), p[2] ? 15u : 1u);
                EXPECT_EQ(g_region * 10 + g_difficulty, go && p[2] ? 21 : 33);
            }
        }
    });
}

}  // namespace
