// While the window is unfocused or minimised the game's next frame waits, asleep in the event
// wait, until the window is back. The events that bring it back are pushed from a second
// thread on a schedule; a watchdog ends the process should a frame never resume, so a fault
// here fails fast instead of hanging the suite.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/window_state.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/window.h"
#include "window_session.h"

namespace {

using namespace sdltest;
using Clock = std::chrono::steady_clock;

struct WindowEvent {
    Uint8 what;
    bool otherWindow = false;  // for a window that is not the game's
};

struct Scheduled {
    int atMs;
    WindowEvent event;
};

void PushFor(const WindowEvent& e, Uint32 gameWindowId) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = e.what;
    ev.window.windowID = e.otherWindow ? gameWindowId + 1 : gameWindowId;
    SDL_PushEvent(&ev);
}

struct Timing {
    double wallMs;
    double cpuMs;
};

// Presents one frame while another thread pushes the scheduled events.
Timing PresentWhile(HWND window, const Picture& picture, const std::vector<Scheduled>& later) {
    const Uint32 id = SDL_GetWindowID(sdl::Window());
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    const auto start = Clock::now();
    std::thread pusher([&] {
        for (const Scheduled& s : later) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(s.atMs));
            PushFor(s.event, id);
        }
        std::unique_lock<std::mutex> lock(mutex);
        if (!returned.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) {
            std::fprintf(stderr, "a frame held back while the window was away never resumed\n");
            std::_Exit(1);
        }
    });
    double cpuStart = CpuSeconds();
    PresentFrame(window, picture);
    Timing t{std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
             (CpuSeconds() - cpuStart) * 1000};
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    returned.notify_all();
    pusher.join();
    return t;
}

void Settle() {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Passes(3);
    platform::TheMessageQueue().clear();
}

bool CloseQueued() {
    for (const MSG& m : platform::TheMessageQueue()) {
        if (m.message == WM_CLOSE) {
            return true;
        }
    }
    return false;
}

TEST(SdlAway, AFrameWaitsWhileTheWindowIsUnfocusedOrMinimised) {
    REQUIRE_WINDOW();
    Picture picture = MakePicture();
    struct Case {
        const char* name;
        std::vector<WindowEvent> before;  // taken by a pass of the loop, then a frame
        std::vector<Scheduled> later;     // while that frame is being presented
        double minMs, maxMs;
        bool closeQueued;
    };
    const Case cases[] = {
        {"unfocused: until the focus comes back",
         {{SDL_WINDOWEVENT_FOCUS_LOST}},
         {{300, {SDL_WINDOWEVENT_FOCUS_GAINED}}},
         280,
         900,
         false},
        {"minimised: until it is restored",
         {{SDL_WINDOWEVENT_MINIMIZED}},
         {{300, {SDL_WINDOWEVENT_RESTORED}}},
         280,
         900,
         false},
        {"minimised: until it comes back maximised",
         {{SDL_WINDOWEVENT_MINIMIZED}},
         {{300, {SDL_WINDOWEVENT_MAXIMIZED}}},
         280,
         900,
         false},
        {"minimised and unfocused: restoring alone is not enough",
         {{SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_FOCUS_LOST}},
         {{150, {SDL_WINDOWEVENT_RESTORED}}, {400, {SDL_WINDOWEVENT_FOCUS_GAINED}}},
         380,
         1000,
         false},
        {"the focus lost and regained before the frame: no wait",
         {{SDL_WINDOWEVENT_FOCUS_LOST}, {SDL_WINDOWEVENT_FOCUS_GAINED}},
         {},
         0,
         200,
         false},
        {"another window losing the focus holds nothing back",
         {{SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_MINIMIZED, true}},
         {},
         0,
         200,
         false},
        {"a close request lets the game go on to close",
         {{SDL_WINDOWEVENT_FOCUS_LOST}},
         {{250, {SDL_WINDOWEVENT_CLOSE}}},
         230,
         900,
         true},
    };
    const Uint32 id = SDL_GetWindowID(sdl::Window());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pass();  // settle onto the pace
        for (const WindowEvent& e : c.before) {
            PushFor(e, id);
        }
        Pass();
        platform::TheMessageQueue().clear();
        Timing t = PresentWhile(session.window, picture, c.later);
        EXPECT_GE(t.wallMs, c.minMs);
        EXPECT_LE(t.wallMs, c.maxMs);
        EXPECT_LT(t.cpuMs, std::max(t.wallMs, 100.0) * 0.3) << "the wait must sleep, not spin";
        EXPECT_EQ(CloseQueued(), c.closeQueued);
        Settle();
    }
    FreePicture(picture);
}

TEST(SdlAway, AtMostOneTimerTickWaitsWhenTheWindowComesBack) {
    REQUIRE_WINDOW();
    Picture picture = MakePicture();
    constexpr UINT_PTR kTimer = 12;
    ASSERT_EQ(SetTimer(session.window, kTimer, 100, nullptr), kTimer);
    Passes(3);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Pass();
    // Six periods pass while the frame waits.
    Timing t = PresentWhile(session.window, picture, {{600, {SDL_WINDOWEVENT_FOCUS_GAINED}}});
    EXPECT_GE(t.wallMs, 580);
    MSG m;
    PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);  // the loop's next look posts what is due
    int ticks = 0;
    for (const MSG& queued : platform::TheMessageQueue()) {
        ticks += queued.message == WM_TIMER && queued.wParam == kTimer;
    }
    EXPECT_EQ(ticks, 1);
    FreePicture(picture);
    Settle();
}

}  // namespace
