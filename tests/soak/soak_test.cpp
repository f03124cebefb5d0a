// A long seeded run of random input through every screen, checking cheaply after every pass
// what must always hold. REDIZOR_SOAK_PASSES sets its length (the sanitizer run uses 200000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "app/shell.h"
#include "game/fish.h"
#include "game/fishing_frame.h"
#include "game/round_state.h"
#include "platform/window.h"
#include "screens/intro.h"
#include "screens/options.h"
#include "screens/ranking.h"
#include "screens/title.h"
#include "support/game_run.h"

namespace {

// Every occupied slot holds a known kind of its size, on one of its two frames, near the scene.
bool FishSound(const FishSlot* slots, int count, int kinds, void (*size)(int, INT*, INT*)) {
    for (int i = 0; i < count; ++i) {
        const FishSlot& f = slots[i];
        INT w = 0, h = 0;
        size(f.kind, &w, &h);
        if (f.active == 1 &&
            (f.kind >= kinds || f.width != w || f.height != h || (f.frameX != 0 && f.frameX != w) ||
             f.x < -200 || f.x > 600 || f.y < -400 || f.y > 300)) {
            return false;
        }
    }
    return true;
}

long ResidentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * 4;
}

TEST(SoakTest, RandomInputThroughEveryScreenKeepsTheGameSound) {
    const char* env = std::getenv("REDIZOR_SOAK_PASSES");
    const long passes = env != nullptr ? std::atol(env) : 20000;
    std::mt19937 rng(20261206);
    long screensSeen[5] = {}, baselineKb = 0, grownKb = 0, firstFault = -1;
    const UINT keys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN};
    // Places worth tapping: just inside every button and line of every screen.
    std::vector<std::pair<int, int>> targets = {
        {0, TITLE_START_AREA.top + 1},
        {0, TITLE_MENU_AREA.top + 1},
        {0, ROUND_EXIT_AREA.top + 1},
        {0, RANKING_BACK_AREA.top + 1},
        {INTRO_BACK_BUTTON.left + 1, INTRO_BUTTON_ROW_TOP + 1},
        {INTRO_START_BUTTON.left + 1, INTRO_BUTTON_ROW_TOP + 1}};
    for (const MenuArea& a : {MENU_PACIFIC_LINE, MENU_SOUTH_LINE, MENU_AMAZON_LINE, MENU_EASY_LINE,
                              MENU_NORMAL_LINE, MENU_HARD_LINE, MENU_BACK_BUTTON, MENU_GO_BUTTON}) {
        targets.emplace_back(a.left, a.top);
    }
    auto onPass = [&](long pass) {
        const bool sound = g_screen <= SCREEN_INTRO && g_energy <= 170 &&
                           FishSound(g_swimFish, SWIM_SLOTS, 6, SwimFishSize) &&
                           FishSound(g_bottomFish, BOTTOM_SLOTS, 2, BottomFishSize) &&
                           FishSound(g_hookedFish, HOOKED_SLOTS, 8, HookedFishSize);
        firstFault = firstFault < 0 && !sound ? pass : firstFault;
        ++screensSeen[g_screen % 5];
        const unsigned roll = rng() % 100;
        if (roll < 12) {
            const UINT key = keys[rng() % 5];
            (rng() % 2 ? headless::KeyDown : headless::KeyUp)(key);
        } else if (roll < 16) {
            const auto [x, y] = rng() % 3 == 0 ? std::pair<int, int>{static_cast<int>(rng() % 240),
                                                                     static_cast<int>(rng() % 293)}
                                               : targets[rng() % targets.size()];
            // Quitting ends the soak, and leaving every round at once never lets one run out.
            const bool quits = g_screen == SCREEN_TITLE && y > TITLE_EXIT_AREA.top &&
                               y < TITLE_EXIT_AREA.bottom && x < TITLE_EXIT_AREA.right;
            const bool leavesRound = g_screen == SCREEN_FISHING && y > ROUND_EXIT_AREA.top &&
                                     x < ROUND_EXIT_AREA.right && rng() % 20 != 0;
            if (!quits && !leavesRound) {
                headless::Tap(x, y);
            }
        }
        baselineKb = pass == passes / 4 ? ResidentKb() : baselineKb;
        grownKb = pass == passes - 1 ? ResidentKb() - baselineKb : grownKb;
    };
    // Nothing reads the record of calls: unsubscribed, it neither costs nor grows.
    const test::RunResult result = test::RunGame(test::PackConfig(passes), onPass,
                                                 [] { platform::RemoveObserver(&test::Log()); });
    EXPECT_EQ(firstFault, -1) << "the screen, the energy or a fish went wrong on that pass";
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(result.exitedThroughExitProcess);
    EXPECT_GE(headless::PassCount(), passes) << "the game ran to the end of the soak";
    for (int s = 0; s < 5; ++s) {
        EXPECT_GT(screensSeen[s], 0) << "screen " << s << " was never reached";
    }
    EXPECT_LT(grownKb, 8 * 1024) << "resident memory grew over the run";
}

}  // namespace
