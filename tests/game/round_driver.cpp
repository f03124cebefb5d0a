/*
 * Test helpers that play a fishing round on the headless platform and set or read the game's
 * shared globals directly. RunRound enters the fishing screen during pass 0 and then hands every
 * pass to the test's callback. The key, tick and placement helpers change state that the game
 * reads on its next frame. ShownScore reads the score back from the presented frame by comparing
 * its pixels with the digit sprite laid over the scene.
 */
#include "round_driver.h"

#include <gtest/gtest.h>

#include "app/shell.h"
#include "assets/catalogue.h"
#include "game/fish.h"
#include "game/round_state.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "screens/transitions.h"

namespace round_test {

test::RunResult RunRound(const Options& options, const std::function<void(long)>& onFrame) {
    // One pass more than options.frames, since pass 0 is the pass in which the round is entered.
    test::GameConfig config = test::PackConfig(options.frames + 1);
    config.automaticTimer = options.clock;
    const BYTE difficulty = options.difficulty;
    return test::RunGame(config, [&onFrame, difficulty](long pass) {
        if (pass == 0) {
            // What the title's start area does.
            EnterFishing(2, difficulty);
            g_screen = SCREEN_FISHING;
            // Cleared after entering, so every cue logged from here on belongs to the round.
            test::Log().Clear();
        }
        onFrame(pass);
    });
}

void PressKey(UINT virtualKey) {
    headless::KeyDown(virtualKey);
}

void ReleaseKey(UINT virtualKey) {
    headless::KeyUp(virtualKey);
}

void Tick() {
    headless::Timer(TICK_TIMER_ID);
}

void PlaceBoat(INT x, bool facingRight) {
    g_fishermanX = x;
    // The camera and bottom layer follow the boat. For x = 100 the camera is at 50 and the bottom
    // at 100 / 20 * 30 = 150, because the division drops its remainder before the multiply.
    g_cameraX = x / 2;
    g_bottomScrollX = x / 20 * 30;
    g_facingRight = facingRight ? 1 : 0;
}

void PlaceSwimmer(int slot, int kind, INT x, INT y, INT direction) {
    FishSlot& fish = g_swimFish[slot];
    fish.active = 1;
    fish.kind = static_cast<BYTE>(kind);
    fish.frameX = 0;
    fish.x = x;
    fish.y = y;
    fish.direction = direction;
    // Width and height come from the kind's swimmer size table.
    SwimFishSize(kind, &fish.width, &fish.height);
}

void PlaceBottomFish(int slot, int kind, INT x, INT y, INT direction) {
    FishSlot& fish = g_bottomFish[slot];
    fish.active = 1;
    fish.kind = static_cast<BYTE>(kind);
    fish.frameX = 0;
    fish.x = x;
    fish.y = y;
    fish.direction = direction;
    BottomFishSize(kind, &fish.width, &fish.height);
}

void PlaceHooked(int slot, int hookedKind) {
    FishSlot& fish = g_hookedFish[slot];
    fish.active = 1;
    fish.kind = static_cast<BYTE>(hookedKind);
    fish.frameX = 0;
    // Only kind, frame and size are set; x, y and direction keep whatever the slot already held.
    HookedFishSize(hookedKind, &fish.width, &fish.height);
}

void ClearAllFish() {
    for (FishSlot& fish : g_swimFish) {
        // Only the active flag is cleared; the other fields stay as they were.
        fish.active = 0;
    }
    for (FishSlot& fish : g_bottomFish) {
        fish.active = 0;
    }
    for (FishSlot& fish : g_hookedFish) {
        fish.active = 0;
    }
}

namespace {

// True when the 9 x 11 place at (x, 277) of the frame shows digit d over the scene.
bool PlaceShows(int x, int d) {
    Sprite* digits = g_img_number[1];
    for (int row = 0; row < 11; ++row) {
        for (int col = 0; col < 9; ++col) {
            const BYTE source = PixelOf(digits, 9 * d + col, row);
            const BYTE shown = PixelOf(g_frameImage, x + col, 277 + row);
            // The frame shows the scene from g_cameraX onwards, so the scene is read that far to
            // the right. Where the digit pixel equals the sprite's key, the frame must show the
            // scene instead.
            const BYTE under = PixelOf(g_sceneImage, g_cameraX + x + col, 277 + row);
            if (shown != (source == digits->key ? under : source)) {
                return false;
            }
        }
    }
    return true;
}

bool PlaceBlank(int x) {
    for (int row = 0; row < 11; ++row) {
        for (int col = 0; col < 9; ++col) {
            if (PixelOf(g_frameImage, x + col, 277 + row) !=
                PixelOf(g_sceneImage, g_cameraX + x + col, 277 + row)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::string ShownScore() {
    std::string shown;
    // Eight places, from 155 to 225, ten apart. Leading blanks are skipped, but any blank after a
    // digit gives "?", so a number must run to the last place; an all-blank row gives "".
    for (int x = 155; x <= 225; x += 10) {
        if (PlaceBlank(x)) {
            if (!shown.empty()) {
                return "?";  // a gap inside the number
            }
            continue;
        }
        int found = -1;
        for (int d = 0; d < 10 && found < 0; ++d) {
            if (PlaceShows(x, d)) {
                found = d;
            }
        }
        if (found < 0) {
            return "?";
        }
        shown += static_cast<char>('0' + found);
    }
    return shown;
}

}  // namespace round_test
