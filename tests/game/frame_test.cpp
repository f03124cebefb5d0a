// One frame of the round (boat, hook drag, basket, swell, counters, dark water), the fallback
// to the South pictures and the round reset, called directly with the globals set.
#include <gtest/gtest.h>

#include <type_traits>

#include "app/input.h"
#include "assets/catalogue.h"
#include "game/art.h"
#include "game/catch.h"
#include "game/fishing_frame.h"
#include "game/hook.h"
#include "round_driver.h"
#include "screens/transitions.h"
#include "support/screen.h"

using namespace round_test;

namespace {

TEST(FrameTest, RoundResetRestoresTheValuesTheProgramStartsWith) {
    std::vector<long> start, reset;  // nothing has run in this process yet
    const auto each = [](auto&& f) {
        f(g_cameraX), f(g_frameTick), f(g_waveScrollX), f(g_fishermanX), f(g_redrawX);
        f(g_bottomScrollX), f(g_basketY), f(g_basketFull), f(g_hookX), f(g_hookY), f(g_energy);
        f(g_facingRight), f(g_basketRight), f(g_basketX), f(g_bob), f(g_bobRising);
        f(g_motionIndex), f(g_strikeCount), f(g_linePulse), f(g_hookedNext), f(g_splashCount);
        f(g_basketRush), f(g_inkCount), f(g_freezeCount), f(g_cheerCount);
        for (int i = 0; i < 36; ++i) {  // 20 swimming, 6 bottom and 10 hooked slots
            f((i < 20   ? g_swimFish[i]
               : i < 26 ? g_bottomFish[i - 20]
                        : g_hookedFish[i - 26])
                  .active);
        }
    };
    each([&](auto& v) { start.push_back(v); });
    each([](auto& v) { v = static_cast<std::decay_t<decltype(v)>>(v + 3); });
    RoundReset();
    each([&](auto& v) { reset.push_back(v); });
    EXPECT_EQ(reset, start);
}

// The boat, camera and hook after a frame with one key held.
std::string AfterFrame(bool right, INT boat, bool facingRight, INT hookX, INT hookY) {
    PlaceBoat(boat, facingRight);
    g_hookX = hookX;
    g_hookY = hookY;
    g_keyRight = right ? 1 : 0;
    g_keyLeft = right ? 0 : 1;
    FishingFrame();
    return std::to_string(g_fishermanX) + " " + std::to_string(g_cameraX) + " (" +
           std::to_string(g_hookX) + ", " + std::to_string(g_hookY) + ")";
}

TEST(FrameTest, BoatDragsAShallowHookAndOnceMoreAtTheEndsOfItsRange) {
    StartDirect();
    // Only above y 130; under water then, the drift takes it 1 + 5 pixels back to the boat.
    EXPECT_EQ(AfterFrame(true, 100, true, 200, 129), "120 60 (204, 136)");
    EXPECT_EQ(AfterFrame(true, 100, true, 200, 130), "120 60 (200, 130)");
    EXPECT_EQ(AfterFrame(false, 100, true, 200, 129), "80 40 (184, 136)");
    EXPECT_EQ(AfterFrame(false, 100, true, 200, 130), "80 40 (200, 130)");
    EXPECT_EQ(AfterFrame(true, 400, true, 200, 130), "400 200 (200, 130)");
    EXPECT_EQ(AfterFrame(false, 0, true, 200, 130), "0 0 (200, 130)");
    // Onto x 400 it drags twice; pushing on at 400 facing left takes 9 more off.
    EXPECT_EQ(AfterFrame(true, 380, true, 360, 120), "400 200 (381, 134)");
    EXPECT_EQ(g_bottomScrollX, 600);
    EXPECT_EQ(AfterFrame(true, 400, false, 300, 100), "400 200 (301, 107)");
    // At x 0 facing right the 10-pixel step is limited at 0 before the 9 are taken off.
    std::string hooks = AfterFrame(false, 0, true, 40, 100);
    for (int frame = 0; frame < 5; ++frame) {
        FishingFrame();
        hooks += " (" + std::to_string(g_hookX) + ", " + std::to_string(g_hookY) + ")";
    }
    EXPECT_EQ(hooks, "0 0 (21, 107) (2, 114) (-9, 121) (-9, 128) (-8, 135) (-7, 135)");
}

TEST(FrameTest, BasketFollowsTheBoatOnEasyAndPatrolsOnNormalAndHard) {
    // Level, boat, basket x, heading, rush before the frame; x, heading, rush after it. On easy
    // the boat ahead by 99, 100, 130, 180, 230 or behind by 0, 79, 80, 110, 160, 210; the rush
    // does nothing there. Normal and hard turn outside 30..370.
    const int cases[][8] = {{1, 200, 101, 0, 0, 101, 1, 0}, {1, 200, 100, 0, 0, 106, 1, 0},
                            {1, 300, 170, 1, 0, 179, 1, 0}, {1, 300, 120, 1, 0, 132, 1, 0},
                            {1, 300, 70, 1, 0, 85, 1, 0},   {1, 0, 0, 1, 0, 0, 0, 0},
                            {1, 0, 79, 1, 0, 79, 0, 0},     {1, 0, 80, 1, 0, 74, 0, 0},
                            {1, 0, 110, 1, 0, 101, 0, 0},   {1, 0, 160, 1, 0, 148, 0, 0},
                            {1, 0, 210, 1, 0, 195, 0, 0},   {1, 0, 100, 1, 7, 94, 0, 7},
                            {2, 0, 31, 0, 0, 29, 1, 0},     {2, 0, 29, 1, 0, 31, 1, 0},
                            {2, 0, 32, 0, 0, 30, 0, 0},     {2, 0, 369, 1, 0, 371, 0, 0},
                            {2, 0, 368, 1, 0, 370, 1, 0},   {2, 0, 200, 1, 3, 207, 1, 2},
                            {2, 0, 200, 0, 1, 193, 0, 0},   {2, 400, 200, 1, 0, 202, 1, 0},
                            {3, 0, 100, 1, 1, 114, 1, 0},   {3, 0, 100, 0, 2, 86, 0, 1},
                            {3, 0, 33, 0, 0, 29, 1, 0},     {3, 0, 367, 1, 0, 371, 0, 0}};
    for (const auto& c : cases) {
        StartDirect(static_cast<BYTE>(c[0]));
        PlaceBoat(c[1], true);
        g_basketX = c[2];
        g_basketRight = c[3];
        g_basketRush = static_cast<BYTE>(c[4]);
        FishingFrame();
        EXPECT_EQ((std::vector<int>{g_basketX, g_basketRight, g_basketRush}),
                  (std::vector<int>{c[5], c[6], c[7]}))
            << "level " << c[0] << ", boat " << c[1] << ", basket " << c[2];
    }
}

TEST(FrameTest, SwellAndCountersRunAndAStrikeHooksAFishThatThenHangsBelowTheHook) {
    StartDirect();
    // The strike takes the hook from (100, 200) to (104, 170): the hook point is (124, 180).
    PlaceBoat(100, true);
    g_hookX = 100;
    g_hookY = 200;
    g_keyEnter = 1;
    g_freezeCount = 3;
    g_frameTick = 118;
    Place(g_swimFish, 0, 1, 102, 197, 1);
    std::string bob, ticks;
    for (int frame = 0; frame < 32; ++frame) {
        FishingFrame();
        bob += std::to_string(g_bob);
        ticks += frame < 4 ? std::to_string(g_frameTick) + " " : "";
        EXPECT_EQ(g_hookedFish[0].active, 1);
        EXPECT_EQ(g_hookedFish[0].x, g_hookX - 10);
        EXPECT_EQ(g_hookedFish[0].y, g_hookY - 10);
    }
    EXPECT_EQ(bob, "12345678765432101234567876543210");
    EXPECT_EQ(ticks, "119 120 0 1 ");
}

TEST(FrameTest, WhileTheInkLastsTheWaterIsDarkExceptForASpotOfLightAtTheHook) {
    StartDirect();
    const auto darkLook = [](int x, int y) { return static_cast<BYTE>(1 + (3 * x + 7 * y) % 100); };
    const auto lightLook = [](int x, int y) { return static_cast<BYTE>(101 + (x + 5 * y) % 100); };
    const auto sceneLook = [](int x, int y) { return static_cast<BYTE>(201 + (x + y) % 50); };
    auto dark = test::MakePicture<Sprite>(240, 145, darkLook),
         light = test::MakePicture<Sprite>(50, 50, lightLook);
    auto scene = test::MakePicture<Sprite>(480, 293, sceneLook),
         frame = test::MakePicture<Sprite>(240, 293, sceneLook);
    g_img_dark[1] = dark.get();
    g_img_light[1] = light.get();
    g_sceneImage = scene.get();
    g_frameImage = frame.get();
    PlaceBoat(100, false);  // the hook drifts to x 46 and 52: the spot is cut at the left edge
    g_hookX = 40;
    g_hookY = 180;
    g_inkCount = 2;
    for (int frameNo = 0; frameNo < 3; ++frameNo) {  // two frames of ink, then none
        FishingFrame();
        EXPECT_EQ(g_inkCount, frameNo == 0 ? 1 : 0);
        // The view from the camera; in the water (y 148 on) the darkness laid at (0, 148) but
        // for a 50 x 50 spot of light centred on the hook's middle.
        const int lx = g_hookX - g_cameraX + 10, ly = g_hookY + 10;
        int mismatches = 0;
        for (int y = 0; y < 293; ++y) {
            for (int x = 0; x < 240; ++x) {
                const bool spot = x >= lx - 25 && x < lx + 25 && y >= ly - 25 && y < ly + 25;
                const BYTE expected = y < 148 || frameNo == 2 ? sceneLook(g_cameraX + x, y)
                                      : spot                  ? lightLook(x - lx + 25, y - ly + 25)
                                                              : darkLook(x, y - 148);
                mismatches += PixelOf(frame.get(), x, y) != expected;
            }
        }
        EXPECT_EQ(mismatches, 0) << "hook at (" << g_hookX << ", " << g_hookY << ")";
    }
    g_img_dark[1] = g_img_light[1] = nullptr;
    g_frameImage = g_sceneImage = nullptr;
}

// The status bar where the player reads it: the energy bar as long as the energy, the man at
// its end stepping with each point, the exit button.
TEST(FrameTest, StatusBarShowsTheEnergyTheManAndTheExit) {
    StartDirect();
    LoadAssets();
    EnterFishing(2, 1);
    for (INT energy : {60, 61}) {
        g_energy = energy;
        FishingFrame();
        SCOPED_TRACE(g_energy);
        EXPECT_TRUE(
            test::ShowsBlock(g_frameImage, 15, 12, g_img_eng_bar, 0, 0, g_energy, 6, false));
        EXPECT_TRUE(test::ShowsBlock(g_frameImage, 205, 5, RegionArt(g_img_eng_man),
                                     g_energy % 2 * 21, 0, 21, 27, true));
        EXPECT_TRUE(
            test::ShowsBlock(g_frameImage, 2, 266, RegionArt(g_img_exit), 0, 0, 50, 25, true));
    }
}

TEST(FrameTest, SlotsWithoutAPictureFallBackToTheSouthEntry) {
    auto south = test::MakePicture<Sprite>(2, 2, [](int, int) { return 1; });
    auto own = test::MakePicture<Sprite>(2, 2, [](int, int) { return 2; });
    Sprite empty;  // a picture object without pixels; ground 2's slots are null
    g_img_hook[0] = g_img_fish[0][5] = g_img_fisherman[0][0] = &empty;
    g_img_hook[1] = g_img_fish[1][5] = g_img_fisherman[1][0] = south.get();
    g_img_fisherman[1][1] = g_img_fisherman[2][0] = own.get();  // [2][0] where [1][3] would read
    for (int region : {0, 1, 2, 7}) {
        g_regionIndex = static_cast<BYTE>(region);
        g_difficultyIndex = static_cast<BYTE>(region == 1 ? 3 : 2);
        EXPECT_EQ(FishermanArt(), south.get()) << "ground " << region;
        EXPECT_EQ(RegionArt(g_img_hook), south.get()) << "ground " << region;
        EXPECT_EQ(SwimFishArt(5), south.get()) << "ground " << region;
    }
    EXPECT_EQ(SwimFishArt(6), nullptr);
    g_regionIndex = g_difficultyIndex = 1;
    EXPECT_EQ(FishermanArt(), own.get()) << "a slot with a picture is drawn";
}

}  // namespace
