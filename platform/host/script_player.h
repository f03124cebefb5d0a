// Plays an input script into the desktop window: the script's key, stylus and close events are
// posted to the game's window on their passes, as if the player had made them. The real window
// timer keeps ticking, so the script's timer lines are left out. Used to drive the real window
// unattended, for demonstrations and for measuring a round's cost on the desktop.
#pragma once

#include <vector>

#include "platform/core/loop_observer.h"
#include "platform/host/script.h"

namespace host {

// Posts the event's message to the game's window (a close as WM_CLOSE); nothing when there is
// no window.
void PostScriptEvent(const ScriptEvent& e);

class ScriptPlayer : public platform::LoopObserver {
public:
    explicit ScriptPlayer(std::vector<ScriptEvent> script);

    void LoopStarting() override;
    void PassEnded() override;

private:
    void PostDue();

    std::vector<ScriptEvent> script_;
    std::size_t posted_ = 0;
    long pass_ = 0;
};

}  // namespace host
