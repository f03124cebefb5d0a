// The SDL backend driven as the game drives it: through the platform's window, message, GDI
// and timer calls, against a real window on an X display (run under xvfb-run). Without a
// display every test here skips.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/window_state.h"
#include "platform/gdi.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "window_session.h"

namespace {

using namespace sdltest;

// Width and height must be the same whole multiple of the handheld's 240 by 293 client size. For
// example, 720 by 879 is factor 3 on both axes and passes, while 720 by 586 gives quotients 3 and
// 2 and fails the equality check.
TEST(SdlWindow, OpensTitledAndScaledByAWholeFactor) {
    REQUIRE_WINDOW();
    EXPECT_STREQ(SDL_GetWindowTitle(sdl::Window()), "Redizor");
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl::Window(), &w, &h);
    EXPECT_EQ(w % 240, 0) << w;
    EXPECT_EQ(h % 293, 0) << h;
    EXPECT_EQ(w / 240, h / 293);
    EXPECT_GE(w / 240, 2) << "at least twice the handheld's size";
    SDL_Rect usable{};
    // Only display 0's usable bounds are read, and only the window height is compared with them.
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_LE(h, usable.h) << "the automatic scale fits the desktop";
    EXPECT_TRUE(SDL_GetWindowFlags(sdl::Window()) & SDL_WINDOW_RESIZABLE);
}

TEST(SdlWindow, KeysArriveAsTheHandheldsKeyMessages) {
    REQUIRE_WINDOW();
    // Each SDL key maps to a Windows virtual-key code: the four arrows to 37 through 40, and
    // Return, Space and keypad Enter all to 13.
    const std::pair<SDL_Keycode, WPARAM> cases[] = {
        {SDLK_RIGHT, 39},  {SDLK_LEFT, 37},  {SDLK_UP, 38},       {SDLK_DOWN, 40},
        {SDLK_RETURN, 13}, {SDLK_SPACE, 13}, {SDLK_KP_ENTER, 13},
    };
    // Keys the handheld lacks are nothing: were they taken, they would come first below.
    PushKey(SDL_KEYDOWN, SDLK_a);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    for (auto [sym, vk] : cases) {
        SCOPED_TRACE(SDL_GetKeyName(sym));
        PushKey(SDL_KEYDOWN, sym);
        // The third argument marks the event as a repeat, and it must still arrive as a second
        // WM_KEYDOWN rather than being dropped.
        PushKey(SDL_KEYDOWN, sym, 1);  // auto-repeat
        PushKey(SDL_KEYUP, sym);
        // Three key messages are asked for, and the size assertion stops this case if fewer come
        // back.
        std::vector<MSG> got = Collect(3, IsKey);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0].message, WM_KEYDOWN);
        EXPECT_EQ(got[1].message, WM_KEYDOWN);
        EXPECT_EQ(got[2].message, WM_KEYUP);
        for (const MSG& m : got) {
            EXPECT_EQ(m.wParam, vk);
            // Every translated message is addressed to the session's window handle.
            EXPECT_EQ(m.hwnd, session.window);
        }
    }
}

TEST(SdlWindow, ClicksArriveAtTheClientPixelUnderThePointer) {
    REQUIRE_WINDOW();
    int w0 = 0, h0 = 0;
    SDL_GetWindowSize(sdl::Window(), &w0, &h0);
    struct Case {
        const char* name;
        int extraWidth, extraHeight;  // added to the window's own size: bars around the picture
        int x, y;                     // client pixel clicked
    };
    const Case cases[] = {
        {"inside", 0, 0, 100, 200},
        {"top-left pixel", 0, 0, 0, 0},
        {"bottom-right pixel", 0, 0, 239, 292},
        {"wider window: picture centred between bars", 100, 0, 100, 200},
        {"taller window, not a whole factor more", 0, 150, 5, 290},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resizes from the original w0 by h0, so only the extra width or height adds
        // bars around the picture.
        ResizeWindow(w0 + c.extraWidth, h0 + c.extraHeight);
        Placement p = WindowPlacement();
        // The click lands in the middle of the output block for client pixel (x, y). With scale 3
        // and left 50, column 100 maps to 50 + 300 + 1 = 351, so rounding either way still gives
        // column 100.
        int wx = p.left + c.x * p.scale + p.scale / 2;
        int wy = p.top + c.y * p.scale + p.scale / 2;
        PushButton(SDL_MOUSEBUTTONDOWN, wx, wy);
        PushButton(SDL_MOUSEBUTTONUP, wx, wy);
        ExpectTapAt(c.x, c.y);
    }
    // A press on the bar left of the picture lands on its left edge.
    ResizeWindow(w0 + 100, h0);
    // The press at x 10 is in the left bar and lands on column 0. The release at w0 + 95 is past
    // the picture's right edge, near w0 + 50 when the 100 extra pixels split evenly, so it lands
    // on column 239.
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 100);
    PushButton(SDL_MOUSEBUTTONUP, w0 + 95, 100);
    std::vector<MSG> got = Collect(2, IsPen);
    ASSERT_EQ(got.size(), 2u);
    // As in Windows pen and mouse messages, LOWORD of lParam holds the x coordinate.
    EXPECT_EQ(LOWORD(got[0].lParam), 0);
    EXPECT_EQ(LOWORD(got[1].lParam), 239);
    // The original size is restored so the finger check below and later tests see the unbarred
    // placement.
    ResizeWindow(w0, h0);
    // A finger is the stylus too, its position normalised over the picture.
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        // Finger coordinates are fractions of the picture. Half of 240 is column 120, and a
        // quarter of 293 is 73.25, which becomes row 73.
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.25f;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    ExpectTapAt(120, 73);
}

TEST(SdlWindow, F11AndAltEnterToggleFullScreen) {
    REQUIRE_WINDOW();
    auto fullScreen = [] {
        return (SDL_GetWindowFlags(sdl::Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
               SDL_WINDOW_FULLSCREEN_DESKTOP;
    };
    ASSERT_FALSE(fullScreen());
    int w0 = 0, h0 = 0;
    SDL_GetWindowSize(sdl::Window(), &w0, &h0);
    // g_seen is emptied so the final loop inspects only messages dispatched while the two toggles
    // are handled.
    g_seen.clear();
    PushKey(SDL_KEYDOWN, SDLK_F11);
    PushKey(SDL_KEYUP, SDLK_F11);
    // Several passes let the backend take the key and apply the mode change before the flags are
    // read.
    for (int i = 0; i < 5; ++i) {
        Pass();
    }
    EXPECT_TRUE(fullScreen());
    // Alt+Enter is built by hand so it carries the game's window ID and the left-Alt modifier. The
    // same event with its type changed serves as the key-up.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(sdl::Window());
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    e.type = SDL_KEYUP;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    for (int i = 0; i < 5; ++i) {
        Pass();
    }
    EXPECT_FALSE(fullScreen());
    ResizeWindow(w0, h0);  // waits for the window to be back at its size
    for (const MSG& m : g_seen) {
        EXPECT_FALSE(IsKey(m.message)) << "the toggle keys are not the game's";
    }
}

TEST(SdlWindow, ClosingTheWindowAsksItToClose) {
    REQUIRE_WINDOW();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = SDL_GetWindowID(sdl::Window());
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    // Only WM_CLOSE messages are collected, and exactly one must arrive, addressed to the game's
    // window.
    std::vector<MSG> got = Collect(1, [](UINT m) { return m == WM_CLOSE; });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].hwnd, session.window);
}

TEST(SdlWindow, APresentedFrameShowsItsPixelsScaledSharply) {
    REQUIRE_WINDOW();
    Picture picture = MakePicture();
    PresentFrame(session.window, picture);

    SDL_Renderer* renderer = SDL_GetRenderer(sdl::Window());
    ASSERT_NE(renderer, nullptr);
    int ow = 0, oh = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &ow, &oh), 0);
    // The buffer is prefilled with a non-black value so a pixel the read left untouched cannot
    // pass as a probe colour.
    std::vector<Uint32> shown(static_cast<std::size_t>(ow) * oh, 0xDEADBEEF);
    SDL_Rect all{0, 0, ow, oh};
    // RGB888 stores four bytes per pixel, hence the pitch of ow * 4. Its top byte is unused, and
    // at masks it off.
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGB888, shown.data(), ow * 4), 0)
        << SDL_GetError();
    // Placement is computed from the renderer's output size, not from the window size read by
    // SDL_GetWindowSize.
    Placement p = PictureIn(ow, oh);
    auto at = [&](int ox, int oy) {
        return shown[static_cast<std::size_t>(oy) * ow + ox] & 0xFFFFFF;
    };
    struct Probe {
        const char* name;
        int outX, outY;
        Uint32 rgb;
    };
    const int s = p.scale;
    // Each probe is a client pixel times the scale plus the picture's offset. At scale 3 the edge
    // probes sit at left + 359 and left + 360: the last output column of client column 119 and the
    // first of column 120.
    const Probe probes[] = {
        {"left half", p.left + 10 * s, p.top + 10 * s, 0xFF0000},
        {"right half", p.left + 200 * s + s / 2, p.top + 250 * s, 0x0080FF},
        {"the stripe", p.left + 60 * s, p.top + 105 * s, 0x0AC81E},
        // Nearest-neighbour: the last output pixel of client column 119 is not blended.
        {"left of the colour edge", p.left + 120 * s - 1, p.top + 50 * s, 0xFF0000},
        {"right of the colour edge", p.left + 120 * s, p.top + 50 * s, 0x0080FF},
        {"bottom-right corner", p.left + 240 * s - 1, p.top + 293 * s - 1, 0x0080FF},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.name);
        EXPECT_EQ(at(probe.outX, probe.outY), probe.rgb) << std::hex << at(probe.outX, probe.outY);
    }
    FreePicture(picture);
}

TEST(SdlWindow, TheBusyLoopIsPacedToTheFrameRateWithoutSpinning) {
    REQUIRE_WINDOW();
    Picture picture = MakePicture();
    struct Case {
        const char* name;
        bool presents;
    };
    for (const Case& c : {Case{"passes that present a frame", true},
                          Case{"passes that present nothing (an idle screen)", false}}) {
        SCOPED_TRACE(c.name);
        Pass();  // settle onto the pace
        auto start = std::chrono::steady_clock::now();
        double cpuStart = CpuSeconds();
        for (int i = 0; i < 10; ++i) {
            if (c.presents) {
                PresentFrame(session.window, picture);
            }
            Pass();
        }
        double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        double cpuMs = (CpuSeconds() - cpuStart) * 1000;
        EXPECT_GE(wallMs, 300);  // 10 passes at 25 per second: 400 ms
        EXPECT_LE(wallMs, 700);
        // CPU time below 30 percent of wall time shows the pace is kept by sleeping. At the
        // expected 400 ms, more than 120 ms of CPU fails.
        EXPECT_LT(cpuMs, wallMs * 0.3) << "the wait must sleep, not spin";
    }
    FreePicture(picture);
}

TEST(SdlWindow, AnInterleavedRevealTakesAboutAQuarterSecond) {
    REQUIRE_WINDOW();
    Picture picture = MakePicture();
    Pass();
    auto start = std::chrono::steady_clock::now();
    HDC dc = GetDC(session.window);
    // Pass p copies rows p, p + 15, p + 30 and so on, so the fifteen passes together cover all 293
    // rows exactly once. Pass 0, for example, copies rows 0 to 285.
    for (int pass = 0; pass < 15; ++pass) {
        for (int y = pass; y < 293; y += 15) {
            BitBlt(dc, 0, y, 240, 1, picture.dc, 0, y, SRCCOPY);
        }
    }
    ReleaseDC(session.window, dc);
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // 14 shown steps at 1/60 s and the final frame's slot.
    EXPECT_GE(wallMs, 200);
    EXPECT_LE(wallMs, 450);
    FreePicture(picture);
}

TEST(SdlWindow, SleepWaitsWhileInputKeepsArriving) {
    REQUIRE_WINDOW();
    Pass();
    // The queue is emptied so the only WM_KEYDOWN found afterwards is the one pushed here.
    platform::TheMessageQueue().clear();
    PushKey(SDL_KEYDOWN, SDLK_UP);
    DWORD before = GetTickCount();
    auto start = std::chrono::steady_clock::now();
    double cpuStart = CpuSeconds();
    // An SDL key event is already pending when Sleep starts. The sleep must still last its full
    // time, and the key must be translated and queued meanwhile.
    Sleep(200);
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(wallMs, 195);
    EXPECT_LE(wallMs, 400);
    EXPECT_NEAR(static_cast<double>(GetTickCount() - before), wallMs, 20)
        << "the tick count is the wall clock in milliseconds";
    EXPECT_LT((CpuSeconds() - cpuStart) * 1000, wallMs * 0.3);
    bool posted = false;
    for (const MSG& m : platform::TheMessageQueue()) {
        posted |= m.message == WM_KEYDOWN && m.wParam == VK_UP;
    }
    EXPECT_TRUE(posted) << "a key pressed during the sleep is queued for afterwards";
    // The key-up is pushed and both messages collected so no held key or leftover message reaches
    // later tests.
    PushKey(SDL_KEYUP, SDLK_UP);
    Collect(2, IsKey);
}

TEST(SdlWindow, TimersTickWhileTheLoopWaitsForMessages) {
    REQUIRE_WINDOW();
    Pass();
    g_seen.clear();
    // Given a window and a nonzero ID, SetTimer returns that ID, as the Windows call does.
    ASSERT_EQ(SetTimer(session.window, 10, 100, nullptr), 10u);
    auto start = std::chrono::steady_clock::now();
    MSG m;
    int ticks = 0;
    while (ticks < 3 && GetMessageW(&m, nullptr, 0, 0)) {  // blocks in WaitForMessage
        DispatchMessageW(&m);
        ticks += m.message == WM_TIMER && m.wParam == 10;
    }
    double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(ticks, 3);
    // Three ticks of a 100 ms timer take about 300 ms, and 280 allows for a slightly early first
    // tick.
    EXPECT_GE(wallMs, 280);
    EXPECT_LE(wallMs, 450);
}

TEST(SdlWindow, ASecondCopyFindsThisOneByItsTitle) {
    REQUIRE_WINDOW();
    platform::Backend& backend = platform::CurrentBackend();
    EXPECT_TRUE(backend.FindRunningCopy("Redizor"));
    // The raise request is taken by the session's own loop, so nothing is raised until the passes
    // below run.
    backend.RaiseRunningCopy();
    for (int i = 0; i < 5; ++i) {
        Pass();  // the request is taken and the window raised
    }
    EXPECT_FALSE(backend.FindRunningCopy("Some other program"));
    EXPECT_EQ(FindWindowW(nullptr, u"Some other program"), nullptr);
    // Lookup is by exact title, given as a UTF-16 literal, and only the game's title yields the
    // session's window.
    EXPECT_EQ(FindWindowW(nullptr, u"Redizor"), session.window);
    EXPECT_TRUE(IsWindow(session.window));
}

}  // namespace
