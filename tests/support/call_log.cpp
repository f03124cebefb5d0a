/*
 * Records what the platform reports to its observers into vectors that tests read. It also hands
 * out one process-wide log that subscribes itself the first time it is asked for, and turns the
 * platform's process-ending notice into a thrown ProcessExited.
 */
#include "support/call_log.h"

namespace test {

// Assigning a fresh log empties every vector and zeroes presents in one step; the object keeps its
// address, so it stays subscribed.
void CallLog::Clear() {
    *this = CallLog();
}

bool CallLog::AllWholeFrames() const {
    for (const Shown& s : shown) {
        if (s.reason != platform::PresentReason::kFrame || s.copyRows != 293) {
            return false;
        }
    }
    return true;
}

void CallLog::Presented(const platform::Surface&, platform::PresentReason reason, int rows) {
    shown.push_back({reason, rows});
    // Only kFrame presentations count toward presents; every other step still lands in shown.
    presents += reason == platform::PresentReason::kFrame;
}

void CallLog::FileOpened(const std::string& path, bool opened) {
    (opened ? filesOpened : filesRefused).push_back(path);
}

void CallLog::TextDrawn(const std::string& text, const RECT& r) {
    texts.push_back({text, static_cast<int>(r.left), static_cast<int>(r.top),
                     static_cast<int>(r.right), static_cast<int>(r.bottom)});
}

CallLog& Log() {
    // The lambda runs once, so the log is added as an observer exactly once however often Log is
    // called.
    static CallLog* log = [] {
        static CallLog instance;
        platform::AddObserver(&instance);
        return &instance;
    }();
    return *log;
}

void ThrowOnProcessExit() {
    struct Thrower : platform::Observer {
        void ProcessEnding(int code) override { throw ProcessExited{code}; }
    };
    static Thrower thrower;
    // Removing before adding keeps repeated calls from subscribing the same thrower twice.
    platform::RemoveObserver(&thrower);
    platform::AddObserver(&thrower);
}

}  // namespace test
