// The window's icon as the window manager sees it: read back from the X server, where SDL
// sets it as the window's _NET_WM_ICON property. Kept apart from the other window tests
// because the X headers define names (None, Success, Window) that would clash there.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/sdl_backend.h"
#include "window_session.h"

// Last: the X headers' macros would break the headers above (SDL_syswm.h includes them).
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

TEST(SdlWindow, ShowsTheDeviceFoldersIconWithItsAlpha) {
    REQUIRE_WINDOW();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(sdl::Window(), &info)) << SDL_GetError();
    if (info.subsystem != SDL_SYSWM_X11) {
        GTEST_SKIP() << "not an X11 window";
    }
    Display* display = info.info.x11.display;
    Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(display, info.info.x11.window, property, 0, 1L << 20, False,
                                 XA_CARDINAL, &type, &format, &count, &remaining, &data),
              Success);
    ASSERT_NE(data, nullptr) << "the window has no icon";
    // Thirty-two-bit items come back as longs: width, height, then ARGB pixels, top row first.
    const auto* v = reinterpret_cast<const unsigned long*>(data);
    ASSERT_EQ(count, 2u + 32 * 32);
    EXPECT_EQ(v[0], 32u);
    EXPECT_EQ(v[1], 32u);
    EXPECT_EQ(v[2 + 10 * 32 + 10] & 0xFFFFFFFFu, 0xFF000000u | sdltest::kIconColour);
    EXPECT_EQ((v[2 + 32 * 32 - 1] >> 24) & 0xFF, 0u) << "clear where the PNG is";
    XFree(data);
}

}  // namespace
