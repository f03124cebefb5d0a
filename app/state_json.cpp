// The game's state as one JSON object, for the headless runner's traces.
#include <charconv>

#include "app/input.h"
#include "app/shell.h"
#include "app/state_json.h"
#include "assets/catalogue.h"
#include "game/catch.h"
#include "game/fish.h"
#include "game/game_tick.h"
#include "game/hook.h"
#include "game/round_state.h"
#include "screens/intro.h"
#include "screens/options.h"
#include "screens/ranking.h"
#include "screens/title.h"

// The screen is held as a BYTE and returned here widened to int, so the runner compares it against
// the SCREEN_ values as plain numbers.
int GameScreenState() {
    return g_screen;
}

// std::to_chars writes no terminator, so only the characters up to the returned ptr are appended.
// A long long needs at most 20 characters (19 digits and a sign), which fits in the 24-character
// buffer. For example, -42 appends "-42".
void AppendJsonNumber(std::string& out, long long value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string GameStateJson() {
    std::string out;
    AppendGameStateJson(out);
    return out;
}

// The first field opens the object with {, and each later field adds ", " before its name. The
// fish tables always write a leading comma, so they rely on at least one field having come before
// them. The result looks like {"g_screen": 2, "g_penDown": 0, ...}.
void AppendGameStateJson(std::string& out) {
    bool first = true;
    auto field = [&](const char* name, long long value) {
        out += first ? "{\"" : ", \"";
        out += name;
        out += "\": ";
        AppendJsonNumber(out, value);
        first = false;
    };
// Stringizing the global gives a key that is exactly its identifier, so g_screen becomes
// "g_screen". The cast sends BYTE, INT and flag values alike through the one number writer.
#define REDIZOR_FIELD(name) field(#name, static_cast<long long>(name))
    REDIZOR_FIELD(g_screen);
    REDIZOR_FIELD(g_penDown);
    REDIZOR_FIELD(g_penX);
    REDIZOR_FIELD(g_penY);
    REDIZOR_FIELD(g_keyUp);
    REDIZOR_FIELD(g_keyDown);
    REDIZOR_FIELD(g_keyLeft);
    REDIZOR_FIELD(g_keyRight);
    REDIZOR_FIELD(g_keyEnter);
    REDIZOR_FIELD(g_region);
    REDIZOR_FIELD(g_difficulty);
    REDIZOR_FIELD(g_menuArmed);
    REDIZOR_FIELD(g_menuShown);
    REDIZOR_FIELD(g_menuLeaving);
    REDIZOR_FIELD(g_titleShown);
    REDIZOR_FIELD(g_flagFrame);
    REDIZOR_FIELD(g_exitRequested);
    REDIZOR_FIELD(g_introTick);
    REDIZOR_FIELD(g_storyScroll);
    REDIZOR_FIELD(g_introShown);
    REDIZOR_FIELD(g_rankingPass);
    REDIZOR_FIELD(g_rankingDrawn);
    REDIZOR_FIELD(g_rankingShown);
    REDIZOR_FIELD(g_regionIndex);
    REDIZOR_FIELD(g_difficultyIndex);
    REDIZOR_FIELD(g_difficultyLevel);
    REDIZOR_FIELD(g_roundShown);
    REDIZOR_FIELD(g_frameCount);
    REDIZOR_FIELD(g_energy);
    REDIZOR_FIELD(g_fishermanX);
    REDIZOR_FIELD(g_facingRight);
    REDIZOR_FIELD(g_cameraX);
    REDIZOR_FIELD(g_redrawX);
    REDIZOR_FIELD(g_bottomScrollX);
    REDIZOR_FIELD(g_waveScrollX);
    REDIZOR_FIELD(g_bob);
    REDIZOR_FIELD(g_bobRising);
    REDIZOR_FIELD(g_frameTick);
    REDIZOR_FIELD(g_hookX);
    REDIZOR_FIELD(g_hookY);
    REDIZOR_FIELD(g_basketX);
    REDIZOR_FIELD(g_basketY);
    REDIZOR_FIELD(g_basketRight);
    REDIZOR_FIELD(g_basketFull);
    REDIZOR_FIELD(g_basketRush);
    REDIZOR_FIELD(g_cheerCount);
    REDIZOR_FIELD(g_splashCount);
    REDIZOR_FIELD(g_inkCount);
    REDIZOR_FIELD(g_freezeCount);
    REDIZOR_FIELD(g_strikeCount);
    REDIZOR_FIELD(g_linePulse);
    REDIZOR_FIELD(g_hookedNext);
    REDIZOR_FIELD(g_motionIndex);
    REDIZOR_FIELD(g_tickCount);
    REDIZOR_FIELD(g_score);
    REDIZOR_FIELD(g_scoreShown);
#undef REDIZOR_FIELD
    // Every slot is written, inactive ones included, so each array always has the table's full
    // slot count. Each slot becomes its own inner array, beginning with its active flag.
    auto table = [&](const char* name, const FishSlot* slots, int count, bool hooked) {
        out += ", \"";
        out += name;
        out += "\": [";
        for (int i = 0; i < count; ++i) {
            const FishSlot& f = slots[i];
            out += i ? ", [" : "[";
            AppendJsonNumber(out, f.active);
            // An unhooked slot writes rest[0..8], ten numbers with the flag. A hooked slot writes
            // rest[1..6], which is kind, frameX, x, y, width and height, so seven numbers with the
            // flag.
            const long long rest[] = {f.direction, f.kind,   f.frameX, f.x,   f.y,
                                      f.width,     f.height, f.hitX,   f.hitY};
            // A hooked fish has no heading and is hooked where it is drawn.
            for (std::size_t n = hooked ? 1 : 0; n < (hooked ? 7 : 9); ++n) {
                out += ", ";
                AppendJsonNumber(out, rest[n]);
            }
            out += "]";
        }
        out += "]";
    };
    table("g_swimFish", g_swimFish, SWIM_SLOTS, false);
    table("g_bottomFish", g_bottomFish, BOTTOM_SLOTS, false);
    table("g_hookedFish", g_hookedFish, HOOKED_SLOTS, true);
    // This closes the object opened by the first field.
    out += "}";
}
