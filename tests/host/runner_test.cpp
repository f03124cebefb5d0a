// The headless runner as a player or a bug report uses it: the program itself, started with a
// script, writing a trace and a recording; replaying the recording must give the same trace.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_run.h"
#include "support/temp_device.h"

namespace {

// Title, options, hard, back to the title, start a round there, then a little fishing with
// the arrows and a strike; the stylus and keys arrive between the automatic timer ticks.
const char* const kSession =
    "# title, options, hard, back, start, fish\n"
    "30 pendown 20 267\n"
    "31 penup 20 267\n"
    "60 pendown 130 258\n"
    "61 penup 130 258\n"
    "90 pendown 30 280\n"
    "91 penup 30 280\n"
    "150 pendown 10 225   # start\n"
    "151 penup 10 225\n"
    "200 keydown 39\n"
    "260 keyup 39\n"
    "300 keydown 13\n"
    "303 keyup 13\n";

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class RunnerTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return scratch_.path() + "/" + name; }

    void WriteScript(const std::string& name, const std::string& text) const {
        scratch_.WriteText(name, text);
    }

    Outcome Redizor(const std::string& arguments) const {
        std::string errors = Path("stderr.txt");
        std::string command = "timeout 120 " + std::string(REDIZOR_EXE) + " --headless --device '" +
                              test::DeviceDir() + "' " + arguments + " 2>'" + errors + "'";
        int status = std::system(command.c_str());
        Outcome run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.errors = ReadAll(errors);
        return run;
    }

    test::TempDevice scratch_;  // a scratch folder for scripts, traces and recordings
};

TEST_F(RunnerTest, TraceStartsWithTheLoadedStateThenOneLinePerPassWithEveryGlobal) {
    WriteScript("in.txt", kSession);
    Outcome run = Redizor("--passes 400 --pass-ms 40 --script " + Path("in.txt") + " --trace " +
                          Path("trace.json"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<std::string> lines = Lines(ReadAll(Path("trace.json")));
    ASSERT_GE(lines.size(), 401u);
    EXPECT_EQ(lines[0].rfind("{\"trace\": 1, \"passMs\": 40, \"state\": {", 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].find("\"pass\""), std::string::npos);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        std::string start = "{\"pass\": " + std::to_string(n - 1) + ", ";  // counted from 0
        ASSERT_EQ(lines[n].rfind(start, 0), 0u) << "line " << n << ": " << lines[n];
    }
    const char* const keys[] = {
        "g_screen",          "g_penDown",         "g_penX",         "g_penY",
        "g_keyUp",           "g_keyDown",         "g_keyLeft",      "g_keyRight",
        "g_keyEnter",        "g_region",          "g_difficulty",   "g_menuArmed",
        "g_menuShown",       "g_menuLeaving",     "g_titleShown",   "g_flagFrame",
        "g_exitRequested",   "g_introTick",       "g_storyScroll",  "g_introShown",
        "g_rankingPass",     "g_rankingDrawn",    "g_rankingShown", "g_regionIndex",
        "g_difficultyIndex", "g_difficultyLevel", "g_roundShown",   "g_frameCount",
        "g_energy",          "g_fishermanX",      "g_facingRight",  "g_cameraX",
        "g_redrawX",         "g_bottomScrollX",   "g_waveScrollX",  "g_bob",
        "g_bobRising",       "g_frameTick",       "g_hookX",        "g_hookY",
        "g_basketX",         "g_basketY",         "g_basketRight",  "g_basketFull",
        "g_basketRush",      "g_cheerCount",      "g_splashCount",  "g_inkCount",
        "g_freezeCount",     "g_strikeCount",     "g_linePulse",    "g_hookedNext",
        "g_motionIndex",     "g_tickCount",       "g_score",        "g_scoreShown",
        "g_swimFish",        "g_bottomFish",      "g_hookedFish"};
    for (const std::string& line : {lines[0], lines.back()}) {
        for (const char* key : keys) {
            EXPECT_NE(line.find("\"" + std::string(key) + "\": "), std::string::npos) << key;
        }
    }
    // The session reached the round; the menu's choice of hard is still the menu's.
    EXPECT_NE(lines.back().find("\"g_screen\": 2,"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("\"g_difficulty\": 3,"), std::string::npos);
    // The start tap was dispatched as a message with its stylus position, y high and x low.
    EXPECT_NE(ReadAll(Path("trace.json"))
                  .find("\"msg\": {\"message\": 513, \"wParam\": 0, "
                        "\"lParam\": 14745610}"),
              std::string::npos);
}

TEST_F(RunnerTest, ARecordedSessionReplaysToTheLiveTraceEveryTime) {
    WriteScript("in.txt", kSession);
    Outcome live = Redizor("--passes 700 --script " + Path("in.txt") + " --record " +
                           Path("rec.txt") + " --trace " + Path("live.json"));
    ASSERT_EQ(live.exitCode, 0) << live.errors;
    std::string recording = ReadAll(Path("rec.txt"));
    EXPECT_NE(recording.find(" timer 10\n"), std::string::npos) << "timer lines are recorded";
    EXPECT_NE(recording.find(" close\n"), std::string::npos);

    std::string liveTrace = ReadAll(Path("live.json"));
    for (const char* replay : {"r1.json", "r2.json"}) {
        Outcome run = Redizor("--script " + Path("rec.txt") + " --trace " + Path(replay));
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        std::string trace = ReadAll(Path(replay));
        ASSERT_EQ(Lines(trace).size(), Lines(liveTrace).size()) << replay;
        EXPECT_TRUE(trace == liveTrace) << replay << " differs from the live session";
    }
}

// A recording cut short (the player's session crashed) has no close line; its replay must
// still end, right after the last event, with the window closed.
TEST_F(RunnerTest, AScriptThatNeverClosesEndsAfterItsLastEvent) {
    WriteScript("cut.txt", "3 timer 10\n20 keydown 39\n");
    Outcome run = Redizor("--script " + Path("cut.txt") + " --trace " + Path("cut.json"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<std::string> lines = Lines(ReadAll(Path("cut.json")));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("{\"pass\": 21, ", 0), 0u) << lines.back();
    EXPECT_NE(lines.back().find("\"msg\": {\"message\": 16, "), std::string::npos);
}

TEST_F(RunnerTest, AMalformedLineIsNamedAndNothingRuns) {
    const std::string bad[] = {
        "5 keydown 39\n7 jump 3\n",                // unknown verb
        "5 keydown 39\n\n# fine\n7 pendown 10\n",  // missing argument
        "5 keydown 39\nseven keyup 39\n",          // no pass number
    };
    const int badLine[] = {2, 4, 2};
    for (int i = 0; i < 3; ++i) {
        WriteScript("bad.txt", bad[i]);
        Outcome run = Redizor("--passes 50 --script " + Path("bad.txt") + " --trace " +
                              Path("bad.json") + " --record " + Path("bad-rec.txt"));
        EXPECT_NE(run.exitCode, 0) << bad[i];
        EXPECT_NE(run.errors.find("line " + std::to_string(badLine[i])), std::string::npos)
            << run.errors;
        std::ifstream trace(Path("bad.json")), recording(Path("bad-rec.txt"));
        EXPECT_FALSE(trace.good()) << "a trace was written for " << bad[i];
        EXPECT_FALSE(recording.good()) << "a recording was written for " << bad[i];
    }
}

}  // namespace
