#include "platform/host/recorder.h"

#include "platform/host/script.h"

namespace host {

namespace {

// The script event that posts this message, or false for a message the game posts itself
// (a replay would post those a second time).
bool EventFor(const MSG& msg, ScriptEvent& event) {
    using V = ScriptEvent::Verb;
    const long x = static_cast<short>(msg.lParam & 0xFFFF);
    const long y = static_cast<short>((msg.lParam >> 16) & 0xFFFF);
    switch (msg.message) {
        case WM_KEYDOWN:
            event = {0, V::kKeyDown, static_cast<long>(msg.wParam), 0};
            return true;
        case WM_KEYUP:
            event = {0, V::kKeyUp, static_cast<long>(msg.wParam), 0};
            return true;
        case WM_LBUTTONDOWN:
            event = {0, V::kPenDown, x, y};
            return true;
        case WM_LBUTTONUP:
            event = {0, V::kPenUp, x, y};
            return true;
        case WM_TIMER:
            event = {0, V::kTimer, static_cast<long>(msg.wParam), 0};
            return true;
        case WM_CLOSE:
            event = {0, V::kClose, 0, 0};
            return true;
        default:
            return false;
    }
}

}  // namespace

Recorder::~Recorder() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool Recorder::Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) {
        return false;
    }
    std::fputs("# A recorded session: redizor --headless --script FILE replays it.\n", file_);
    std::fflush(file_);
    return true;
}

void Recorder::LoopStarting() {
    pass_ = 0;
    looping_ = true;
}

void Recorder::Dispatching(const MSG& msg) {
    ScriptEvent event;
    if (file_ == nullptr || !looping_ || !EventFor(msg, event)) {
        return;
    }
    event.pass = pass_;
    std::fprintf(file_, "%s\n", FormatEvent(event).c_str());
    // Line by line, so a session that ends badly still leaves its recording.
    std::fflush(file_);
}

void Recorder::PassEnded() {
    if (looping_) {
        ++pass_;
    }
}

}  // namespace host
