#include "platform/win32/host_clock.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

namespace win32 {

HostClock::HostClock() {
    LARGE_INTEGER v;
    QueryPerformanceFrequency(&v);
    hz_ = static_cast<std::uint64_t>(v.QuadPart);
    QueryPerformanceCounter(&v);
    base_ = static_cast<std::uint64_t>(v.QuadPart);
}

std::uint64_t HostClock::Micros() const {
    LARGE_INTEGER v;
    QueryPerformanceCounter(&v);
    std::uint64_t elapsed = static_cast<std::uint64_t>(v.QuadPart) - base_;
    // Split so the product does not overflow after a few hours.
    return elapsed / hz_ * 1000000 + elapsed % hz_ * 1000000 / hz_;
}

void HostClock::FineTimer(bool on) {
    if (on) {
        timeBeginPeriod(1);
    } else {
        timeEndPeriod(1);
    }
}

}  // namespace win32
