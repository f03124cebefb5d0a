#include "platform/win32/single_instance.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace win32 {

SingleInstance::~SingleInstance() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
}

bool SingleInstance::AnotherCopyRuns(const std::string& title) {
    title_ = title;
    if (mutex_ == nullptr) {
        // "Local\": one copy per user session, as each user has a desktop of their own.
        mutex_ = CreateMutexW(nullptr, FALSE, Wide("Local\\Redizor running: " + title).c_str());
        return mutex_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
    }
    return false;
}

void SingleInstance::RaiseOtherCopy(const std::string& windowClass) {
    // The other copy may hold the mutex a moment before its window is there.
    for (int tries = 0; tries < 20; ++tries) {
        if (HWND other = FindWindowW(Wide(windowClass).c_str(), Wide(title_).c_str())) {
            if (IsIconic(other)) {
                ShowWindow(other, SW_RESTORE);
            }
            // The copy just started by the player holds the right to pass the foreground on.
            SetForegroundWindow(other);
            return;
        }
        ::Sleep(50);
    }
}

}  // namespace win32
