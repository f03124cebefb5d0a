// Reports how long the program took from its launch to the main loop's start (the pictures
// loaded behind the loading screen) and to the end of its first pass, when the first title
// frame has been presented. The launching script passes the launch time
// (nanoseconds of the real-time clock) in REDIZOR_LAUNCH_NS; the measurement scripts use it.
#pragma once

#include "platform/core/observer.h"

namespace host {

class StartupClock : public platform::Observer {
public:
    // False when REDIZOR_LAUNCH_NS is not set or not a number: nothing to report.
    bool Start();
    void LoopStarting() override;
    void PassEnded() override;

private:
    long long launchNs_ = 0;
    bool reported_ = true;
};

}  // namespace host
