// The browser backend: the game's window is a canvas in the page, its input the page's keys,
// mouse, touches and on-screen pad, its cues played through Web Audio. Built with Emscripten;
// the game's busy main loop runs with ASYNCIFY and gives the browser its turn wherever it
// waits: at the paced presentation of a frame, in Sleep and while no message is waiting.
#pragma once

#include <string>

namespace web {

struct Config {
    std::string deviceDir;     // the device folder in the virtual file system
    int framesPerSecond = 25;  // presentation pace, the handheld's
    std::string helpText;      // what F1 shows: the controls and the goal, in a few lines
};

// Selects the web backend; call before WinMain.
void Install(const Config& config);

// Called once WinMain has returned: the page says the game has ended and offers it again.
void Ended(int exitCode);

}  // namespace web
