// A script played into a live window: each event is posted before its pass, in file order,
// one message taken per pass; timer lines are left to the window's own timer.
#include <gtest/gtest.h>

#include <vector>

#include "host/script.h"
#include "host/script_player.h"
#include "support/game_run.h"

namespace {

struct Seen {
    long pass;
    UINT message;
    WPARAM wParam;
    long long lParam;
};

TEST(ScriptPlayerTest, PostsEachEventBeforeItsPassAndLeavesTimerLinesOut) {
    std::vector<host::ScriptEvent> script;
    std::string error;
    ASSERT_TRUE(
        host::ParseScript("3 keydown 39\n"
                          "5 pendown 17 201\n"
                          "5 penup 17 201\n"
                          "6 timer 10\n"
                          "9 keyup 39\n",
                          script, error))
        << error;
    host::ScriptPlayer player(script, /*playTimers=*/false);
    platform::AddObserver(&player);
    test::GameConfig config = test::PackConfig(14);
    config.automaticTimer = false;
    std::vector<Seen> seen;
    std::size_t known = 0;
    test::RunGame(config, [&](long pass) {
        const auto& dispatched = test::Log().dispatched;
        for (; known < dispatched.size(); ++known) {
            seen.push_back({pass, dispatched[known].message, dispatched[known].wParam,
                            dispatched[known].lParam});
        }
    });
    platform::RemoveObserver(&player);
    const std::vector<Seen> expected = {
        {3, WM_KEYDOWN, 39, 0},
        {5, WM_LBUTTONDOWN, 0, MAKELPARAM(17, 201)},
        {6, WM_LBUTTONUP, 0, MAKELPARAM(17, 201)},  // one message a pass: a pass late
        {9, WM_KEYUP, 39, 0},
        {14, WM_CLOSE, 0, 0},  // the run's own close
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].pass, expected[i].pass);
        EXPECT_EQ(seen[i].message, expected[i].message);
        EXPECT_EQ(seen[i].wParam, expected[i].wParam);
        EXPECT_EQ(seen[i].lParam, expected[i].lParam);
    }
}

}  // namespace
