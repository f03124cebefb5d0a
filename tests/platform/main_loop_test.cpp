// The main loop's machinery: the window, its message queue and timers (on the headless backend,
// whose clock moves only when the test sleeps), the pace a windowed backend gives the loop, and
// how it waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/host_wait.h"
#include "platform/core/pass_pacer.h"
#include "platform/core/window_state.h"
#include "platform/headless/headless.h"
#include "platform/timer.h"
#include "support/window.h"

namespace {

class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Config config;
        config.passMs = 0;
        headless::Install(config);
        window = test::OpenTestWindow();
    }
    HWND window = nullptr;
    MSG msg{};
};

// Bursts larger than the queue has held before, posted while older messages still wait, keep
// their order: a replayed script can post dozens of events before one pass.
TEST_F(Messages, TheQueueIsFirstInFirstOutThroughBurstsAndGrowth) {
    const int bursts[][2] = {{5, 3}, {40, 10}, {1, 20}, {70, 83}};  // posted, then taken
    WPARAM posted = 0, taken = 0;
    for (const auto& burst : bursts) {
        for (int i = 0; i < burst[0]; ++i) {
            PostMessageW(window, WM_KEYDOWN, posted++, 0);
        }
        for (int i = 0; i < burst[1]; ++i, ++taken) {
            ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
            ASSERT_EQ(msg.wParam, taken) << "looked at, left queued";
            ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
            ASSERT_EQ(msg.wParam, taken);
        }
    }
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "every message was taken";
    PostQuitMessage(3);
    EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
}

// A timer ticks every period. A loop that is late finds one tick waiting, not a burst, and the
// ticks stay on their grid.
TEST_F(Messages, TimersTickEachPeriodWithAtMostOneWaiting) {
    ASSERT_EQ(SetTimer(window, 10, 100, nullptr), 10u);
    ASSERT_EQ(SetTimer(window, 11, 250, nullptr), 11u);
    const struct {
        DWORD sleepMs;
        const char* ticks;  // taken after the sleep; '.': only looked at, left queued
    } steps[] = {{99, ""},    {1, "10"},       {100, "10"}, {50, "11"},  {100, "."},
                 {100, "10"}, {1000, "10 11"}, {49, ""},    {1, "10 11"}};
    for (const auto& step : steps) {
        Sleep(step.sleepMs);
        std::string ticks;
        if (*step.ticks == '.') {
            ticks = PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) ? "." : "";
        }
        while (ticks != "." && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ticks += (ticks.empty() ? "" : " ") + std::to_string(msg.wParam);
        }
        EXPECT_EQ(ticks, step.ticks) << "at " << headless::Now() << " ms";
    }
}

TEST_F(Messages, TheWindowIsOneAndClosingDropsItsMessagesButNotTheQuit) {
    const MSG created = test::ReceivedMessages().at(0);
    EXPECT_TRUE(created.message == WM_CREATE && created.wParam == 0 && created.lParam == 0);
    EXPECT_EQ(CreateWindowExW(0, u"test", u"Again", 0, 0, 0, 0, 0, 0, 0, 0, 0), nullptr);
    // The handheld's flag for bringing owned windows along is ignored.
    EXPECT_TRUE(
        SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<UINT_PTR>(window) | 1)));
    EXPECT_EQ(SetTimer(window, 6, 0, nullptr), 0u) << "a timer needs a period";
    PostQuitMessage(0);
    PostMessageW(window, WM_KEYDOWN, 1, 0);
    SetTimer(window, 7, 10, nullptr);
    const MSG close{window, WM_CLOSE, 0, 0, 0, {0, 0}};
    DispatchMessageW(&close);  // the window procedure leaves it to DefWindowProcW
    EXPECT_EQ(test::ReceivedMessages().back().message, WM_DESTROY);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(PostMessageW(window, WM_KEYDOWN, 2, 0));
    const std::size_t seen = test::ReceivedMessages().size();
    DispatchMessageW(&close);
    EXPECT_EQ(test::ReceivedMessages().size(), seen) << "nothing reaches a destroyed window";
    Sleep(100);
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "nothing else, no tick";
}

// Steps of a few passes, "what@now>until" in microseconds: a frame presented, a step of a
// reveal presented, a present before a Sleep, or a pass's poll, and until when it waits (-: not).
TEST(PassPacer, EachPassWaitsOnceOnAGridThatNeitherDriftsNorBursts) {
    const struct {
        int fps;
        const char* steps;
    } cases[] = {
        // A frame a little late keeps the grid; one more than a period late moves it, no burst.
        {25,
         "frame@1000>41000 frame@52000>81000 frame@81000>121000 frame@300000>300000 "
         "frame@300500>340000"},
        {60, "frame@0>16666 frame@16666>33332"},
        {0, "frame@0>40000 frame@40000>80000"},  // no rate given: the handheld's 25
        // A pass waits once: at a frame's present, else at its poll; both keep to one grid.
        {25,
         "frame@1000>41000 poll@41000>- poll@45000>81000 poll@81000>121000 frame@122000>161000"},
        // A reveal step waits a display refresh; a present before a Sleep, which is the wait, not.
        {25,
         "reveal@5000>21666 reveal@30000>46666 poll@50000>90000 sleep@91000>- poll@100000>130000"},
    };
    for (const auto& c : cases) {
        platform::PassPacer pacing(c.fps);
        std::istringstream steps(c.steps);
        for (std::string step; steps >> step;) {
            char what = 0, until[16] = {};
            unsigned long long now = 0;
            ASSERT_EQ(std::sscanf(step.c_str(), "%c%*[a-z]@%llu>%15s", &what, &now, until), 3);
            auto reason = what == 'f'   ? platform::PresentReason::kFrame
                          : what == 'r' ? platform::PresentReason::kRevealStep
                                        : platform::PresentReason::kSleep;
            auto got = what == 'p' ? pacing.AtPoll(now) : pacing.AfterPresent(reason, now);
            EXPECT_EQ(got ? std::to_string(*got) : "-", until) << c.steps << ": " << step;
        }
    }
}

TEST(HostWait, TurnsOfWholeMillisecondsUntilTheDeadlineAndAlwaysOne) {
    auto turns = [](std::uint64_t nowUs, std::uint64_t deadlineUs) {
        std::vector<int> taken;
        // Events wake the host at the latest 1.2 ms into a turn.
        auto turn = [&](int ms) {
            taken.push_back(ms);
            nowUs += std::min(ms * 1000, 1200);
        };
        platform::HostWait{[&] { return nowUs; }, turn}.Until(deadlineUs);
        return taken;
    };
    EXPECT_EQ(turns(0, 2500), (std::vector<int>{3, 2, 1})) << "rounded up, shorter when woken";
    EXPECT_EQ(turns(5000, 4000), std::vector<int>{0}) << "a deadline passed still gives one look";
}

TEST(HostWait, WaitsWhileAwayUnlessACloseIsQueued) {
    int turns = 0;
    platform::HostWait wait{[] { return std::uint64_t{0}; }, [&](int ms) { turns += ms; }};
    wait.WhileAway([&] { return turns < 300; }, 100);
    EXPECT_EQ(turns, 300);
    platform::TheMessageQueue().push_back(MSG{nullptr, WM_CLOSE, 0, 0, 0, {0, 0}});
    wait.WhileAway([] { return true; }, 100);
    EXPECT_EQ(turns, 300) << "a queued close ends the wait at once";
}

}  // namespace
