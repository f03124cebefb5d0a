// The game's window on the Windows desktop: the client picture magnified by a whole factor,
// centred with black bars (nearest neighbour), borderless full screen, and the player's keys
// and clicks passed on. Its header uses plain types only, so that the backend, which sees our
// Win32-shaped platform headers, never meets windows.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win32 {

// What the window reports, as it happens.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    // A key (a Windows virtual-key code) went down, repeated or up.
    virtual void KeyChanged(int virtualKey, bool down, bool repeat) = 0;
    // The left button at a client pixel, fractions kept (outside the picture in a bar).
    virtual void ButtonChanged(bool down, double clientX, double clientY) = 0;
    virtual void CloseRequested() = 0;
    virtual void FocusChanged(bool focused) = 0;
    virtual void MinimizedChanged(bool minimized) = 0;
};

class NativeWindow {
public:
    static constexpr const char* kClassName = "RedizorWindow";

    NativeWindow() = default;
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    ~NativeWindow() { Close(); }

    // scale 0: the largest whole factor that fits the work area, at least 2.
    bool Open(const std::string& title, int width, int height, int scale, bool fullScreen,
              WindowListener* listener);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    // Shows width x height pixels (0x00RRGGBB, top row first), kept for repaints.
    void Show(const std::vector<std::uint32_t>& pixels);
    // Handles every window message waiting.
    void Pump();
    // Sleeps until a message arrives or ms pass (no spinning), then handles what came.
    void Wait(int ms);

    void SetFullScreen(bool on);
    bool FullScreen() const { return fullScreen_; }
    void Raise();
    void ShowMessageBox(const std::string& text, const std::string& caption);

    // The window procedure's work (a window message and its parameters).
    std::intptr_t Handle(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

private:
    void Paint(void* dc);
    bool HandleKey(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void Button(bool down, std::intptr_t lParam);

    void* window_ = nullptr;  // HWND
    WindowListener* listener_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> frame_;
    bool fullScreen_ = false;
    int windowedRect_[4] = {};  // the frame's left, top, right, bottom before full screen
};

}  // namespace win32
