// The fate of fish around the hook, called directly: hooked during a strike, landed in the
// basket or lost just above the water, the splash, and the score shown counting up.
#include <gtest/gtest.h>

#include "assets/catalogue.h"
#include "game/catch.h"
#include "game/hook.h"
#include "game/score.h"
#include "round_driver.h"

using namespace round_test;

namespace {

void HitPointAt(FishSlot* table, int slot, int kind, INT x, INT y) {
    FishSlot& fish = Place(table, slot, kind);
    fish.hitX = x;
    fish.hitY = y;
}

TEST(CatchTest, StrikeHooksFishWhoseHitPointIsStrictlyWithinHalfTheirSize) {
    StartDirect();
    g_hookX = 100;  // swimmers are tested around (120, 130), bottom fish around (110, 130)
    g_hookY = 120;
    // Swimmers of kind 2 (44 x 34) with hit points this far off; then an escaped one.
    const INT offsets[][2] = {{0, 0},  {21, 0},  {22, 0},  {-21, 0}, {-22, 0},  {0, 16},
                              {0, 17}, {0, -16}, {0, -17}, {21, 16}, {-21, -16}};
    for (int i = 0; i < 11; ++i) {
        HitPointAt(g_swimFish, i, 2, 120 + offsets[i][0], 130 + offsets[i][1]);
    }
    HitPointAt(g_swimFish, 15, 2, 120, 130);
    HitPointAt(g_bottomFish, 0, 1, 97, 130);   // 28 x 30: 13 from 110
    HitPointAt(g_bottomFish, 1, 1, 124, 130);  // 14 from 110, though 4 from 120
    HitPointAt(g_bottomFish, 3, 1, 110, 130);  // escaped
    HookFish();
    EXPECT_EQ(g_hookedFish[0].active, 0) << "no strike, no catch";
    g_strikeCount = 1;
    HookFish();
    std::string left;  // swimmers 0-15, bottom fish 0-3: 0 when hooked or never there
    for (int i = 0; i < 20; ++i) {
        left += std::to_string(i < 16 ? g_swimFish[i].active : g_bottomFish[i - 16].active);
    }
    EXPECT_EQ(left, "00101010100000010101");
    // Swimmers first, then bottom fish (bottom kind 1 is hooked kind 7), each with its size.
    const FishSlot &last = g_hookedFish[6], &bottom = g_hookedFish[7];
    EXPECT_EQ((std::vector<INT>{last.kind, last.width, last.height, bottom.kind, bottom.width,
                                bottom.height}),
              (std::vector<INT>{2, 38, 36, 7, 22, 22}));
    EXPECT_EQ(g_hookedNext, 8);
    for (int i = 0; i < 3; ++i) {  // the table is a ring: the eleventh replaces the oldest
        HitPointAt(g_swimFish, i, 5, 120, 130);
    }
    HookFish();
    EXPECT_EQ(g_hookedFish[0].kind, 5);
    EXPECT_EQ(g_hookedNext, 1);
}

TEST(CatchTest, HookLandsItsFishInTheBasketBoxForTheirWorthOrLosesThemAboveTheWater) {
    StartDirect();
    // With the basket at (100, 80) the box is x 110..135, y 110..140, and the escape strip
    // outside it y 131..149. The last case is in the box during a strike: nothing happens.
    const INT hooks[][2] = {{110, 110}, {135, 140}, {109, 110}, {110, 109}, {136, 140}, {110, 141},
                            {300, 130}, {300, 131}, {300, 149}, {300, 150}, {110, 110}};
    std::string fates;  // L landed, E escaped, - still on the hook
    for (const auto& h : hooks) {
        RoundReset();
        g_score = 0;
        g_basketY = 80;
        g_hookX = h[0];
        g_hookY = h[1];
        g_strikeCount = &h == &hooks[10] ? 1 : 0;
        Place(g_hookedFish, 0, 0);
        ResolveCatch();
        fates += g_hookedFish[0].active == 1 ? '-' : g_score > 0 ? 'L' : 'E';
    }
    EXPECT_EQ(fates, "LL--EE-EE--");
    // Kind, energy, score, and the effect counters rush, ink, freeze.
    const int values[][6] = {{0, 5, 500, 0, 0, 0},   {1, 8, 800, 0, 0, 0},
                             {2, 2, 200, 100, 0, 0}, {3, 3, 300, 0, 0, 0},
                             {4, 2, 200, 0, 100, 0}, {5, 15, 1500, 0, 0, 0},
                             {6, 12, 1200, 0, 0, 0}, {7, 20, 2000, 0, 0, 100},
                             {8, 5, 500, 0, 0, 0}};  // a kind off the table is worth kind 0's
    for (const auto& v : values) {
        RoundReset();
        g_score = 0;
        g_energy = 50;
        g_hookX = g_hookY = 120;
        g_basketY = 80;
        Place(g_hookedFish, 0, v[0]);
        ResolveCatch();
        EXPECT_EQ((std::vector<int>{g_energy - 50, g_score, g_basketRush, g_inkCount, g_freezeCount,
                                    g_basketFull, g_splashCount, g_cheerCount}),
                  (std::vector<int>{v[1], v[2], v[3], v[4], v[5], 1, 3, 16}))
            << "kind " << v[0];
    }
    // Energy is capped at 170, the score at the largest the eight digits show.
    g_energy = 160;
    g_score = 99998500;
    Place(g_hookedFish, 3, 5);
    ResolveCatch();
    EXPECT_EQ((std::vector<INT>{g_energy, g_score}), (std::vector<INT>{170, SCORE_LIMIT}));
    // Escaped fish go back to the first free escape slot of their table, heading by its parity.
    RoundReset();
    g_basketY = 80;
    g_hookX = 300;
    g_hookY = 140;
    Place(g_swimFish, 15, 0);
    Place(g_hookedFish, 4, 3);
    Place(g_hookedFish, 5, 7);
    ResolveCatch();
    EXPECT_EQ(g_hookedFish[4].active + g_hookedFish[5].active, 0);
    EXPECT_EQ(g_splashCount, 7) << "an escape starts its splash";
    EXPECT_EQ(Describe(g_swimFish[16]), "kind 3 at (310, 120) right 64x36");
    EXPECT_EQ(Describe(g_bottomFish[3]), "kind 1 at (310, 120) left 28x30");
}

TEST(CatchTest, SplashRunsThreeFramesAfterALandingFourAfterAnEscapeWithItsCue) {
    StartDirect();
    const struct {
        BYTE level, from;
        const char *counts, *cue;
    } cases[] = {{1, 3, "2 1 0", "\\n_taken_succ.mc8"},
                 {3, 7, "6 5 4 0", "\\p_taken_fail.mc8"},
                 {0, 7, "6 5 4 0", nullptr}};  // no cue off the levels
    for (const auto& c : cases) {
        g_difficultyLevel = c.level;
        g_splashCount = c.from;
        test::Log().Clear();
        std::string counts;
        while (g_splashCount != 0) {
            DrawSplash();
            counts += (counts.empty() ? "" : " ") + std::to_string(g_splashCount);
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(test::Log().cues.size(), c.cue != nullptr ? 1u : 0u);
        EXPECT_TRUE(c.cue == nullptr || CueCount(c.cue) == 1) << c.cue;
    }
}

TEST(ScoreTest, ShownScoreCountsUpByFiftyAFrameUntilItMeetsTheScore) {
    StartDirect();
    // Digit d of the strip is 9 x 11 with a value for every pixel: 1 + 11 d + row.
    auto digits = test::MakePicture<Sprite>(
        90, 11, [](int x, int y) { return static_cast<BYTE>(1 + x / 9 * 11 + y); });
    std::unique_ptr<Sprite> frame;  // a new empty one for each frame
    g_img_number[1] = digits.get();
    const struct {
        INT score, shownBefore;
        const char* frames;      // read back at x 155..225; "?" for a place not showing a digit
    } cases[] = {{0, 0, "0 0"},  // a round starts with a single 0 in the units place
                 {800, 0, "50 100 150 200 250 300 350 400 450 500 550 600 650 700 750 800 800"},
                 {1200, 1150, "1150 1200 1200"}};
    for (const auto& c : cases) {
        g_score = c.score;
        g_scoreShown = c.shownBefore;
        std::string shown;
        for (int i = 0; i < WordCount(c.frames); ++i) {
            frame = test::MakePicture<Sprite>(240, 293, [](int, int) { return 0; });
            g_frameImage = frame.get();
            DrawScore();
            std::string number;
            for (int x = 155; x <= 225; x += 10) {
                const int top = PixelOf(frame.get(), x, 277) - 1, d = top / 11;
                number += top < 0         ? (number.empty() ? "" : "?")
                          : top % 11 == 0 ? std::to_string(d)
                                          : "?";
            }
            shown += (i == 0 ? "" : " ") + number;
        }
        EXPECT_EQ(shown, c.frames);
        EXPECT_EQ(g_scoreShown, c.score);
    }
    g_img_number[1] = nullptr;
    g_frameImage = nullptr;
}

}  // namespace
