// The intro page, its pictures numbered so that the frame tells which source pixel each of its
// pixels shows. Difficulties 2 and 3 show what a fuller menu would lead to.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/shell.h"
#include "assets/catalogue.h"
#include "screen_driver.h"
#include "screens/intro.h"
#include "screens/options.h"

namespace {

int Code(int x, int y) {
    return (x + 7 * y) % 255;
}

// The code of the source pixel that the frame's pixel (x, y) shows; -1 for the background.
int CodeAt(int x, int y) {
    return test::PixelOf(g_frameImage, x, y) - 1;
}

// Runs body with the page's pictures numbered 1 + Code, sprites keyed on 0, the background 0.
void WithNumberedPage(const std::function<void()>& body) {
    screens_test::WithAssets([&] {
        for (Image* p : std::initializer_list<Image*>{g_img_intro, g_img_intro_n, g_img_intro_j,
                                                      g_img_intro_p, g_img_intro_p2, g_img_profile,
                                                      g_img_favorite, g_img_story}) {
            for (int y = 0; y < p->Height(); ++y) {
                for (int x = 0; x < p->Width(); ++x) {
                    *p->PixelAddress(x, y) = p == g_img_intro ? 0 : 1 + Code(x, y);
                }
            }
            if (auto* sprite = dynamic_cast<Sprite*>(p)) {
                sprite->key = 0;
            }
        }
        body();
    });
}

// One pass of the page that leaves the difficulty, tick and scroll given.
void Pass(BYTE difficulty, int tick, int scroll) {
    g_difficulty = difficulty;
    g_introTick = static_cast<BYTE>(tick == 0 ? 240 : tick - 1);
    g_storyScroll = static_cast<WORD>(scroll - 1);
    IntroFrame();
}

// Frame pixel (x, y) shows source pixel (sx, sy), or the background when sx < 0.
void ExpectShown(const std::vector<std::array<int, 4>>& probes, int tick) {
    for (const auto& [x, y, sx, sy] : probes) {
        EXPECT_EQ(CodeAt(x, y), sx < 0 ? -1 : Code(sx, sy))
            << "tick " << tick << " at " << x << "," << y;
    }
}

// The window's rows from top show the story from sourceRow on; checked beside the favourites.
TEST(IntroTest, StoryWindowShowsTheRowsOfItsScroll) {
    const struct {
        BYTE difficulty;
        int scroll, top, height, sourceRow, scrollAfter;
    } cases[] = {{1, 12, 234, 6, 0, 12},      {2, 139, 171, 69, 153, 139},
                 {2, 140, 170, 70, 153, 140}, {2, 200, 170, 46, 183, 200},
                 {2, 292, 170, 0, 153, 292},  {2, 293, 240, 0, 153, 0},
                 {1, 306, 170, 70, 83, 306},  {1, 308, 170, 69, 84, 308},
                 {3, 280, 170, 35, 299, 280}, {3, 351, 240, 0, 229, 0}};
    WithNumberedPage([&] {
        for (const auto& c : cases) {
            Pass(c.difficulty, 1, c.scroll);
            EXPECT_EQ(g_storyScroll, c.scrollAfter);
            for (int x : {3, 4, 10, 235, 236}) {
                for (int y = 169; y <= 240; ++y) {
                    const bool story = x >= 4 && x < 236 && y >= c.top && y < c.top + c.height;
                    ASSERT_EQ(CodeAt(x, y), story ? Code(x - 4, c.sourceRow + y - c.top) : -1)
                        << "scroll " << c.scroll << " at " << x << "," << y;
                }
            }
        }
    });
}

// The portrait's frame at (50, 50), the profile's column at (150, 30) and the favourites' band
// at (24, 160), each at two opposite corners and just past one; the tick has 241 values.
TEST(IntroTest, PortraitProfileAndFavouritesFollowDifficultyAndTick) {
    const struct {
        BYTE difficulty;
        int tick, frame;
    } cases[] = {{1, 2, 0}, {1, 3, 1}, {1, 11, 3}, {1, 12, 0}, {1, 0, 0},
                 {2, 5, 0}, {2, 6, 1}, {2, 12, 0}, {2, 239, 1}};
    WithNumberedPage([&] {
        for (const auto& c : cases) {
            Pass(c.difficulty, c.tick, 1);  // no story yet
            EXPECT_EQ(g_introTick, c.tick);
            const int x = 100 * c.frame, col = 84 * (c.difficulty - 1),
                      row = 23 * (c.difficulty - 1);
            const std::vector<std::array<int, 4>> probes = {
                {50, 50, x, 0},    {149, 159, x + 99, 109},   {150, 105, -1, 0},
                {150, 30, col, 0}, {233, 104, col + 83, 74},  {234, 30, -1, 0},
                {24, 160, 0, row}, {215, 182, 191, row + 22}, {24, 183, -1, 0}};
            ExpectShown(probes, c.tick);
        }
    });
}

// Difficulty 3: the head alternates every 4 ticks and shows its third frame in ticks 1 to 6 of
// each 60; the flying piece shows in ticks 3 to 5 of each 40, the hand in 1 to 6; the portrait
// goes over them; the favourites band is 26 rows.
TEST(IntroTest, HardPortraitPiecesFollowTheTick) {
    const struct {
        int tick, headX;
        bool flying, hand;
    } steps[] = {{3, 80, true, true},    {5, 80, true, true},  {6, 80, false, true},
                 {7, 40, false, false},  {41, 0, false, true}, {44, 40, true, true},
                 {62, 80, false, false}, {0, 0, false, false}};
    WithNumberedPage([&] {
        for (const auto& s : steps) {
            Pass(3, s.tick, 1);
            const int r = s.tick % 40, hand = s.hand ? 146 : -1, palm = s.hand ? 162 : -1;
            const int pieceX = s.flying ? 67 - 13 * r : 28, pieceY = s.flying ? 70 - 2 * r : 64,
                      piece = s.flying ? 120 : -1;
            const std::vector<std::array<int, 4>> probes = {
                {70, 60, s.headX + 3, 1},   {106, 94, s.headX + 39, 35}, {50, 95, 0, 0},
                {137, 148, 87, 53},         {50, 72, hand, 0},           {66, 94, palm, 22},
                {pieceX, pieceY, piece, 0}, {215, 185, 191, 71},         {24, 186, -1, 0}};
            ExpectShown(probes, s.tick);
        }
    });
}

// Back and Start act strictly inside their bounds; leaving restarts the story.
TEST(IntroTest, ButtonsActStrictlyInside) {
    const struct {
        IntroButton area;
        BYTE leadsTo;
        const char* cue;
    } buttons[] = {{INTRO_BACK_BUTTON, SCREEN_OPTIONS, "\\menu.mc8"},
                   {INTRO_START_BUTTON, SCREEN_FISHING, "\\j_taken_succ.mc8"}};
    constexpr int kTop = INTRO_BUTTON_ROW_TOP, kBottom = INTRO_BUTTON_ROW_BOTTOM;
    screens_test::WithAssets([&] {  // ground 1 and difficulty 2, as the program starts
        g_introShown = 1;
        for (const auto& [a, leadsTo, cue] : buttons) {
            const int points[][3] = {{a.left + 1, kTop + 1, 1}, {a.right - 1, kBottom - 1, 1},
                                     {a.left, kTop + 1, 0},     {a.right, kBottom - 1, 0},
                                     {a.left + 1, kTop, 0},     {a.left + 1, kBottom, 0}};
            for (const auto& [x, y, acts] : points) {
                SCOPED_TRACE(testing::Message() << x << "," << y);
                g_screen = SCREEN_INTRO;
                g_storyScroll = 5;
                test::Log().Clear();
                screens_test::Touch(1, x, y);
                IntroFrame();
                EXPECT_EQ(g_screen, acts ? leadsTo : BYTE{SCREEN_INTRO});
                EXPECT_TRUE(screens_test::OnlyCue(acts ? cue : nullptr));
                EXPECT_EQ(g_storyScroll, acts ? 0 : 6);
            }
        }
    });
}

}  // namespace
