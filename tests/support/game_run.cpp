/*
 * Runs the game's WinMain under the headless backend, once per process. A per-run observer reports
 * each main-loop pass to the test and closes the window once the requested count is reached. The
 * shared log is subscribed before the game starts, and process exit is made to throw. A run
 * therefore ends either by WinMain returning or by a caught ProcessExited, and both give an exit
 * code.
 */
#include "support/game_run.h"

#include <gtest/gtest.h>

#include "app/shell.h"
#include "platform/window.h"

namespace test {

std::string DeviceDir() {
    return REDIZOR_TEST_DEVICE_DIR;
}

GameConfig PackConfig(long maxPasses) {
    GameConfig config;
    config.deviceDir = DeviceDir();
    config.maxPasses = maxPasses;
    config.quiet = true;
    return config;
}

namespace {

// Tells the test of each pass's end, then closes the window once the passes are run.
class PassWatcher : public platform::Observer {
public:
    PassWatcher(long maxPasses, const std::function<void(long)>& onPass,
                const std::function<void()>& onLoopStart)
        : maxPasses_(maxPasses), onPass_(onPass), onLoopStart_(onLoopStart) {}
    void LoopStarting() override { onLoopStart_(); }
    void PassEnded() override {
        onPass_(pass_++);
        // With maxPasses 50, the window closes once pass 49's callback raises pass_ to 50. Later
        // passes still reach onPass but never Close again, and -1 never closes.
        if (maxPasses_ >= 0 && pass_ >= maxPasses_ && !closed_) {
            closed_ = true;
            headless::Close();
        }
    }

private:
    long maxPasses_;
    // These are references, so the functions must outlive the watcher; it lives only inside
    // RunGame, whose caller holds them.
    const std::function<void(long)>& onPass_;
    const std::function<void()>& onLoopStart_;
    long pass_ = 0;
    bool closed_ = false;
};

}  // namespace

RunResult RunGame(const GameConfig& config, const std::function<void(long)>& onPass,
                  const std::function<void()>& onLoopStart) {
    // The game's globals keep the state of the first run, so a second run in the same process
    // fails the test and returns a zero result.
    static bool ran = false;
    if (ran) {
        ADD_FAILURE() << "the game ran twice in one process; run the tests through ctest";
        return {};
    }
    ran = true;
    Log();  // subscribed before the game starts, so it sees the loading too
    headless::Install(config);
    // Must come after Install, so that an ExitProcess in the game ends the try block below instead
    // of the test process.
    ThrowOnProcessExit();
    PassWatcher watcher(config.maxPasses, onPass, onLoopStart);
    platform::AddObserver(&watcher);
    static WCHAR commandLine[] = u"";
    RunResult result;
    try {
        result.exitCode = WinMain(nullptr, nullptr, commandLine, SW_SHOW);
    } catch (const ProcessExited& exited) {
        result.exitCode = exited.code;
        result.exitedThroughExitProcess = true;
    }
    platform::RemoveObserver(&watcher);
    return result;
}

}  // namespace test
