// The trace of the game's state, and the headless runner as a player or a bug report uses it:
// the program itself, started with a script, writing a trace and a recording.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/state_json.h"
#include "game/fish.h"
#include "host/script.h"
#include "support/game_run.h"
#include "support/temp_device.h"

namespace {

// Every global under its own name, and each fish table in its own layout: a hooked fish has
// no direction and no hit point.
TEST(TraceTest, TheStateNamesEveryGlobalAndWritesEachFishTableInItsOwnLayout) {
    // active, direction, kind, frameX, x, y, width, height, hitX, hitY
    g_swimFish[0] = g_bottomFish[0] = g_hookedFish[0] = FishSlot{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::string json = GameStateJson();
    std::string names;
    const std::regex name("\"(\\w+)\": ");
    for (std::sregex_iterator it(json.begin(), json.end(), name), end; it != end; ++it) {
        names += (*it)[1].str() + " ";
    }
    EXPECT_EQ(
        names,
        "g_screen g_penDown g_penX g_penY g_keyUp g_keyDown g_keyLeft g_keyRight g_keyEnter "
        "g_region g_difficulty g_menuArmed g_menuShown g_menuLeaving g_titleShown "
        "g_flagFrame g_exitRequested g_introTick g_storyScroll g_introShown g_rankingPass "
        "g_rankingDrawn g_rankingShown g_regionIndex g_difficultyIndex g_difficultyLevel "
        "g_roundShown g_frameCount g_energy g_fishermanX g_facingRight g_cameraX g_redrawX "
        "g_bottomScrollX g_waveScrollX g_bob g_bobRising g_frameTick g_hookX g_hookY "
        "g_basketX g_basketY g_basketRight g_basketFull g_basketRush g_cheerCount "
        "g_splashCount g_inkCount g_freezeCount g_strikeCount g_linePulse g_hookedNext "
        "g_motionIndex g_tickCount g_score g_scoreShown g_swimFish g_bottomFish g_hookedFish ");
    auto has = [&](const std::string& part) { return json.find(part) != std::string::npos; };
    EXPECT_TRUE(json.rfind('{') == 0 && json.substr(json.size() - 3) == "]]}") << json;
    const std::string unhooked =
        "[[1, 2, 3, 4, 5, 6, 7, 8, 9, 10], [0, 0, 0, 0, 0, 0, 0, 0, 0, 0], ";
    EXPECT_TRUE(has("\"g_swimFish\": " + unhooked) && has("\"g_bottomFish\": " + unhooked)) << json;
    EXPECT_TRUE(has("\"g_hookedFish\": [[1, 3, 4, 5, 6, 7, 8], [0, 0, 0, 0, 0, 0, 0], ")) << json;
}

std::string ReadAll(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Runs the program headless on the build's data pack, in folder: its exit code, its stderr.
int Redizor(const std::string& folder, const std::string& arguments, std::string& errors) {
    int status = std::system(("cd '" + folder + "' && timeout 120 '" REDIZOR_EXE "' --headless " +
                              "--device '" + test::DeviceDir() + "' " + arguments + " 2>err")
                                 .c_str());
    errors = ReadAll(folder + "/err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Title, options, hard, back to the title, a round, a little fishing, a strike: the stylus and
// keys arrive between the automatic timer ticks. The recording replays to the same trace, also
// cut short before its close line (a crash), as such a script ends right after its last event.
TEST(RunnerTest, TraceIsTheLoadedStateThenAPassALineAndTheRecordingReplaysToIt) {
    test::TempDevice scratch;
    const std::string in = scratch.path() + "/";
    scratch.WriteText("in",
                      "30 pendown 20 267\n31 penup 20 267\n60 pendown 130 258\n61 penup 130 258\n"
                      "90 pendown 30 280\n91 penup 30 280\n150 pendown 10 225\n151 penup 10 225\n"
                      "200 keydown 39\n260 keyup 39\n300 keydown 13\n303 keyup 13\n");
    std::string errors;
    ASSERT_EQ(Redizor(in, "--passes 401 --script in --record rec --trace live", errors), 0)
        << errors;
    const std::string trace = ReadAll(in + "live"), recording = ReadAll(in + "rec");
    EXPECT_EQ(trace.rfind("{\"trace\": 1, \"passMs\": 40, \"state\": {\"g_screen\": ", 0), 0u);
    // Passes 0 to 401: the close is pass 401's message.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 403);
    const std::string last = trace.substr(trace.rfind('\n', trace.size() - 2) + 1);
    EXPECT_EQ(last.substr(0, last.find(", \"wParam\"")),
              "{\"pass\": 401, \"t\": 16040, \"handler\": 2, \"presents\": [293], \"cues\": [], "
              "\"msg\": {\"message\": 16");
    EXPECT_NE(recording.find("\n400 timer 10\n401 close\n"), std::string::npos) << recording;
    // In the round, hard kept; the round's first cue; the tap's stylus point, y high, x low.
    EXPECT_NE(last.find(", \"g_difficulty\": 3, "), std::string::npos);
    EXPECT_NE(trace.find("\"cues\": [\"\\\\start.mc8\"]"), std::string::npos);
    EXPECT_NE(trace.find("\"msg\": {\"message\": 513, \"wParam\": 0, \"lParam\": 14745610}"),
              std::string::npos);
    scratch.WriteText("cut", recording.substr(0, recording.rfind("401 close")));
    for (const std::string script : {"rec", "cut"}) {
        ASSERT_EQ(Redizor(in, "--script " + script + " --trace replay", errors), 0) << errors;
        EXPECT_TRUE(ReadAll(in + "replay") == trace) << script << " replays differently";
    }
}

// --passes is a hard limit: a thousand keys piled on pass 0 do not hold off the close.
TEST(RunnerTest, ThePassLimitClosesTheWindowWhateverIsQueued) {
    test::TempDevice scratch;
    std::string keys, errors;
    for (int i = 0; i < 1000; ++i) {
        keys += "0 keydown 39\n";
    }
    scratch.WriteText("keys", keys);
    ASSERT_EQ(Redizor(scratch.path(), "--passes 5 --script keys --trace t", errors), 0) << errors;
    const std::string trace = ReadAll(scratch.path() + "/t");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 7);  // passes 0-4 and the close's
}

// A bad script is refused, naming its line and showing its bytes escaped, before any trace or
// recording is written; so are a folder and a script too large to hold.
TEST(RunnerTest, ABadScriptIsRefusedBeforeAnythingIsWritten) {
    test::TempDevice scratch;
    scratch.WriteText("bad.txt", std::string("5 keydown 39\n\n7 \x1b[2Jjump\0 3\n", 28));
    scratch.WriteText("huge", std::string(host::kMaxScriptBytes + 1, '#'));
    ::mkdir((scratch.path() + "/folder").c_str(), 0700);
    for (const auto& [script, says] :
         {std::pair{"bad.txt", "script line 3: unknown verb '\\x1b[2Jjump\\x00'\n"},
          {"folder", "is a folder"},
          {"huge", "larger than"}}) {
        std::string errors, arguments = std::string("--script ") + script + " --trace t --record r";
        EXPECT_EQ(Redizor(scratch.path(), arguments, errors), 2);
        EXPECT_NE(errors.find(says), std::string::npos) << errors;
        EXPECT_FALSE(std::ifstream(scratch.path() + "/t") || std::ifstream(scratch.path() + "/r"));
    }
}

}  // namespace
