// The one window the desktop backend's window tests share, and the helpers that drive it as
// the game would: passes of the main loop, synthetic SDL events, frames and what they show.
//
// The platform keeps one window per process, so the window is made once and shared; ctest
// runs each test in its own process, and running the binary directly works as well.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace sdltest {

extern std::vector<MSG> g_seen;  // what the window procedure was given

// The device folder's icon: a 32 x 32 PNG all this colour but the clear bottom-right pixel.
constexpr std::uint32_t kIconColour = 0x3366CC;

struct Session {
    bool ok = false;
    std::string why;
    HWND window = nullptr;
};
const Session& OpenSession();

#define REQUIRE_WINDOW()                                      \
    const sdltest::Session& session = sdltest::OpenSession(); \
    if (!session.ok) {                                        \
        GTEST_SKIP() << session.why;                          \
    }

// One pass of the game's main loop, without the frame handler.
void Pass();
void Passes(int count);
// Runs passes until the window procedure has seen `count` messages of interest (or ~2 s).
std::vector<MSG> Collect(std::size_t count, const std::function<bool(UINT)>& interesting);
bool IsKey(UINT m);
bool IsPen(UINT m);
// Collects the stylus messages a tap makes and checks they are a press and a release, both at
// client pixel (x, y).
void ExpectTapAt(int x, int y);

void PushKey(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0);
void PushButton(Uint32 type, int windowX, int windowY);
// A window event for the game's window (or the window of that id).
void PushWindowEvent(Uint8 what, Uint32 windowId = 0);
void PushPadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down);
void PushPadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, int value);
void PushPadDevice(Uint32 type, Sint32 which);

// Where the picture sits in a window (or output) of this size: the largest whole factor
// that fits, centred.
struct Placement {
    int scale, left, top;
};
Placement PictureIn(int width, int height);
Placement WindowPlacement();
// Resizes the window and lets the resize come through before going on.
void ResizeWindow(int width, int height);

// A 240 x 293 8-bit section: left half colour 1, right half colour 2, rows 100-109 colour 3.
struct Picture {
    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
};
Picture MakePicture();
void FreePicture(Picture& p);
// Shows the picture on the window as a game frame.
void PresentFrame(HWND window, const Picture& p);
// The colour (0xRRGGBB) the window shows at the middle of a client pixel.
std::uint32_t ShownPixel(int clientX, int clientY);

double CpuSeconds();

}  // namespace sdltest
