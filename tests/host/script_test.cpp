// Input scripts of headless runs and replays: which lines are read, as what, and which refused.
#include <gtest/gtest.h>

#include "host/script.h"

namespace {

// The events read, written back one a line; or the refusal's line number.
std::string Read(const std::string& text) {
    std::vector<host::ScriptEvent> events(1);
    std::string error, lines;
    if (!host::ParseScript(text, events, error)) {
        EXPECT_EQ(events.size(), 1u) << "a refused script leaves the events as they were";
        return error.substr(0, error.find(':'));
    }
    for (const host::ScriptEvent& e : events) {
        lines += host::FormatEvent(e) + "\n";
    }
    return lines;
}

TEST(ScriptTest, ReadsGoodLinesInPassOrderAndRefusesABadOneByItsNumber) {
    // Comments and blank lines skipped; pass order, file order within a pass; the limits.
    EXPECT_EQ(Read("# a session\n5 pendown 10 225   # start\n3 keydown 39\n\n5 penup 10 225\n"
                   "3 keyup 39\n7 timer 10\n9 close\n"),
              "3 keydown 39\n3 keyup 39\n5 pendown 10 225\n5 penup 10 225\n7 timer 10\n9 close\n");
    EXPECT_EQ(Read("  0\tkeydown  65535\n2147483647 timer 2147483647\n1 pendown 0 65535 #\n"),
              "0 keydown 65535\n1 pendown 0 65535\n2147483647 timer 2147483647\n");
    EXPECT_EQ(Read("#\n\n"), "");
    for (const char* bad :
         {"x keydown 13", "1", "1 jump 3", "1 pendown 10", "1 keyup 13 14", "2147483648 close",
          "1 keydown -5", "1 keyup 65536", "1 pendown 5 70000", "1 timer 2147483648"}) {
        EXPECT_EQ(Read(std::string("1 keydown 13\n\n") + bad + "\n"), "script line 3") << bad;
    }
}

}  // namespace
