/*
 * Prints to standard error how long after launch the main loop started and how long until its
 * first pass ended. reported_ starts true, and only a successful Start clears it; PassEnded sets
 * it again, so only the first pass reports.
 */
#include "host/startup_clock.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace host {

bool StartupClock::Start() {
    const char* launch = std::getenv("REDIZOR_LAUNCH_NS");
    if (launch == nullptr) {
        return false;
    }
    char* end = nullptr;
    launchNs_ = std::strtoll(launch, &end, 10);
    // A trailing non-digit or a zero or negative time counts as unset; e.g. "12abc" reports
    // nothing.
    reported_ = *end != '\0' || launchNs_ <= 0;
    return !reported_;
}

namespace {

double MsSince(long long launchNs) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    return static_cast<double>(nowNs - launchNs) / 1e6;
}

}  // namespace

void StartupClock::LoopStarting() {
    if (!reported_) {
        std::fprintf(stderr, "redizor: pictures loaded, main loop started %.1f ms after launch\n",
                     MsSince(launchNs_));
    }
}

void StartupClock::PassEnded() {
    if (reported_) {
        return;
    }
    reported_ = true;
    std::fprintf(stderr, "redizor: first frame presented %.1f ms after launch\n",
                 MsSince(launchNs_));
}

}  // namespace host
