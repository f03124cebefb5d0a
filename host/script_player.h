// Plays an input script into the game's window: each event is posted on its pass, before the
// pass runs, in file order, as if the player had made it. The headless runner plays every
// line; the desktop window, whose own timer ticks, leaves the script's timer lines out.
#pragma once

#include <vector>

#include "host/script.h"
#include "platform/core/observer.h"

namespace host {

class ScriptPlayer : public platform::Observer {
public:
    ScriptPlayer(std::vector<ScriptEvent> script, bool playTimers);

    void LoopStarting() override;
    void PassEnded() override;

private:
    void PostDue();

    std::vector<ScriptEvent> script_;
    bool playTimers_;
    std::size_t posted_ = 0;
    long pass_ = 0;
};

}  // namespace host
