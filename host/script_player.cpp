/*
 * Posts script events as the loop reaches their passes: LoopStarting posts those of pass 0, and
 * each PassEnded posts those of the next pass. posted_ advances through the pass-ordered script,
 * so no event is posted twice.
 */
#include "host/script_player.h"

#include <utility>

namespace host {

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> script, bool playTimers)
    : script_(std::move(script)), playTimers_(playTimers) {}

void ScriptPlayer::LoopStarting() {
    pass_ = 0;
    PostDue();
}

void ScriptPlayer::PassEnded() {
    ++pass_;
    PostDue();
}

void ScriptPlayer::PostDue() {
    while (posted_ < script_.size() && script_[posted_].pass <= pass_) {
        const ScriptEvent& e = script_[posted_++];
        if (playTimers_ || e.verb != ScriptEvent::Verb::kTimer) {
            PostScriptEvent(e);
        }
    }
}

}  // namespace host
