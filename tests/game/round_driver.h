// Most rules are tables: tests call the procedure (GameTick, FishingFrame, ...) directly with
// the globals set (StartDirect). Where the loop matters, RunRound plays the game headless.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "app/shell.h"
#include "game/fish.h"
#include "game/round_state.h"
#include "platform/headless/headless.h"
#include "screens/transitions.h"
#include "support/game_run.h"
#include "support/images.h"
#include "support/screen.h"

namespace round_test {

using test::CueCount;
using test::PixelOf;

// The round is entered at the end of the first pass; onFrame(n) runs after round frame n and the
// message dispatched after it: a message posted from frame n acts in frame n + 2.
inline test::RunResult RunRound(BYTE difficulty, bool clock, long frames,
                                const std::function<void(long frame)>& onFrame) {
    test::GameConfig config = test::PackConfig(frames + 1);
    config.automaticTimer = clock;
    return test::RunGame(config, [&onFrame, difficulty](long pass) {
        if (pass == 0) {
            EnterFishing(2, difficulty);  // what the title's start area does
            g_screen = SCREEN_FISHING;
            test::Log().Clear();
        }
        onFrame(pass);
    });
}

// The platform without the program (cues reach test::Log()) and a round's starting state.
// Pictures the test does not set (test::MakePicture<Sprite>, key 0) are missing: none drawn.
inline void StartDirect(BYTE difficulty = 1) {
    headless::Install(test::PackConfig(0));
    test::Log().Clear();
    RoundReset();
    g_difficultyLevel = difficulty;
    g_regionIndex = 1;
}

inline void PlaceBoat(INT x, bool facingRight) {  // with the camera where the frame keeps it
    g_fishermanX = x;
    g_cameraX = x / 2;
    g_bottomScrollX = x / 20 * 30;
    g_facingRight = facingRight ? 1 : 0;
}

// Fills a slot of g_swimFish, g_bottomFish or g_hookedFish, with the kind's size in that table.
inline FishSlot& Place(FishSlot* table, int slot, int kind, INT x = 0, INT y = 0, INT dir = 1) {
    FishSlot& fish = table[slot];
    fish = FishSlot{1, dir, static_cast<BYTE>(kind), 0, x, y, 0, 0, 0, 0};
    (table == g_swimFish     ? SwimFishSize
     : table == g_bottomFish ? BottomFishSize
                             : HookedFishSize)(kind, &fish.width, &fish.height);
    return fish;
}

// "kind k at (x, y) right|left w x h", with " frame f" off the first frame; or "free".
inline std::string Describe(const FishSlot& f) {
    return f.active != 1 ? "free"
                         : "kind " + std::to_string(f.kind) + " at (" + std::to_string(f.x) + ", " +
                               std::to_string(f.y) + (f.direction == 1 ? ") right " : ") left ") +
                               std::to_string(f.width) + "x" + std::to_string(f.height) +
                               (f.frameX != 0 ? " frame " + std::to_string(f.frameX) : "");
}

inline int WordCount(const std::string& list) {  // words separated by single spaces
    return static_cast<int>(std::count(list.begin(), list.end(), ' ')) + 1;
}

}  // namespace round_test
