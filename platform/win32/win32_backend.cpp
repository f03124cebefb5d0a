// The Windows backend: the game's window on the desktop, its input, its pace and its cues.
#include "platform/win32/win32_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/device.h"
#include "platform/core/host_marks.h"
#include "platform/core/host_wait.h"
#include "platform/core/input_state.h"
#include "platform/core/pass_pacer.h"
#include "platform/core/window_state.h"
#include "platform/win32/cue_player.h"
#include "platform/win32/gamepads.h"
#include "platform/win32/host_clock.h"
#include "platform/win32/keys.h"
#include "platform/win32/native_window.h"
#include "platform/win32/single_instance.h"
#include "platform/window.h"

namespace win32 {

namespace {

// How long WaitForMessage sleeps at most, so due timers are posted promptly.
constexpr int kMessageWaitMs = 10;
// While the window is away, how often the wait looks again.
constexpr int kAwayWakeMs = 100;
// How often a wait wakes to read the pads and move a cursor being steered: about 60 Hz.
constexpr int kPadStepMs = 16;

static_assert(static_cast<int>(PadKey::kBack) == static_cast<int>(platform::PadButton::kBack));

// The handheld's d-pad and action key, and the host's own keys; 0 for other keys.
UINT HandheldKey(int windowsKey) {
    constexpr std::pair<int, UINT> kKeys[] = {
        {keys::kLeft, VK_LEFT},         {keys::kUp, VK_UP},
        {keys::kRight, VK_RIGHT},       {keys::kDown, VK_DOWN},
        {keys::kReturn, VK_RETURN},     {keys::kSpace, VK_RETURN},
        {keys::kP, platform::kVkP},     {keys::kPause, platform::kVkPause},
        {keys::kM, platform::kVkM},     {keys::kF1, platform::kVkF1},
        {keys::kTab, platform::kVkTab},
    };
    for (auto [key, vk] : kKeys) {
        if (key == windowsKey) {
            return vk;
        }
    }
    return 0;
}

class Win32Backend : public platform::Backend, private WindowListener {
public:
    void Start(const Config& config) {
        config_ = config;
        pacing_ = platform::PassPacer(config.framesPerSecond);
    }

    bool OpenWindow(const std::string& title, int width, int height) override {
        focused_ = true;
        minimized_ = false;
        if (!window_.Open(title, width, height, config_.scale, config_.fullscreen, this)) {
            std::fprintf(stderr, "redizor: cannot open a window\n");
            return false;
        }
        HostClock::FineTimer(true);
        return true;
    }

    void CloseWindow() override {
        if (window_.IsOpen()) {
            window_.Close();
            HostClock::FineTimer(false);
        }
    }

    // A paused game waits here, before its timers are posted: on resume at most one tick is
    // waiting, as after an unfocused spell.
    void Poll() override {
        Pump();
        WhilePaused();
        if (auto until = pacing_.AtPoll(clock_.Micros())) {
            wait_.Until(*until);
        }
    }

    void WaitForMessage() override {
        Turn(kMessageWaitMs);
        WhilePaused();
    }

    void Present(const platform::Surface& surface, platform::PresentReason reason) override {
        // Unfocused or minimised, the window is out of the player's way: frames wait.
        wait_.WhileAway([this] { return !focused_ || minimized_ || input_.Paused(); }, kAwayWakeMs);
        frame_ = surface;  // kept unmarked, for the host's marks to be drawn over again
        ShowFrame();
        if (auto until = pacing_.AfterPresent(reason, clock_.Micros())) {
            wait_.Until(*until);
        }
    }

    DWORD Now() override { return static_cast<DWORD>(clock_.Micros() / 1000); }

    void Sleep(DWORD ms) override { wait_.Until(clock_.Micros() + std::uint64_t{ms} * 1000); }

    void PlayCue(const std::string& hostPath) override {
        cues_.Play(input_.Muted() ? std::string() : hostPath);
    }

    void ShowMessageBox(const std::string& text, const std::string& caption) override {
        window_.ShowMessageBox(text, caption);
    }

    bool FindRunningCopy(const std::string& title) override {
        return instance_.AnotherCopyRuns(title);
    }

    void RaiseRunningCopy() override { instance_.RaiseOtherCopy(NativeWindow::kClassName); }

    void RaiseWindow() override { window_.Raise(); }

    void SetFullScreen(bool on) override { window_.SetFullScreen(on); }

    void Shutdown(int exitCode) override {
        (void)exitCode;
        cues_.Stop();
        CloseWindow();
    }

private:
    void KeyChanged(int windowsKey, bool down, bool repeat) override {
        if (UINT vk = HandheldKey(windowsKey)) {
            input_.Key(windowsKey, vk, down, repeat);
        }
    }

    void ButtonChanged(bool down, double x, double y) override {
        input_.Pen(platform::InputState::kMousePointer, down, x, y);
    }

    void CloseRequested() override { platform::PostToGameWindow(WM_CLOSE, 0, 0); }

    void FocusChanged(bool focused) override {
        focused_ = focused;
        if (!focused) {
            input_.ReleaseAll();  // held keys' releases would go to another window
        }
    }

    void MinimizedChanged(bool minimized) override { minimized_ = minimized; }

    void WhilePaused() {
        wait_.WhileAway([this] { return input_.Paused(); }, kAwayWakeMs);
    }

    // What a host key asks of the window beyond the input state's own change.
    void HostKeyPressed(platform::HostKey key) {
        if (key == platform::HostKey::kMute && input_.Muted()) {
            cues_.Stop();  // silence now, not after the cue
        } else if (key == platform::HostKey::kHelp && !config_.helpText.empty()) {
            // A message box of its own: the game waits until it is answered.
            window_.ShowMessageBox(config_.helpText, "Redizor");
        }
    }

    // The frame with the host's marks (the pause sign, the stylus cursor) over it, turned into
    // colours once, as it is shown.
    void ShowFrame() {
        if (frame_.width != platform::kClientWidth || frame_.height != platform::kClientHeight) {
            return;
        }
        const platform::Surface& shown = platform::WithHostMarks(frame_, input_, marked_);
        for (int y = 0; y < shown.height; ++y) {
            shown.ReadRow(y, shownPixels_.data() + std::size_t(y) * shown.width);
        }
        window_.Show(shownPixels_);
    }

    void FeedPad(const PadChange& c) {
        switch (c.kind) {
            case PadChange::Kind::kButton:
                input_.PadButtonChanged(c.pad, static_cast<platform::PadButton>(c.key), c.down);
                break;
            case PadChange::Kind::kStick:
                input_.PadStickMoved(c.pad, c.yAxis ? platform::PadAxis::kY : platform::PadAxis::kX,
                                     c.value);
                break;
            case PadChange::Kind::kRemoved:
                input_.PadRemoved(c.pad);
                break;
        }
    }

    // Reads the pads, moves the cursor, and shows it where it moved.
    void AfterMessages() {
        std::uint64_t nowMs = clock_.Micros() / 1000;
        pads_.Poll(nowMs, [this](const PadChange& c) { FeedPad(c); });
        input_.Advance(nowMs);
        if (input_.TakeRedraw()) {
            ShowFrame();
        }
    }

    void Pump() {
        window_.Pump();
        AfterMessages();
    }

    // One turn of the host while the game waits: asleep until a message or the time is up
    // (pads have no message: with one plugged in, the turn wakes to read it).
    void Turn(int ms) {
        window_.Wait(pads_.Any() ? std::min(ms, kPadStepMs) : ms);
        AfterMessages();
    }

    Config config_;
    HostClock clock_;
    platform::PassPacer pacing_{25};
    NativeWindow window_;
    platform::Surface frame_;   // the last frame presented
    platform::Surface marked_;  // the frame with the host's marks, when it has any
    std::vector<std::uint32_t> shownPixels_ =
        std::vector<std::uint32_t>(platform::kClientWidth * platform::kClientHeight, 0x00FFFFFFu);
    Gamepads pads_;
    bool focused_ = true;
    bool minimized_ = false;
    platform::InputState input_{platform::PostToGameWindow,
                                [this](platform::HostKey key) { HostKeyPressed(key); }};
    platform::HostWait wait_{[this] { return clock_.Micros(); }, [this](int ms) { Turn(ms); }};
    CuePlayer cues_;
    SingleInstance instance_;
};

Win32Backend g_backend;

// WinMain's return ends the process without a word to the backend: close the window and stop
// the cue on the way out all the same.
void ShutdownAtExit() {
    g_backend.Shutdown(0);
}

}  // namespace

bool Install(const Config& config) {
    g_backend.Start(config);
    std::atexit(ShutdownAtExit);
    platform::SetDeviceRoot(config.deviceDir);
    platform::InstallBackend(&g_backend);
    return true;
}

}  // namespace win32
