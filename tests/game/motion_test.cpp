// What moves, called directly: the game clock (the hook floating back, fish spawned into free
// slots), the hook (strike, keys, drift) and the fish.
#include <gtest/gtest.h>

#include "app/input.h"
#include "game/game_tick.h"
#include "game/hook.h"
#include "round_driver.h"

using namespace round_test;

namespace {

// Ticks the clock: "tick table slot: fish" for each fish spawned, with "cue" when the cue played.
std::string Spawns(int ticks) {
    std::string spawns;
    for (int t = 0; t < ticks; ++t) {
        FishSlot before[SWIM_SLOTS + BOTTOM_SLOTS];
        std::copy_n(g_swimFish, SWIM_SLOTS, before);
        std::copy_n(g_bottomFish, BOTTOM_SLOTS, before + SWIM_SLOTS);
        test::Log().Clear();
        GameTick();
        for (int i = 0; i < SWIM_SLOTS + BOTTOM_SLOTS; ++i) {
            const FishSlot& f = i < SWIM_SLOTS ? g_swimFish[i] : g_bottomFish[i - SWIM_SLOTS];
            if (f.active == 1 && before[i].active != 1) {
                spawns += std::to_string(g_tickCount) + (i < SWIM_SLOTS ? " swim " : " bottom ") +
                          std::to_string(i % SWIM_SLOTS) + ": " + Describe(f) +
                          (CueCount("p_sound.mc8") > 0 ? " cue; " : "; ");
            }
        }
    }
    return spawns;
}

TEST(ClockTest, HookFloatsBackByDepthAndFishAreSpawnedIntoTheFirstFreeSlotOnTheirTicks) {
    StartDirect();
    const INT cases[][2] = {{-1, -1},   {0, 18},    {54, 72},   {55, 77},   {84, 106},  {85, 110},
                            {119, 144}, {120, 124}, {199, 203}, {200, 196}, {419, 415}, {420, 420}};
    for (const auto& c : cases) {
        g_hookY = c[0];
        GameTick();
        EXPECT_EQ(g_hookY, c[1]) << "from y " << c[0];
    }
    RoundReset();
    g_tickCount = 0;
    // Kind (5 x boat + tick + slot) mod 6; even slots enter at x 0 heading right, odd ones at
    // x 420 heading left; y 150 + 7 x slot and 220 + 2 x slot; the cue on slots 0, 5 and 10.
    EXPECT_EQ(Spawns(16),
              "4 swim 0: kind 4 at (0, 150) right 37x29 cue; "
              "5 swim 1: kind 0 at (420, 157) left 63x35; "
              "6 swim 2: kind 2 at (0, 164) right 44x34; "
              "7 swim 3: kind 4 at (420, 171) left 37x29; "
              "7 bottom 0: kind 0 at (0, 220) right 71x41; "
              "12 swim 4: kind 4 at (0, 178) right 37x29; "
              "13 swim 5: kind 0 at (420, 185) left 63x35 cue; "
              "14 swim 6: kind 2 at (0, 192) right 44x34; "
              "14 bottom 1: kind 1 at (420, 222) left 28x30; "
              "15 swim 7: kind 4 at (420, 199) left 37x29; ");
    g_fishermanX = 20;  // 5 x 20 + tick 20 + slot 8 is 2 mod 6
    EXPECT_EQ(Spawns(4), "20 swim 8: kind 2 at (0, 206) right 44x34; ");
    g_tickCount = 56;  // wrapping onto tick 0: a bottom tick, but no swimmer tick
    g_bottomFish[1].active = 0;
    EXPECT_EQ(Spawns(4), "0 bottom 1: kind 1 at (420, 222) left 28x30; ");
    RoundReset();
    g_freezeCount = 5;  // only the frame driver counts it down
    EXPECT_EQ(Spawns(8), "") << "nothing comes while the fish are frozen";
    EXPECT_EQ(g_tickCount, 11) << "but the counter runs";
    EXPECT_EQ(g_hookY, 200) << "and the hook floats: 196, 200, ...";
}

// The hook after each of `frames` calls: its y and the strike count ('s'), its y or its x.
std::string Track(INT fishermanX, int frames, char what) {
    std::string track;
    for (int i = 0; i < frames; ++i) {
        UpdateHook(fishermanX);
        track += (track.empty() ? "" : " ") + std::to_string(what == 'x' ? g_hookX : g_hookY) +
                 (what == 's' ? "/" + std::to_string(g_strikeCount) : "");
    }
    return track;
}

TEST(HookTest, StrikeKeysAndDriftMoveTheHook) {
    StartDirect();
    g_keyEnter = 1;
    EXPECT_EQ(Track(0, 7, 's'), "170/9 140/8 110/7 80/6 50/5 20/0 20/0");
    EXPECT_EQ(g_keyEnter, 0) << "the press is used up";
    EXPECT_EQ(CueCount("\\taken_fish.mc8"), 1);
    g_hookY = 105;
    g_keyEnter = 1;
    EXPECT_EQ(Track(0, 3, 's'), "75/9 45/8 45/8") << "at exactly 45 it neither lifts nor ends";
    // The pull: 10 towards a fisherman 10 or more right of the hook or anywhere left of it.
    const INT pulls[][2] = {{110, 110}, {109, 100}, {100, 100}, {99, 90}, {0, 90}};
    for (const auto& p : pulls) {
        g_hookX = 100;
        g_hookY = 120;  // lifted to 90: out of the water, so no drift
        g_keyEnter = 1;
        EXPECT_EQ(Track(p[0], 1, 'x'), std::to_string(p[1])) << "fisherman at " << p[0];
    }
    RoundReset();
    const struct {
        INT* key;
        INT fisherman;
        bool facingRight;
        INT x, y;
        const char* track;  // y with a key held, x without
    } cases[] = {
        {&g_keyUp, 0, true, 40, 150, "153 146 149 152 145"},  // it hovers about the surface
        {&g_keyDown, 0, true, 40, 238, "243 243"},
        {&g_keyDown, 0, true, 40, 119, "126"},
        {&g_keyDown, 0, true, 40, 100, "107"},
        {nullptr, 100, true, 100, 200, "106 112 118 124 130 136 139 139"},  // to 39 right of him
        {nullptr, 100, false, 100, 200, "94 91 91"},    // or 9 left of him facing left
        {nullptr, 100, true, 100, 135, "101 102 103"},  // shallower, slower
        {nullptr, 100, true, 100, 150, "102 104"},
        {nullptr, 100, true, 100, 170, "104 108"},
        {nullptr, 200, true, 100, 135, "106 112"},  // far behind the boat: 5 more
        {nullptr, 100, false, 200, 135, "194 188"},
        {nullptr, 0, true, 50, 200, "44 38 39 39"},  // facing right but past the place
        {nullptr, 100, true, 100, 130, "100 100"}};  // not under water yet
    for (const auto& c : cases) {
        g_keyUp = g_keyDown = 0;
        if (c.key != nullptr) {
            *c.key = 1;
        }
        PlaceBoat(c.fisherman, c.facingRight);
        g_hookX = c.x;
        g_hookY = c.y;
        EXPECT_EQ(Track(c.fisherman, WordCount(c.track), c.key != nullptr ? 'y' : 'x'), c.track)
            << "from " << c.x << ", " << c.y;
    }
}

// The motion table's pairs from the start: (4, -3), (7, 3), (3, 5), (6, -4), (3, -5), (7, -6),
// (6, 4), (5, -5), (4, -6), (3, -6), ...; each fish moved takes the next.
TEST(FishTest, FishMoveInTheirBandsLeaveOnlyPastTheEdgesAndStayPutWhileFrozen) {
    StartDirect();
    Place(g_swimFish, 0, 0, 417, 170, 1);  // + 3: at 420 it is still in the water
    Place(g_swimFish, 1, 0, 6, 170, 0);    // - 6: at 0 too
    Place(g_swimFish, 2, 0, 419, 170, 1);  // + 2: gone at 421
    Place(g_swimFish, 3, 0, 1, 170, 0);    // - 2: gone at -1
    Place(g_swimFish, 4, 1, 300, 170, 0);  // the same pair (3, 5)
    UpdateAndDrawFish();
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        const FishSlot& f = g_swimFish[i];
        seen += f.active != 1 ? "gone " : std::to_string(f.x) + "," + std::to_string(f.y) + " ";
    }
    EXPECT_EQ(seen, "420,167 0,173 gone gone 298,175 ");
    EXPECT_EQ(g_motionIndex, 3);
    RoundReset();
    g_motionIndex = MOTION_PAIRS - 1;  // (5, 5), then from the start; bottom fish move first
    const struct {
        FishSlot& fish;
        INT x, y;
    } expected[] = {
        {Place(g_bottomFish, 2, 0, 200, 250, 0), 199, 250},  // held at the floor
        {Place(g_bottomFish, 3, 1, 100, 100, 1), 103, 104},  // escaped: + 3 more, sinks dy + 7
        {Place(g_swimFish, 0, 2, 100, 150, 1), 106, 153},
        {Place(g_swimFish, 1, 2, 100, 188, 1), 102, 190},   // held at the school's bottom
        {Place(g_swimFish, 2, 2, 100, 152, 1), 105, 150},   // and top
        {Place(g_swimFish, 15, 3, 300, 230, 0), 294, 190},  // escaped: 4 more, dives, held
        {Place(g_swimFish, 16, 4, 300, 120, 1), 310, 126},  // dives by |dy| all the same
    };
    UpdateAndDrawFish();
    for (const auto& e : expected) {
        EXPECT_EQ(std::make_pair(e.fish.x, e.fish.y), std::make_pair(e.x, e.y));
    }
    EXPECT_EQ(g_motionIndex, 6) << "the cursor wraps after the last pair";

    RoundReset();  // frozen fish stay put but keep their hit points current
    const FishSlot& swimmer = Place(g_swimFish, 0, 0, 100, 170, 1);
    const FishSlot& crawler = Place(g_bottomFish, 0, 1, 200, 230, 0);
    g_freezeCount = 1;
    UpdateAndDrawFish();
    EXPECT_EQ(g_freezeCount + g_motionIndex, 0);
    EXPECT_EQ(Describe(swimmer), "kind 0 at (100, 170) right 63x35");
    // The hit point lies half a height above the top edge.
    const INT hits[] = {swimmer.hitX, swimmer.hitY, crawler.hitX, crawler.hitY};
    EXPECT_EQ(std::vector<INT>(hits, hits + 4), (std::vector<INT>{131, 153, 214, 215}));
    UpdateAndDrawFish();  // moving again: the bottom fish takes pair 0, the swimmer (7, 3)
    EXPECT_EQ(Describe(swimmer), "kind 0 at (106, 173) right 63x35 frame 63");
}

}  // namespace
