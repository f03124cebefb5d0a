// Input scripts for headless runs and replays: one event a line, "<pass> <verb> [args]",
// '#' starting a comment. Verbs: keydown VK, keyup VK, pendown X Y, penup X Y, timer ID, close.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/window.h"

namespace host {

struct ScriptEvent {
    enum class Verb { kKeyDown, kKeyUp, kPenDown, kPenUp, kTimer, kClose };
    long pass = 0;
    Verb verb = Verb::kClose;
    long a = 0;  // the key, the x, or the timer id
    long b = 0;  // the y
};

// Parses a whole script; the events come out ordered by pass, keeping file order within one.
// On a malformed line returns false with error naming the line, and events untouched.
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);
// Reads a script file and parses it. A folder is refused, and so is a file over
// kMaxScriptBytes: every event of a script is held at once, and those of one pass all wait in
// the window's queue. On failure, error names the file and why.
constexpr std::size_t kMaxScriptBytes = 8 << 20;
bool ReadScriptFile(const std::string& path, std::vector<ScriptEvent>& events, std::string& error);
// The line that ParseScript reads back as this event.
std::string FormatEvent(const ScriptEvent& event);

// The event whose message is msg (its pass left as it was); false for a message no verb posts.
bool EventForMessage(const MSG& msg, ScriptEvent& event);
// Posts the event's message to the game's window; nothing when there is no window.
void PostScriptEvent(const ScriptEvent& event);

}  // namespace host
