// The headless backend: no window on screen, no audio device, a virtual clock.
// The program around the game and the tests drive the game through it with real window
// messages, and watch it through the platform's observers (platform/core/observer.h).
#pragma once

#include <string>

#include "platform/core/surface.h"
#include "platform/types.h"

namespace headless {

struct Config {
    std::string deviceDir;       // host folder standing in for the device's root
    DWORD passMs = 40;           // virtual time each main-loop pass takes
    bool automaticTimer = true;  // post WM_TIMER by the virtual clock
    bool quiet = false;          // do not echo message boxes on standard error
};

// Selects the headless backend and sets the device folder; call before WinMain and before
// subscribing observers that read the clock at a pass's end (the clock moves on first).
void Install(const Config& config);

// Main-loop passes ended so far, and the virtual clock.
long PassCount();
DWORD Now();

// Input, posted to the window as the hardware would deliver it.
void KeyDown(UINT virtualKey);
void KeyUp(UINT virtualKey);
void PenDown(int x, int y);
void PenUp(int x, int y);
void Tap(int x, int y);  // a press and its release at the same point
void Timer(UINT_PTR id);
void Close();  // the user closes the window (WM_CLOSE)

// The window's client area as last presented.
const platform::Surface& Screen();
// Writes the client area as a PNG file. False when the file cannot be written.
bool SaveScreenshot(const std::string& pngPath, int scale = 1);

}  // namespace headless
