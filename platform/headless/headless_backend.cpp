/*
 * A window-system backend with no real window, sound or wall clock. Virtual time advances only
 * when a main-loop pass ends, when the loop waits with an empty queue, or when the game sleeps.
 * Each presented frame is copied so that Screen and SaveScreenshot can read it. The input
 * functions post ordinary window messages to the game's window and drop them when no window
 * exists. The backend also subscribes itself as an observer to learn when passes end.
 */
#include <cstdio>

#include "platform/core/backend.h"
#include "platform/core/device.h"
#include "platform/core/observer.h"
#include "platform/core/png.h"
#include "platform/core/window_state.h"
#include "platform/headless/headless.h"
#include "platform/window.h"

namespace headless {

namespace {

// The virtual clock moves on by a pass's time when the pass ends, so it watches the loop.
class HeadlessBackend : public platform::Backend, public platform::Observer {
public:
    Config config;
    // Virtual milliseconds since Install's first use, starting at zero.
    DWORD now = 0;
    long passes = 0;
    // A copy of the last surface presented, sized to the client area when the window opens.
    platform::Surface shown;

    bool OpenWindow(const std::string&, int width, int height) override {
        shown.Resize(width, height);
        return true;
    }
    void CloseWindow() override {}
    void Poll() override {}
    // The clock advances before timers are checked, so a tick that falls due during this pass is
    // queued for the next one. Example: passMs 40 and a 100 ms timer give the first WM_TIMER after
    // pass 3, at time 120.
    void PassEnded() override {
        ++passes;
        now += config.passMs;
        platform::PostDueTimers(now);
    }
    // Advancing a single millisecond per wait means GetMessageW reaches the earliest due tick
    // without overshooting it by much.
    void WaitForMessage() override {
        // Nothing else can post: let virtual time run to the next timer tick.
        now += 1;
    }
    void Present(const platform::Surface& surface, platform::PresentReason) override {
        shown = surface;
    }
    DWORD Now() override { return now; }
    // Sleeping only moves the virtual clock and never blocks.
    void Sleep(DWORD ms) override { now += ms; }
    void PlayCue(const std::string&) override {}
    void ShowMessageBox(const std::string& text, const std::string& caption) override {
        if (!config.quiet) {
            std::fprintf(stderr, "message box \"%s\": %s\n", caption.c_str(), text.c_str());
        }
    }
};

HeadlessBackend g_backend;

// Input given while no window exists is silently dropped.
void Post(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HWND w = platform::GameWindow()) {
        PostMessageW(w, message, wParam, lParam);
    }
}

}  // namespace

void Install(const Config& config) {
    g_backend.config = config;
    platform::SetDeviceRoot(config.deviceDir);
    platform::SetAutomaticTimers(config.automaticTimer);
    platform::InstallBackend(&g_backend);
    // Removing before adding keeps a single subscription when Install is called more than once.
    platform::RemoveObserver(&g_backend);
    platform::AddObserver(&g_backend);
}

long PassCount() {
    return g_backend.passes;
}
DWORD Now() {
    return g_backend.now;
}

void KeyDown(UINT vk) {
    Post(WM_KEYDOWN, vk, 0);
}
void KeyUp(UINT vk) {
    Post(WM_KEYUP, vk, 0);
}
void PenDown(int x, int y) {
    // Casting to WORD keeps the low 16 bits, so a negative coordinate such as -1 survives, since
    // the recorder reads it back as a signed short.
    Post(WM_LBUTTONDOWN, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}
void PenUp(int x, int y) {
    Post(WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}
// Both messages are queued in order, and neither is handled until the main loop dispatches them.
void Tap(int x, int y) {
    PenDown(x, y);
    PenUp(x, y);
}
// Posts WM_TIMER directly, whether or not the game set a timer with that id.
void Timer(UINT_PTR id) {
    Post(WM_TIMER, id, 0);
}
void Close() {
    Post(WM_CLOSE, 0, 0);
}

const platform::Surface& Screen() {
    return g_backend.shown;
}

bool SaveScreenshot(const std::string& pngPath, int scale) {
    return platform::WritePng(pngPath, Screen(), scale);
}

}  // namespace headless
