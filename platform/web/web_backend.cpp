// The web backend. Everything the page does lives in page.js (the RedizorPage object, loaded
// ahead of the program); this file feeds the browser's events to the shared input state, which
// posts the game's messages, and decides when the game waits.
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/device.h"
#include "platform/core/host_marks.h"
#include "platform/core/host_wait.h"
#include "platform/core/input_state.h"
#include "platform/core/pass_pacer.h"
#include "platform/core/window_state.h"
#include "platform/web/canvas_pixels.h"
#include "platform/window.h"

// clang-format off
EM_JS(void, redizor_open_screen, (const char* title, int width, int height), {
    RedizorPage.openScreen(UTF8ToString(title), width, height);
});
EM_JS(void, redizor_show_frame, (const void* rgba, int width, int height), {
    RedizorPage.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, redizor_play_cue, (const char* path), {
    RedizorPage.playCue(UTF8ToString(path));
});
EM_JS(void, redizor_show_dialog, (const char* text, const char* caption), {
    RedizorPage.showDialog(UTF8ToString(text), UTF8ToString(caption));
});
EM_JS(int, redizor_dialog_open, (), {
    return RedizorPage.dialogOpen() ? 1 : 0;
});
EM_JS(void, redizor_show_help, (const char* text), {
    RedizorPage.showHelp(UTF8ToString(text));
});
EM_JS(int, redizor_help_open, (), {
    return RedizorPage.helpOpen() ? 1 : 0;
});
EM_JS(void, redizor_canvas_rect, (double* rect), {
    var r = Module.canvas.getBoundingClientRect();
    HEAPF64.set([r.left, r.top, r.width, r.height], rect >> 3);
});
EM_JS(void, redizor_show_ended, (int exitCode), {
    RedizorPage.showEnded(exitCode);
});
// clang-format on

namespace web {

namespace {

constexpr const char* kScreen = "#screen";
// The handheld's keys and the host's own by DOM KeyboardEvent.key: Space is " " (older
// browsers: "Spacebar"), the keypad's Enter "Enter", letters as typed (with Shift or Caps
// Lock, capitals). A key's place here is its code for the input state.
struct DomKey {
    const char* key;
    UINT vk;
};
constexpr DomKey kKeys[] = {
    {"ArrowLeft", VK_LEFT},        {"ArrowUp", VK_UP},
    {"ArrowRight", VK_RIGHT},      {"ArrowDown", VK_DOWN},
    {"Enter", VK_RETURN},          {" ", VK_RETURN},
    {"Spacebar", VK_RETURN},       {"Tab", platform::kVkTab},
    {"p", platform::kVkP},         {"P", platform::kVkP},
    {"Pause", platform::kVkPause}, {"m", platform::kVkM},
    {"M", platform::kVkM},         {"F1", platform::kVkF1},
};
// The on-screen pad is a game controller with a d-pad and a south button.
constexpr int kScreenPad = 0;
struct ScreenPadButton {
    const char* selector;
    platform::PadButton button;
};
constexpr ScreenPadButton kPad[] = {
    {"#pad-left", platform::PadButton::kLeft},    {"#pad-up", platform::PadButton::kUp},
    {"#pad-right", platform::PadButton::kRight},  {"#pad-down", platform::PadButton::kDown},
    {"#pad-action", platform::PadButton::kSouth},
};
// How long the browser gets when the game waits for a message, and while the page is hidden.
constexpr int kMessageWaitMs = 10;
constexpr int kHiddenWaitMs = 100;
constexpr int kDialogWaitMs = 50;

class WebBackend : public platform::Backend {
public:
    void Start(const Config& config) {
        helpText_ = config.helpText;
        pacing_ = platform::PassPacer(config.framesPerSecond);
        startMs_ = emscripten_get_now();
        Listen();
    }

    bool OpenWindow(const std::string& title, int width, int height) override {
        redizor_open_screen(title.c_str(), width, height);
        // The client area starts white, as the window's surface does.
        platform::Surface blank;
        blank.Resize(width, height);
        Show(blank);
        return true;
    }

    void CloseWindow() override {}

    // An idle pass's wait is also where the browser gets its turn on a screen that is still. A
    // paused game waits here, before its timers are posted, so it finds one tick at most after.
    void Poll() override {
        wait_.WhileAway([this] { return Held(); }, kHiddenWaitMs);
        if (auto until = pacing_.AtPoll(Micros())) {
            wait_.Until(*until);
        }
    }

    void WaitForMessage() override {
        Turn(kMessageWaitMs);
        wait_.WhileAway([this] { return Held(); }, kHiddenWaitMs);
    }

    // A hidden page's frames would run unseen: they wait until it is shown again.
    void Present(const platform::Surface& surface, platform::PresentReason reason) override {
        wait_.WhileAway([this] { return hidden_ || Held(); }, kHiddenWaitMs);
        Show(surface);
        if (auto until = pacing_.AfterPresent(reason, Micros())) {
            wait_.Until(*until);
        }
    }

    DWORD Now() override { return static_cast<DWORD>(emscripten_get_now() - startMs_); }

    void Sleep(DWORD ms) override { wait_.Until(Micros() + std::uint64_t{ms} * 1000); }

    void PlayCue(const std::string& hostPath) override {
        if (!input_.Muted()) {
            redizor_play_cue(hostPath.c_str());
        }
    }

    // A message box holds the program until it is answered, as on the handheld.
    void ShowMessageBox(const std::string& text, const std::string& caption) override {
        redizor_show_dialog(text.c_str(), caption.c_str());
        while (redizor_dialog_open() != 0) {
            emscripten_sleep(kDialogWaitMs);
        }
    }

    void Shutdown(int exitCode) override { Ended(exitCode); }

    void Ended(int exitCode) {
        if (ended_) {
            return;
        }
        ended_ = true;
        emscripten_html5_remove_all_event_listeners();
        redizor_show_ended(exitCode);
    }

private:
    std::uint64_t Micros() const {
        return static_cast<std::uint64_t>((emscripten_get_now() - startMs_) * 1000);
    }

    void Show(const platform::Surface& surface) {
        frame_ = surface;  // kept unmarked, for the host's marks to be drawn over again
        ShowMarked();
    }

    void ShowMarked() {
        const platform::Surface& shown = platform::WithHostMarks(frame_, input_, marked_);
        ToCanvasPixels(shown, rgba_);
        redizor_show_frame(rgba_.data(), shown.width, shown.height);
    }

    // The browser's turn: its events come in meanwhile; then a cursor being steered moves.
    void Turn(int ms) {
        emscripten_sleep(static_cast<unsigned>(ms));
        input_.Advance(static_cast<std::uint64_t>(emscripten_get_now()));
        if (input_.TakeRedraw()) {
            ShowMarked();
        }
    }

    // The game waits while paused or while the help is open.
    bool Held() {
        helpShown_ = helpShown_ && redizor_help_open() != 0;
        return helpShown_ || input_.Paused();
    }

    void HostKeyPressed(platform::HostKey key) {
        if (key == platform::HostKey::kMute && input_.Muted()) {
            redizor_play_cue("");  // silence now, not after the cue
        } else if (key == platform::HostKey::kHelp && !helpText_.empty()) {
            redizor_show_help(helpText_.c_str());
            helpShown_ = true;
        }
    }

    // Positions arrive in CSS pixels relative to the page's viewport (clientX, clientY),
    // whichever element the event was registered on: the canvas's rectangle on the page makes
    // them client pixels.
    void Pen(std::int64_t pointer, bool down, double clientX, double clientY) {
        double r[4] = {0, 0, platform::kClientWidth, platform::kClientHeight};
        redizor_canvas_rect(r);
        input_.Pen(pointer, down, (clientX - r[0]) * platform::kClientWidth / r[2],
                   (clientY - r[1]) * platform::kClientHeight / r[3]);
    }

    void Listen();

    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL OnMouseDown(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnMouseUp(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL OnPadTouch(int type, const EmscriptenTouchEvent* e, void* button);
    static EM_BOOL OnPadMouse(int type, const EmscriptenMouseEvent* e, void* button);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* e, void* self);

    platform::PassPacer pacing_{25};
    double startMs_ = 0;
    bool hidden_ = false;
    bool ended_ = false;
    const ScreenPadButton* mousePadButton_ = nullptr;  // the pad button held with the mouse
    std::string helpText_;
    bool helpShown_ = false;
    platform::Surface frame_;   // the last frame presented
    platform::Surface marked_;  // the frame with the host's marks, as shown
    platform::InputState input_{platform::PostToGameWindow,
                                [this](platform::HostKey key) { HostKeyPressed(key); }};
    platform::HostWait wait_{[this] { return Micros(); }, [this](int ms) { Turn(ms); }};
    std::vector<std::uint32_t> rgba_;
};

WebBackend g_backend;

EM_BOOL WebBackend::OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    // Browser and system shortcuts stay theirs; an open message box has the keyboard.
    if (e->ctrlKey || e->altKey || e->metaKey || redizor_dialog_open() != 0) {
        return EM_FALSE;
    }
    for (const DomKey& k : kKeys) {
        if (std::strcmp(e->key, k.key) == 0) {
            g_backend.input_.Key(static_cast<int>(&k - kKeys), k.vk,
                                 type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat != 0);
            return EM_TRUE;  // the page must not also act on it: arrows scroll, Space clicks
        }
    }
    return EM_FALSE;
}

EM_BOOL WebBackend::OnMouseDown(int, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0) {
        return EM_FALSE;
    }
    g_backend.Pen(platform::InputState::kMousePointer, true, e->clientX, e->clientY);
    return EM_TRUE;
}

// Registered on the window: a press on the canvas is released wherever the mouse has gone.
EM_BOOL WebBackend::OnMouseUp(int, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0) {
        return EM_FALSE;
    }
    g_backend.Pen(platform::InputState::kMousePointer, false, e->clientX, e->clientY);
    if (g_backend.mousePadButton_ != nullptr) {
        g_backend.input_.PadButtonChanged(kScreenPad, g_backend.mousePadButton_->button, false);
        g_backend.mousePadButton_ = nullptr;
    }
    return EM_FALSE;
}

EM_BOOL WebBackend::OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) {
            continue;
        }
        g_backend.Pen(t.identifier, type == EMSCRIPTEN_EVENT_TOUCHSTART, t.clientX, t.clientY);
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL WebBackend::OnPadTouch(int type, const EmscriptenTouchEvent*, void* button) {
    g_backend.input_.PadButtonChanged(kScreenPad,
                                      static_cast<const ScreenPadButton*>(button)->button,
                                      type == EMSCRIPTEN_EVENT_TOUCHSTART);
    return EM_TRUE;
}

EM_BOOL WebBackend::OnPadMouse(int, const EmscriptenMouseEvent* e, void* button) {
    if (e->button != 0) {
        return EM_FALSE;
    }
    g_backend.mousePadButton_ = static_cast<const ScreenPadButton*>(button);
    g_backend.input_.PadButtonChanged(kScreenPad, g_backend.mousePadButton_->button, true);
    return EM_TRUE;
}

EM_BOOL WebBackend::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    g_backend.hidden_ = e->hidden != 0;
    if (g_backend.hidden_) {
        g_backend.input_.ReleaseAll();
    }
    return EM_FALSE;
}

EM_BOOL WebBackend::OnBlur(int, const EmscriptenFocusEvent*, void*) {
    g_backend.input_.ReleaseAll();
    return EM_FALSE;
}

void WebBackend::Listen() {
    const char* page = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(page, this, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(page, this, EM_FALSE, OnKey);
    emscripten_set_mousedown_callback(kScreen, this, EM_FALSE, OnMouseDown);
    emscripten_set_mouseup_callback(window, this, EM_FALSE, OnMouseUp);
    emscripten_set_touchstart_callback(kScreen, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kScreen, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kScreen, this, EM_FALSE, OnTouch);
    for (const ScreenPadButton& b : kPad) {
        void* button = const_cast<ScreenPadButton*>(&b);
        emscripten_set_touchstart_callback(b.selector, button, EM_FALSE, OnPadTouch);
        emscripten_set_touchend_callback(b.selector, button, EM_FALSE, OnPadTouch);
        emscripten_set_touchcancel_callback(b.selector, button, EM_FALSE, OnPadTouch);
        emscripten_set_mousedown_callback(b.selector, button, EM_FALSE, OnPadMouse);
    }
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_blur_callback(window, this, EM_FALSE, OnBlur);
    EmscriptenVisibilityChangeEvent state{};
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) {
        hidden_ = state.hidden != 0;
    }
}

}  // namespace

void Install(const Config& config) {
    g_backend.Start(config);
    platform::SetDeviceRoot(config.deviceDir);
    platform::InstallBackend(&g_backend);
}

void Ended(int exitCode) {
    g_backend.Ended(exitCode);
}

}  // namespace web
