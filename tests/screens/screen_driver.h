// The screens through the headless backend: the real loop where it matters (presentations,
// timing, stylus messages), or a frame handler called directly where the rule is a table.
#pragma once

#include <functional>
#include <string>

#include "platform/types.h"
#include "support/game_run.h"
#include "support/screen.h"

namespace screens_test {

using test::ShowsBlock;

// Runs the game on the data pack (or deviceDir) without clock messages: onStart where the loop
// is about to begin (pictures loaded), onPass after each pass (0 first), closing after `passes`.
// A stylus message posted after pass n is dispatched after pass n + 1: pass n + 2 sees it.
test::RunResult Run(
    long passes, const std::function<void(long pass)>& onPass,
    const std::function<void()>& onStart = [] {}, const std::string& deviceDir = "");
// Calls body where the loop is about to begin, then runs one pass of no screen.
void WithAssets(const std::function<void()>& body, const std::string& deviceDir = "");
// Enters a screen as the game's own callers do: its transition, then g_screen.
void Enter(BYTE screen);
// Sets the stylus latch as the pen messages would.
void Touch(int down, int x, int y);
// The only cue played since the log was cleared is fileName (null: none was).
bool OnlyCue(const char* fileName);
// Pictures shown since the log was cleared: a whole frame one, the reveal fifteen, text none.
std::size_t ShownCount();

}  // namespace screens_test
