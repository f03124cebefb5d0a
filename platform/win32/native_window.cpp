/*
 * Runs the game's desktop window through Win32. Open registers a class whose procedure forwards
 * messages to the NativeWindow passed at creation, then creates the window at a whole multiple of
 * the picture size. Show keeps a copy of the frame and paints it at once, and WM_PAINT repaints
 * from that copy. Keys, left-button presses, close, focus and minimise go to Open's
 * WindowListener, with clicks mapped back to picture pixels by the same PlaceIn the paint uses.
 */
#include "platform/win32/native_window.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>

#include "platform/win32/keys.h"
#include "platform/win32/wide_text.h"

namespace win32 {

// Keeps keys.h in step with windows.h: a mismatch stops the build instead of mapping a key
// wrongly.
static_assert(keys::kReturn == VK_RETURN && keys::kSpace == VK_SPACE && keys::kLeft == VK_LEFT &&
              keys::kUp == VK_UP && keys::kRight == VK_RIGHT && keys::kDown == VK_DOWN &&
              keys::kF11 == VK_F11 && keys::kTab == VK_TAB && keys::kPause == VK_PAUSE &&
              keys::kM == 'M' && keys::kP == 'P' && keys::kF1 == VK_F1);

namespace {

constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFullScreenStyle = WS_POPUP;
constexpr int kMinAutoScale = 2;
constexpr int kIconResource = 103;  // compiled in from the data pack's redizor.ico

HWND Hwnd(void* window) {
    return static_cast<HWND>(window);
}

// Where the picture lies in a client area of w x h: the largest whole factor (at least 1),
// centred.
struct Placement {
    int left, top, scale;
};
// Example: a 700x500 client and a 320x240 picture give scale min(2, 2) = 2, left 30 and top 10. A
// client smaller than the picture keeps scale 1 with negative offsets, cropping evenly.
Placement PlaceIn(int w, int h, int width, int height) {
    int scale = std::max(1, std::min(w / width, h / height));
    return {(w - width * scale) / 2, (h - height * scale) / 2, scale};
}

// WM_NCCREATE carries the this pointer given to CreateWindowExW, and it is kept in the window's
// user data. While window_ is null, during creation and after Close, messages get default handling
// and never reach the listener.
LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr || !self->IsOpen()) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

// The frame size around a client area of the windowed style.
SIZE FrameFor(int clientWidth, int clientHeight) {
    RECT r{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&r, kWindowedStyle, FALSE, 0);
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

bool NativeWindow::Open(const std::string& title, int width, int height, int scale, bool fullScreen,
                        WindowListener* listener) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    std::wstring className = Wide(kClassName);
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = Procedure;
    cls.hInstance = instance;
    cls.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    cls.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource),
                                                IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                GetSystemMetrics(SM_CYSMICON), 0));
    cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    cls.lpszClassName = className.c_str();
    RegisterClassExW(&cls);  // fails harmlessly when a second window opens

    width_ = width;
    height_ = height;
    listener_ = listener;
    // The frame is sized before the window exists, so a paint before the first Show is white, and
    // Show rejects frames of any other size.
    frame_.assign(static_cast<std::size_t>(width) * height, 0x00FFFFFFu);  // starts white
    RECT work{0, 0, 1024, 768};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int workW = static_cast<int>(work.right - work.left);
    int workH = static_cast<int>(work.bottom - work.top);
    // Example: a 1920x1040 work area, a 16x39 border and a 320x240 picture give min(1904 / 320,
    // 1001 / 240) = 4.
    if (scale <= 0) {
        SIZE border = FrameFor(0, 0);
        scale = std::max(kMinAutoScale, std::min(static_cast<int>(workW - border.cx) / width,
                                                 static_cast<int>(workH - border.cy) / height));
    }
    SIZE frame = FrameFor(width * scale, height * scale);
    int frameW = frame.cx, frameH = frame.cy;
    // The frame is centred in the work area; one larger than the work area starts at its top-left
    // corner.
    HWND hwnd = CreateWindowExW(0, className.c_str(), Wide(title).c_str(), kWindowedStyle,
                                work.left + std::max(0, (workW - frameW) / 2),
                                work.top + std::max(0, (workH - frameH) / 2), frameW, frameH,
                                nullptr, nullptr, instance, this);
    if (hwnd == nullptr) {
        return false;
    }
    window_ = hwnd;
    // Cleared first so that SetFullScreen(true) does not return early, and saves this centred
    // frame as the one to restore.
    fullScreen_ = false;
    if (fullScreen) {
        SetFullScreen(true);
    }
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    SetForegroundWindow(hwnd);
    return true;
}

// window_ is cleared before DestroyWindow, so teardown messages go to DefWindowProcW; a second
// Close does nothing.
void NativeWindow::Close() {
    if (window_ != nullptr) {
        HWND hwnd = Hwnd(window_);
        window_ = nullptr;
        DestroyWindow(hwnd);
    }
}

// Paints at once through the window's device context instead of waiting for WM_PAINT. A closed
// window or a wrong-sized frame leaves the previous picture.
void NativeWindow::Show(const std::vector<std::uint32_t>& pixels) {
    if (window_ == nullptr || pixels.size() != frame_.size()) {
        return;
    }
    frame_ = pixels;
    HDC dc = GetDC(Hwnd(window_));
    Paint(dc);
    ReleaseDC(Hwnd(window_), dc);
}

void NativeWindow::Paint(void* deviceContext) {
    HDC dc = static_cast<HDC>(deviceContext);
    RECT client{};
    GetClientRect(Hwnd(window_), &client);
    Placement p = PlaceIn(client.right, client.bottom, width_, height_);
    int w = width_ * p.scale, h = height_ * p.scale;
    // The bars around the picture, drawn apart from it so that the picture never flickers.
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // Example: with a 640x480 picture at (30, 10) in a 700x500 client, the bars are 700x10 above,
    // 700x10 below, and 30x480 on each side. A bar with no area is skipped.
    RECT bars[] = {{0, 0, client.right, p.top},
                   {0, p.top + h, client.right, client.bottom},
                   {0, p.top, p.left, p.top + h},
                   {p.left + w, p.top, client.right, p.top + h}};
    for (const RECT& bar : bars) {
        if (bar.right > bar.left && bar.bottom > bar.top) {
            FillRect(dc, &bar, black);
        }
    }
    // 0x00RRGGBB is a 32-bit DIB's blue, green, red, unused byte order; a negative height
    // puts the top row first. Stretching by a whole factor repeats pixels: nearest neighbour.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, p.left, p.top, w, h, 0, 0, width_, height_, frame_.data(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
}

void NativeWindow::Pump() {
    MSG msg;
    // TranslateMessage turns key messages into WM_CHAR and WM_SYSCHAR; that is why Handle must
    // swallow the WM_SYSCHAR of Alt+Enter.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void NativeWindow::Wait(int ms) {
    // A negative ms waits 0 and just pumps. MWMO_INPUTAVAILABLE also wakes for queued input that
    // an earlier peek already saw.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(std::max(ms, 0)), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
    Pump();
}

void NativeWindow::SetFullScreen(bool on) {
    // This return keeps a second switch to full screen from saving the full-screen rect over the
    // windowed one.
    if (window_ == nullptr || on == fullScreen_) {
        return;
    }
    HWND hwnd = Hwnd(window_);
    if (on) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        windowedRect_[0] = r.left, windowedRect_[1] = r.top;
        windowedRect_[2] = r.right, windowedRect_[3] = r.bottom;
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& m = monitor.rcMonitor;
        // The style is replaced whole, so WS_VISIBLE must be kept, and SWP_FRAMECHANGED recomputes
        // the frame. The monitor rect, unlike the work area, also covers the taskbar.
        SetWindowLongPtrW(hwnd, GWL_STYLE, kFullScreenStyle | WS_VISIBLE);
        SetWindowPos(hwnd, HWND_TOP, m.left, m.top, m.right - m.left, m.bottom - m.top,
                     SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    } else {
        SetWindowLongPtrW(hwnd, GWL_STYLE, kWindowedStyle | WS_VISIBLE);
        const int* r = windowedRect_;
        SetWindowPos(hwnd, nullptr, r[0], r[1], r[2] - r[0], r[3] - r[1],
                     SWP_FRAMECHANGED | SWP_NOOWNERZORDER | SWP_NOZORDER);
    }
    fullScreen_ = on;
    InvalidateRect(hwnd, nullptr, FALSE);
}

void NativeWindow::Raise() {
    if (window_ == nullptr) {
        return;
    }
    if (IsIconic(Hwnd(window_))) {
        ShowWindow(Hwnd(window_), SW_RESTORE);
    }
    SetForegroundWindow(Hwnd(window_));
}

void NativeWindow::ShowMessageBox(const std::string& text, const std::string& caption) {
    MessageBoxW(Hwnd(window_), Wide(text).c_str(), Wide(caption).c_str(),
                MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

// F11 and Alt+Enter are the window's own full-screen toggle, never the game's keys; Alt with
// other keys keeps the system's meaning (Alt+F4 closes, Alt+Space opens the window menu).
bool NativeWindow::HandleKey(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    // Bit 30 of lParam is the key's previous state and bit 29 the Alt context. Holding F11 sets
    // bit 30 on each repeat, so it toggles only once.
    bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool repeat = down && (lParam & (1 << 30)) != 0;
    bool alt = (lParam & (1 << 29)) != 0;
    int key = static_cast<int>(wParam);
    if (down && !repeat && (key == VK_F11 || (key == VK_RETURN && alt))) {
        SetFullScreen(!fullScreen_);
        return true;
    }
    listener_->KeyChanged(key, down, repeat);
    // A lone Alt or F10 would put the window into its menu mode and take the arrow keys.
    return message != WM_SYSKEYDOWN || !alt;
}

void NativeWindow::Button(bool down, std::intptr_t lParam) {
    if (down) {
        SetCapture(Hwnd(window_));  // the release comes even outside the window
    } else {
        ReleaseCapture();
    }
    // Example: with scale 2 and left 30, a click at x 95 lands on picture x 32.5, and one at x 10,
    // in the bar, on -10. Captured positions left of or above the window stay negative.
    RECT client{};
    GetClientRect(Hwnd(window_), &client);
    Placement p = PlaceIn(client.right, client.bottom, width_, height_);
    listener_->ButtonChanged(down, static_cast<double>(GET_X_LPARAM(lParam) - p.left) / p.scale,
                             static_cast<double>(GET_Y_LPARAM(lParam) - p.top) / p.scale);
}

std::intptr_t NativeWindow::Handle(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    HWND hwnd = Hwnd(window_);
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            if (HandleKey(message, wParam, lParam)) {
                return 0;
            }
            break;
        case WM_SYSCHAR:
            if (wParam == '\r') {
                return 0;  // Alt+Enter was the toggle: no beep
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            Button(message == WM_LBUTTONDOWN, lParam);
            return 0;
        case WM_CLOSE:
            listener_->CloseRequested();  // the game decides, as on the handheld
            return 0;
        case WM_ACTIVATE:
            listener_->FocusChanged(LOWORD(wParam) != WA_INACTIVE);
            break;
        case WM_SIZE:
            // Restore and maximise arrive here too and report false. The client size changed, so
            // everything is repainted.
            listener_->MinimizedChanged(wParam == SIZE_MINIMIZED);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETMINMAXINFO: {
            // The minimum is the frame around the picture at scale 1, so a drag cannot shrink the
            // client below the picture.
            SIZE least = FrameFor(width_, height_);
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            info->ptMinTrackSize = {least.cx, least.cy};
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            Paint(dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace win32
