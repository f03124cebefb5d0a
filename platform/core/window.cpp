// The window, the message queue and the window timers, shared by every backend.
#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/observer.h"
#include "platform/core/utf.h"
#include "platform/core/window_state.h"

namespace platform {

namespace {

// Null until InstallBackend runs. CurrentBackend dereferences it, so a backend must be installed
// before any window or message call.
Backend* g_backend = nullptr;
std::vector<Observer*> g_observers;
// The program's only window. Its alive flag, not its address, tells whether it currently exists.
HWND__ g_window;
HWND__ g_runningCopy;  // never alive: only compared against
MessageRing g_queue;
// Window procedures keyed by class name. Registering the same name again replaces its procedure.
std::map<std::u16string, WNDPROC> g_classes;
bool g_automaticTimers = true;

// period is in the backend's milliseconds and started is the backend clock at SetTimer.
// periodsPosted is the number of whole periods already accounted for.
struct Timer {
    DWORD period;
    DWORD started;
    DWORD periodsPosted;
};
std::map<UINT_PTR, Timer> g_timers;

// Scans the whole queue, so at most one WM_TIMER per timer id waits at a time.
bool TimerQueued(UINT_PTR id) {
    for (const MSG& m : g_queue) {
        if (m.message == WM_TIMER && m.wParam == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

void AddObserver(Observer* observer) {
    g_observers.push_back(observer);
}

// Removes every occurrence of the observer. An observer that was never added leaves the list
// unchanged.
void RemoveObserver(Observer* observer) {
    g_observers.erase(std::remove(g_observers.begin(), g_observers.end(), observer),
                      g_observers.end());
}

const std::vector<Observer*>& Observers() {
    return g_observers;
}

void InstallBackend(Backend* backend) {
    g_backend = backend;
}

Backend& CurrentBackend() {
    return *g_backend;
}

HWND__* GameWindow() {
    return g_window.alive ? &g_window : nullptr;
}

MessageRing& TheMessageQueue() {
    return g_queue;
}

HWND RunningCopyWindow() {
    return &g_runningCopy;
}

void SetAutomaticTimers(bool on) {
    g_automaticTimers = on;
}

// Example: period 100, started 1000, now 1350 gives 3 periods. If 1 was posted, periodsPosted
// jumps to 3 but only one WM_TIMER is queued. The unsigned subtraction still counts correctly
// after the clock wraps.
void PostDueTimers(DWORD now) {
    if (!g_automaticTimers || GameWindow() == nullptr) {
        return;
    }
    for (auto& [id, timer] : g_timers) {
        DWORD periods = (now - timer.started) / timer.period;
        if (periods > timer.periodsPosted) {
            // Ticks missed while one was still waiting are dropped, as the handheld does.
            timer.periodsPosted = periods;
            if (!TimerQueued(id)) {
                g_queue.push_back(MSG{&g_window, WM_TIMER, id, 0, now, {0, 0}});
            }
        }
    }
}

}  // namespace platform

using platform::CurrentBackend;

// Returns the number of distinct registered names, so registering a name again returns the same
// count as before.
WORD RegisterClassW(const WNDCLASSW* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr) {
        return 0;
    }
    platform::g_classes[windowClass->lpszClassName] = windowClass->lpfnWndProc;
    return static_cast<WORD>(platform::g_classes.size());
}

// The class name is ignored and the match is by title in UTF-8. The live window is tried before
// asking the backend about another running copy.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    (void)className;
    std::string title = platform::ToUtf8(windowName);
    if (platform::g_window.alive && platform::g_window.title == title) {
        return &platform::g_window;
    }
    if (CurrentBackend().FindRunningCopy(title)) {
        return &platform::g_runningCopy;
    }
    return nullptr;
}

BOOL SetForegroundWindow(HWND window) {
    // The handheld's convention of setting the lowest bit (bring owned windows too) means
    // nothing here; strip it before comparing handles.
    auto* plain =
        reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) & ~std::uintptr_t{1});
    if (plain == &platform::g_runningCopy) {
        CurrentBackend().RaiseRunningCopy();
        return TRUE;
    }
    if (plain == &platform::g_window && platform::g_window.alive) {
        CurrentBackend().RaiseWindow();
        return TRUE;
    }
    return FALSE;
}

// Only one window can exist at a time, and its class must be registered; a null class name looks
// up the empty name.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    (void)exStyle, (void)style, (void)x, (void)y, (void)width, (void)height, (void)parent;
    (void)menu, (void)instance, (void)param;
    auto cls = platform::g_classes.find(className == nullptr ? u"" : className);
    if (cls == platform::g_classes.end() || platform::g_window.alive) {
        return nullptr;
    }
    HWND__& w = platform::g_window;
    w.procedure = cls->second;
    w.title = platform::ToUtf8(windowName);
    w.surface.Resize(platform::kClientWidth, platform::kClientHeight);
    // If the backend cannot open a window, alive stays false, so the handle is never usable even
    // though procedure and title were set.
    if (!CurrentBackend().OpenWindow(w.title, platform::kClientWidth, platform::kClientHeight)) {
        return nullptr;
    }
    // Set before WM_CREATE so the procedure can already post messages and set timers, which both
    // require IsWindow.
    w.alive = true;
    w.procedure(&w, WM_CREATE, 0, 0);
    return &w;
}

BOOL ShowWindow(HWND window, int showCommand) {
    (void)showCommand;
    return window == &platform::g_window ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND window) {
    if (window != &platform::g_window) {
        return FALSE;
    }
    // Observers take this as the start of the main loop; the recorder, for instance, resets its
    // pass counter here.
    platform::Notify(&platform::Observer::LoopStarting);
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return window == &platform::g_window && platform::g_window.alive;
}

BOOL DestroyWindow(HWND window) {
    if (!IsWindow(window)) {
        return FALSE;
    }
    HWND__& w = platform::g_window;
    // WM_DESTROY is sent while the window is still alive, so the procedure can still post; those
    // posts are then filtered out below.
    w.procedure(&w, WM_DESTROY, 0, 0);
    w.alive = false;
    platform::g_timers.clear();
    // Messages for a window that no longer exists are dropped; the quit message stays.
    platform::g_queue.Filter([](const MSG& m) { return m.hwnd == nullptr; });
    CurrentBackend().CloseWindow();
    return TRUE;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    (void)lParam;
    // Only WM_CLOSE has a default action: it destroys the window, which sends WM_DESTROY.
    if (message == WM_CLOSE) {
        DestroyWindow(window);
    }
    return 0;
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    (void)instance;
    (void)name;
    return nullptr;  // the host shows its own icon
}

HGDIOBJ GetStockObject(int object) {
    (void)object;
    return nullptr;  // the client area is always covered by the game's frames
}

// The window and filter range are ignored, so any queued message matches. Without PM_REMOVE the
// front message stays queued and is returned again.
BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
    (void)window, (void)filterMin, (void)filterMax;
    CurrentBackend().Poll();
    platform::PostDueTimers(CurrentBackend().Now());
    auto& queue = platform::g_queue;
    if (queue.empty()) {
        // An empty queue ends a main-loop pass, and the headless backend advances its clock on
        // that notification.
        platform::Notify(&platform::Observer::PassEnded);
        return FALSE;
    }
    if (msg != nullptr) {
        *msg = queue.front();
    }
    if (removeFlags & PM_REMOVE) {
        queue.pop_front();
    }
    return TRUE;
}

BOOL GetMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    (void)window, (void)filterMin, (void)filterMax;
    auto& queue = platform::g_queue;
    // Each wait lets the backend deliver input or move its clock, then rechecks timers; the loop
    // exits only once something is queued.
    while (queue.empty()) {
        CurrentBackend().WaitForMessage();
        platform::PostDueTimers(CurrentBackend().Now());
    }
    MSG m = queue.front();
    queue.pop_front();
    if (msg != nullptr) {
        *msg = m;
    }
    // WM_QUIT is removed like any other message and is the only one that returns FALSE.
    return m.message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    (void)msg;
    return FALSE;  // no character messages: the game reads keys only
}

LRESULT DispatchMessageW(const MSG* msg) {
    LRESULT result = 0;
    if (msg != nullptr) {
        // Observers see every message, including those with no window, before the procedure runs.
        platform::Notify(&platform::Observer::Dispatching, *msg);
        if (msg->hwnd != nullptr && IsWindow(msg->hwnd)) {
            result = msg->hwnd->procedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
        }
    }
    // Every dispatch ends a pass, just as an empty PeekMessageW does.
    platform::Notify(&platform::Observer::PassEnded);
    return result;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window is allowed and queues a message for no window; a window that does not exist is
    // refused.
    if (window != nullptr && !IsWindow(window)) {
        return FALSE;
    }
    platform::g_queue.push_back(
        MSG{window, message, wParam, lParam, CurrentBackend().Now(), {0, 0}});
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    platform::g_queue.push_back(
        MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0, CurrentBackend().Now(), {0, 0}});
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT periodMs, void* callback) {
    (void)callback;
    // A zero period is refused, which also keeps PostDueTimers from dividing by zero.
    if (!IsWindow(window) || periodMs == 0) {
        return 0;
    }
    // Setting an existing id replaces it: its phase restarts at the current time and its posted
    // count goes back to zero.
    platform::g_timers[id] = platform::Timer{periodMs, CurrentBackend().Now(), 0};
    return id;
}
