// Finds another running copy of the program and brings its window to the front. A named mutex
// tells that one runs (the system drops it with the process, so a crash leaves nothing behind);
// its window is then found by class and title.
#pragma once

#include <string>

namespace win32 {

class SingleInstance {
public:
    SingleInstance() = default;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // Takes this user's mutex for the title; true when another copy holds it already.
    bool AnotherCopyRuns(const std::string& title);
    // Restores and raises that copy's window (waiting up to a second for it to appear).
    void RaiseOtherCopy(const std::string& windowClass);

private:
    void* mutex_ = nullptr;
    std::string title_;
};

}  // namespace win32
