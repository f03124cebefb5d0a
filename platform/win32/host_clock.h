// The Windows clock the backend paces with, and the system timer's resolution it needs.
#pragma once

#include <cstdint>

namespace win32 {

class HostClock {
public:
    HostClock();
    std::uint64_t Micros() const;  // since construction, from the performance counter

    // Waits wake on the system timer: at its default 15.6 ms the handheld's 40 ms frames would
    // come out uneven, so a millisecond is asked for while the window is open.
    static void FineTimer(bool on);

private:
    std::uint64_t base_ = 0;
    std::uint64_t hz_ = 1;
};

}  // namespace win32
