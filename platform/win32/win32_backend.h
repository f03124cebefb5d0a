// The Windows backend: a real window through the Win32 API, integer-scaled, with keyboard,
// mouse and cues, paced to the handheld's frame rate.
#pragma once

#include <string>

namespace win32 {

struct Config {
    std::string deviceDir;
    int scale = 0;  // window scale factor; 0: the largest that fits the work area, >= 2
    bool fullscreen = false;
    int framesPerSecond = 25;  // presentation pace; the game's loop is busy by design
    // What F1 shows: the controls and the goal, in a few lines.
    std::string helpText;
};

// Selects the Windows backend; call before WinMain.
bool Install(const Config& config);

}  // namespace win32
