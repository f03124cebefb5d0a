/*
 * Drives the game's screens for tests through the headless runner. Run starts the game with the
 * automatic timer off. WithAssets runs a body in the start hook, then one pass with no screen.
 * Enter and Touch set the globals the frame handlers read. OnlyCue and ShownCount read the shared
 * call log, so callers clear it before the step they check.
 */
#include "screen_driver.h"

#include <algorithm>

#include "app/input.h"
#include "app/shell.h"
#include "assets/catalogue.h"
#include "screens/transitions.h"

namespace screens_test {

test::RunResult Run(long passes, const std::function<void(long)>& onPass,
                    const std::function<void()>& onStart, const std::string& deviceDir) {
    test::GameConfig config = test::PackConfig(passes);
    config.automaticTimer = false;
    // An empty deviceDir keeps the data pack's directory.
    config.deviceDir = deviceDir.empty() ? config.deviceDir : deviceDir;
    return test::RunGame(config, onPass, onStart);
}

void WithAssets(const std::function<void()>& body, const std::string& deviceDir) {
    const auto thenNoScreen = [&] {
        body();
        // Set after body, so the single pass runs none of the screens' frames.
        g_screen = 0xFF;
    };
    Run(
        1, [](long) {}, thenNoScreen, deviceDir);
}

void Enter(BYTE screen) {
    // By screen number; the title is entered again through LoadAssets, as the menu's Back does.
    static void (*const kTransitions[])() = {LoadAssets, EnterMenu, [] { EnterFishing(2, 1); },
                                             EnterEnd, EnterIntro};
    // The table is indexed by screen number, so entry order must match the screen constants;
    // g_screen is set only after the transition runs.
    kTransitions[screen]();
    g_screen = screen;
}

void Touch(int down, int x, int y) {
    g_penDown = down;
    g_penX = x;
    g_penY = y;
}

bool OnlyCue(const char* fileName) {
    return fileName == nullptr ? test::Log().cues.empty()
                               : test::Log().cues.size() == 1 && test::CueCount(fileName) == 1;
}

std::size_t ShownCount() {
    const auto& shown = test::Log().shown;
    // Entries with zero copied rows do not count, which is how drawn text adds nothing.
    return static_cast<std::size_t>(std::count_if(
        shown.begin(), shown.end(), [](const test::CallLog::Shown& s) { return s.copyRows > 0; }));
}

}  // namespace screens_test
