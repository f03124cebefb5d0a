#include "host/recorder.h"

#include "host/script.h"

namespace host {

Recorder::~Recorder() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool Recorder::Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "wb");  // the same bytes on every host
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
    if (file_ == nullptr || !looping_ || !EventForMessage(msg, event)) {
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
