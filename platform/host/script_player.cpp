/*
 * Replays a scripted list of input events into the game's window as posted Windows messages, pass
 * by pass. LoopStarting sets the pass count to zero and PassEnded raises it by one; each then
 * posts every event not yet posted whose pass has been reached. posted_ is a cursor into the
 * script, so each event goes out at most once, in script order.
 */
#include "platform/host/script_player.h"

#include <utility>

#include "platform/core/window_state.h"
#include "platform/window.h"

namespace host {

void PostScriptEvent(const ScriptEvent& e) {
    using V = ScriptEvent::Verb;
    HWND window = platform::GameWindow();
    if (window == nullptr) {
        return;
    }
    // Puts x in the low word and y in the high word, each cut to 16 bits; for example a=40, b=120
    // gives 0x00780028. Only the pen messages use it.
    const LPARAM position = MAKELPARAM(static_cast<WORD>(e.a), static_cast<WORD>(e.b));
    switch (e.verb) {
        case V::kKeyDown:
            PostMessageW(window, WM_KEYDOWN, static_cast<WPARAM>(e.a), 0);
            break;
        case V::kKeyUp:
            PostMessageW(window, WM_KEYUP, static_cast<WPARAM>(e.a), 0);
            break;
        case V::kPenDown:
            PostMessageW(window, WM_LBUTTONDOWN, 0, position);
            break;
        case V::kPenUp:
            PostMessageW(window, WM_LBUTTONUP, 0, position);
            break;
        case V::kClose:
            PostMessageW(window, WM_CLOSE, 0, 0);
            break;
        case V::kTimer:
            PostMessageW(window, WM_TIMER, static_cast<WPARAM>(e.a), 0);
            break;
    }
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> script) : script_(std::move(script)) {}

void ScriptPlayer::LoopStarting() {
    pass_ = 0;
    PostDue();
}

void ScriptPlayer::PassEnded() {
    ++pass_;
    PostDue();
}

// Events of a pass are posted before it starts, in file order.
void ScriptPlayer::PostDue() {
    // Stops at the first event due in a later pass, so every event after it waits as well.
    while (posted_ < script_.size() && script_[posted_].pass <= pass_) {
        const ScriptEvent& e = script_[posted_++];
        if (e.verb != ScriptEvent::Verb::kTimer) {  // the window's own timer ticks
            PostScriptEvent(e);
        }
    }
}

}  // namespace host
