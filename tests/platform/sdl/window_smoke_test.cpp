// The desktop window as only a real one shows it, on an X display (run under xvfb-run; without
// one the test skips): a frame's pixels, input arriving as the game's messages, a game
// controller's cursor, full screen, the title and the icon.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/core/window_state.h"
#include "platform/gdi.h"
#include "platform/sdl/sdl_backend.h"
#include "support/images.h"
#include "support/temp_device.h"
#include "support/window.h"

namespace {

// The test window, on a device folder whose icon is a 32 x 32 PNG all 0x3366CC but for its
// clear last pixel; null when the backend does not start.
HWND OpenWindow() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    static test::TempDevice device;
    // Named in another case than the data pack's: device names match without regard to case.
    const std::string icon = device.path() + "/program files/REDIZOR";
    std::filesystem::create_directories(icon);
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 32 * 32; ++i) {
        rgba.insert(rgba.end(), {0x33, 0x66, 0xCC, std::uint8_t(i < 32 * 32 - 1 ? 255 : 0)});
    }
    stbi_write_png((icon + "/Redizor.PNG").c_str(), 32, 32, 4, rgba.data(), 0);
    sdl::Config config;
    config.deviceDir = device.path();
    return sdl::Install(config) ? test::OpenTestWindow() : nullptr;
}

// Pushes an SDL event as the desktop would deliver it: a key, the left button at a window
// pixel, a controller's button, a controller unplugged.
void Push(Uint32 type, int code, int x = 0, int y = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
        e.key.keysym.sym = code;
    } else if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
        e.button.windowID = SDL_GetWindowID(sdl::Window());  // mapped onto the picture for it
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    } else if (type == SDL_CONTROLLERBUTTONDOWN || type == SDL_CONTROLLERBUTTONUP) {
        e.cbutton.button = static_cast<Uint8>(code);
    } else {
        e.cdevice.which = code;  // a controller unplugged
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Runs passes of the game's main loop, one message each; returns what the window was given.
using Message = std::tuple<UINT, WPARAM, LPARAM>;
std::vector<Message> Passes(int count) {
    test::ReceivedMessages().clear();
    for (int i = 0; i < count; ++i) {
        MSG m;
        if (PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE) && GetMessageW(&m, nullptr, 0, 0)) {
            DispatchMessageW(&m);
        }
    }
    std::vector<Message> seen;
    for (const MSG& m : test::ReceivedMessages()) {
        seen.emplace_back(m.message, m.wParam, m.lParam);
    }
    return seen;
}

}  // namespace

// Last: the X headers' macros (None, Success, ...) would break the headers above.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The colour (0xRRGGBB) of the window's pixel (x, y), as the X server shows it.
static std::uint32_t WindowPixel(int x, int y) {
    SDL_SysWMinfo w;
    SDL_VERSION(&w.version);
    SDL_GetWindowWMInfo(sdl::Window(), &w);
    XImage* one = XGetImage(w.info.x11.display, w.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    const std::uint32_t pixel = XGetPixel(one, 0, 0) & 0xFFFFFF;
    XDestroyImage(one);
    return pixel;
}

TEST(SdlWindow, ShowsTheGameAndTakesItsInput) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no X display: run under xvfb-run -a";
    }
    const HWND window = OpenWindow();
    ASSERT_TRUE(window != nullptr && sdl::Window() != nullptr) << SDL_GetError();
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(sdl::Window(), &width, &height);
    EXPECT_EQ(SDL_GetRenderer(sdl::Window()), nullptr) << "no GPU here: the processor draws";
    const int s = width / 240;
    ASSERT_TRUE(s >= 2 && height == 293 * s) << "scaled by a whole factor, at least twice";
    auto shown = [s](int x, int y) { return WindowPixel(x * s + s / 2, y * s + s / 2); };
    EXPECT_EQ(shown(5, 5), 0xFFFFFFu) << "the client area starts white";

    // A frame, its pixels kept sharp. Palette entry i: red i / 2, green 255 - i, blue i.
    auto picture = test::MakePicture(240, 293, [](int x, int y) {
        return BYTE(y >= 100 && y < 110 ? 128 : x < 120 ? 200 : 60);
    });
    HDC dc = GetDC(window);
    PresentImage(picture.get(), dc, 0, 0, 240, 293);
    ReleaseDC(window, dc);
    EXPECT_EQ(shown(10, 10), 0x6437C8u);
    EXPECT_EQ(shown(60, 105), 0x407F80u);
    EXPECT_EQ(WindowPixel(120 * s - 1, 50 * s), 0x6437C8u) << "no blending at a colour's edge";
    EXPECT_EQ(WindowPixel(120 * s, 50 * s), 0x1EC33Cu);

    // A key, and a click on client pixel (100, 200).
    Push(SDL_KEYDOWN, SDLK_RIGHT);
    auto click = [s] {
        Push(SDL_MOUSEBUTTONDOWN, 0, 100 * s + s / 2, 200 * s + s / 2);
        Push(SDL_MOUSEBUTTONUP, 0, 100 * s + s / 2, 200 * s + s / 2);
    };
    click();
    const std::vector<Message> tap{{WM_LBUTTONDOWN, 0, MAKELPARAM(100, 200)},
                                   {WM_LBUTTONUP, 0, MAKELPARAM(100, 200)}};
    EXPECT_EQ(Passes(5), (std::vector<Message>{{WM_KEYDOWN, VK_RIGHT, 0}, tap[0], tap[1]}));

    // A controller's north button shows the stylus cursor: a white arrow outlined in black,
    // drawn over the frame and not into the game's picture, whose tip the south button taps.
    // The keys held for the game are let go: the arrows are now the cursor's.
    Push(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y);
    Push(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
    Push(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Passes(4), (std::vector<Message>{{WM_KEYUP, VK_RIGHT, 0},
                                               {WM_LBUTTONDOWN, 0, MAKELPARAM(120, 146)},
                                               {WM_LBUTTONUP, 0, MAKELPARAM(120, 146)}}));
    EXPECT_EQ(shown(120, 146), 0x000000u);
    EXPECT_EQ(shown(121, 148), 0xFFFFFFu);
    EXPECT_EQ(platform::GameWindow()->surface.At(120, 146), 0x1EC33Cu);
    Push(SDL_CONTROLLERDEVICEREMOVED, 0);
    Passes(2);
    EXPECT_EQ(shown(120, 146), 0x1EC33Cu) << "hidden with the last controller gone";

    // P pauses: the next pass waits (its sign over the frame) until P again, here from another
    // thread after 300 ms; then the sign is gone.
    const Uint64 pausedAt = SDL_GetTicks64();
    Push(SDL_KEYDOWN, SDLK_p);
    std::thread resume([] {
        SDL_Delay(300);
        Push(SDL_KEYDOWN, SDLK_p);
    });
    Passes(1);
    EXPECT_GE(SDL_GetTicks64() - pausedAt, 300u) << "no pause";
    resume.join();
    EXPECT_EQ(shown(120, 146), 0x1EC33Cu);

    // F11 toggles full screen, and is no key of the game's. With no window manager to carry it
    // out (xvfb-run) the window keeps its size, and the picture and its clicks stay in place.
    for (Uint32 fullScreen : {Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP}, Uint32{0}}) {
        Push(SDL_KEYDOWN, SDLK_F11);
        Push(SDL_KEYUP, SDLK_F11);
        click();
        EXPECT_EQ(Passes(5), tap);
        EXPECT_EQ(SDL_GetWindowFlags(sdl::Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, fullScreen);
        EXPECT_EQ(shown(10, 10), 0x6437C8u);
    }

    // The title, and the icon as the window manager has it: width, height, then ARGB pixels.
    EXPECT_STREQ(SDL_GetWindowTitle(sdl::Window()), "Test");
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(sdl::Window(), &info) && info.subsystem == SDL_SYSWM_X11);
    Display* x = info.info.x11.display;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, more = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(x, info.info.x11.window, XInternAtom(x, "_NET_WM_ICON", False), 0, 1 << 20,
                       False, XA_CARDINAL, &type, &format, &count, &more, &data);
    ASSERT_EQ(count, 2u + 32 * 32) << "the window has the device folder's icon";
    const auto* v = reinterpret_cast<const unsigned long*>(data);  // 32-bit items come as longs
    EXPECT_TRUE(v[0] == 32 && v[1] == 32 && (v[2 + 10 * 32 + 10] & 0xFFFFFFFF) == 0xFF3366CC);
    EXPECT_EQ(v[2 + 32 * 32 - 1] >> 24 & 0xFF, 0u) << "clear where the PNG is";
    XFree(data);
}
