// Running the game through the headless backend, the way the host's entry does.
#pragma once

#include <functional>
#include <string>

#include "platform/headless/headless.h"
#include "support/call_log.h"

namespace test {

// The data pack the build generates.
std::string DeviceDir();

struct GameConfig : headless::Config {
    long maxPasses = -1;  // the window is closed after this many passes; -1: never
};

struct RunResult {
    int exitCode = 0;
    bool exitedThroughExitProcess = false;
};

// Runs WinMain once with the headless backend. onPass is called at the end of every
// main-loop pass with its number, onLoopStart when the main loop is about to begin (the
// pictures loaded). A process may run the game only once: the program's globals start as the
// program starts.
RunResult RunGame(
    const GameConfig& config, const std::function<void(long pass)>& onPass,
    const std::function<void()>& onLoopStart = [] {});

// A config for the generated data pack, quiet, closing after maxPasses.
GameConfig PackConfig(long maxPasses);

}  // namespace test
