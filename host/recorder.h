// Records a play session as an input script: every key, stylus, timer and close message the
// game's window is handed, with the main-loop pass it was handed on. Replaying the file with
// --headless --script goes through the same passes with the same messages.
#pragma once

#include <cstdio>
#include <string>

#include "platform/core/observer.h"

namespace host {

class Recorder : public platform::Observer {
public:
    ~Recorder() override;
    // Creates the file; false when it cannot be written.
    bool Open(const std::string& path);

    void LoopStarting() override;
    void Dispatching(const MSG& msg) override;
    void PassEnded() override;

private:
    std::FILE* file_ = nullptr;
    long pass_ = 0;
    bool looping_ = false;
};

}  // namespace host
