// The SDL backend: the game's window on the desktop, its input, its pace and its cues.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/backend.h"
#include "platform/core/device.h"
#include "platform/core/host_marks.h"
#include "platform/core/host_wait.h"
#include "platform/core/input_state.h"
#include "platform/core/pass_pacer.h"
#include "platform/core/window_state.h"
#include "platform/sdl/controllers.h"
#include "platform/sdl/input.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/single_instance.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_picture.h"

namespace sdl {

namespace {

// Room left for the window manager's title bar and borders when picking a scale that fits.
constexpr int kDecorationAllowance = 48;
constexpr int kMinAutoScale = 2;
// How long WaitForMessage sleeps at most, so due timers are posted promptly.
constexpr int kMessageWaitMs = 10;
// How often a wait wakes to move a gamepad's cursor that is being steered: about 60 Hz.
constexpr int kCursorStepMs = 16;
// While the window is away or paused, how often the wait also looks for a second copy's raise
// request.
constexpr int kAwayWakeMs = 100;

class SdlBackend : public platform::Backend {
public:
    bool Start(const Config& config) {
        config_ = config;
        pacing_ = platform::PassPacer(config.framesPerSecond);
        instance_.SetScope(config.instanceScope);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "redizor: cannot open the display: %s\n", SDL_GetError());
            return false;
        }
        started_ = true;
        ticksBase_ = SDL_GetTicks64();
        counterBase_ = SDL_GetPerformanceCounter();
        counterHz_ = SDL_GetPerformanceFrequency();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !audio_.Open()) {
            std::fprintf(stderr, "redizor: no audio (%s); running silent\n", SDL_GetError());
        }
        // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED events, like new ones.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            std::fprintf(stderr, "redizor: no game controllers (%s)\n", SDL_GetError());
        }
        return true;
    }

    SDL_Window* window() const { return window_; }

    bool OpenWindow(const std::string& title, int width, int height) override {
        width_ = width;
        height_ = height;
        int scale = ChooseScale();
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
        if (config_.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width * scale, height * scale, flags);
        if (window_ == nullptr) {
            std::fprintf(stderr, "redizor: cannot open a window: %s\n", SDL_GetError());
            return false;
        }
        fullScreen_ = config_.fullscreen;
        focused_ = true;
        minimized_ = false;
        SDL_SetWindowMinimumSize(window_, width, height);
        SetWindowIconFromDevice(window_);
        if (!picture_.Open(window_, width, height)) {
            CloseWindow();
            return false;
        }
        // The client area starts white, as the window's surface does.
        platform::Surface blank;
        blank.Resize(width, height);
        Show(blank);
        windowId_ = SDL_GetWindowID(window_);
        instance_.Listen(title);
        return true;
    }

    void CloseWindow() override {
        instance_.StopListening();
        picture_.Close();
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        windowId_ = 0;
    }

    // A paused game waits here, before its timers are posted: on resume at most one tick is
    // waiting, as after an unfocused spell.
    void Poll() override {
        Pump();
        WhilePaused();
        if (auto until = pacing_.AtPoll(Micros())) {
            wait_.Until(*until);
        }
    }

    void WaitForMessage() override {
        Turn(kMessageWaitMs);
        WhilePaused();
    }

    void Present(const platform::Surface& surface, platform::PresentReason reason) override {
        // Unfocused or minimised, the window is out of the player's way. No timers are posted
        // meanwhile, so the game finds at most one tick waiting when it resumes.
        wait_.WhileAway([this] { return !focused_ || minimized_ || input_.Paused(); }, kAwayWakeMs);
        Show(surface);
        if (auto until = pacing_.AfterPresent(reason, Micros())) {
            wait_.Until(*until);
        }
    }

    DWORD Now() override { return static_cast<DWORD>(SDL_GetTicks64() - ticksBase_); }

    void Sleep(DWORD ms) override { wait_.Until(Micros() + std::uint64_t{ms} * 1000); }

    void PlayCue(const std::string& hostPath) override {
        audio_.Play(input_.Muted() ? std::string() : hostPath);
    }

    void ShowMessageBox(const std::string& text, const std::string& caption) override {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                                     window_) != 0) {
            std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        }
    }

    bool FindRunningCopy(const std::string& title) override {
        return instance_.ConnectToRunningCopy(title);
    }

    void RaiseRunningCopy() override { instance_.AskRunningCopyToRaise(); }

    void RaiseWindow() override {
        if (window_ == nullptr) {
            return;
        }
        if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
            SDL_RestoreWindow(window_);
        }
        SDL_RaiseWindow(window_);
    }

    void SetFullScreen(bool on) override {
        if (window_ != nullptr &&
            SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
            fullScreen_ = on;
            picture_.PaintAllNext();
        }
    }

    void Shutdown(int exitCode) override {
        (void)exitCode;
        if (!started_) {
            return;
        }
        audio_.Close();
        controllers_.CloseAll();
        CloseWindow();
        SDL_Quit();
        started_ = false;
    }

private:
    int ChooseScale() const {
        if (config_.scale > 0) {
            return config_.scale;
        }
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
            return kMinAutoScale;
        }
        int fit = std::min(usable.w / width_, (usable.h - kDecorationAllowance) / height_);
        return std::max(kMinAutoScale, fit);
    }

    std::uint64_t Micros() const {
        // Split so a nanosecond counter does not overflow after a few hours.
        Uint64 elapsed = SDL_GetPerformanceCounter() - counterBase_;
        return elapsed / counterHz_ * 1000000 + elapsed % counterHz_ * 1000000 / counterHz_;
    }

    void WhilePaused() {
        wait_.WhileAway([this] { return input_.Paused(); }, kAwayWakeMs);
    }

    void Show(const platform::Surface& surface) {
        if (window_ == nullptr || surface.width != width_ || surface.height != height_) {
            return;
        }
        frame_ = surface;  // kept unmarked, for the host's marks to be drawn over again
        Render();
    }

    void Render() {
        if (window_ != nullptr && frame_.width == width_) {
            picture_.Show(platform::WithHostMarks(frame_, input_, marked_));
        }
    }

    // The window's contents were lost, or its size or mode changed: bars and picture again.
    void RenderAll() {
        picture_.PaintAllNext();
        Render();
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                platform::PostToGameWindow(WM_CLOSE, 0, 0);
                break;
            case SDL_WINDOWEVENT:
                // Window events of other windows (a message box) are not the game's.
                if (event.window.windowID == windowId_) {
                    HandleWindowEvent(event.window.event);
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                controllers_.Added(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                controllers_.Removed(event.cdevice.which);
                FeedInput(event, input_, {});
                break;
            default:
                if (event.type == SDL_KEYDOWN && TogglesFullScreen(event.key)) {
                    SetFullScreen(!fullScreen_);
                } else {
                    FeedInput(event, input_, BoxFor(event));
                }
                break;
        }
    }

    // The picture as the window shows it now, for an event that puts a pointer on it.
    Letterbox BoxFor(const SDL_Event& event) const {
        bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP;
        return pointer ? picture_.Box() : Letterbox{};
    }

    void HandleWindowEvent(Uint8 what) {
        switch (what) {
            case SDL_WINDOWEVENT_CLOSE:
                platform::PostToGameWindow(WM_CLOSE, 0, 0);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                RenderAll();  // the picture was lost or resized: show the last frame
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                // As SDL does for held keys: their releases would go to another window.
                input_.ReleaseAll();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:  // how a minimised, maximised window returns
                minimized_ = false;
                RenderAll();
                break;
            default:
                break;
        }
    }

    // Takes every waiting event, moves the gamepad's cursor, and takes a second copy's request
    // to come to the front.
    void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            Handle(event);
        }
        input_.Advance(SDL_GetTicks64());
        if (input_.TakeRedraw()) {
            Render();
        }
        if (instance_.RaiseRequested()) {
            RaiseWindow();
        }
    }

    // What a host key asks of the window beyond the input state's own change.
    void HostKeyPressed(platform::HostKey key) {
        if (key == platform::HostKey::kMute && input_.Muted()) {
            audio_.Play("");  // silence now, not after the cue
        } else if (key == platform::HostKey::kHelp && !config_.helpText.empty()) {
            // A message box of its own: the game waits until it is answered.
            ShowMessageBox(config_.helpText, SDL_GetWindowTitle(window_));
        }
    }

    // One turn of the host while the game waits: asleep in the event wait (woken more often
    // while a gamepad steers its cursor, so that it moves smoothly), then whatever else came.
    void Turn(int ms) {
        if (input_.CursorMoving()) {
            ms = std::min(ms, kCursorStepMs);
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, ms) != 0) {
            Handle(event);
        }
        Pump();
    }

    Config config_;
    bool started_ = false;
    Uint64 ticksBase_ = 0;
    Uint64 counterBase_ = 0;
    Uint64 counterHz_ = 1;
    platform::PassPacer pacing_{25};
    int width_ = platform::kClientWidth;
    int height_ = platform::kClientHeight;
    SDL_Window* window_ = nullptr;
    WindowPicture picture_;
    Uint32 windowId_ = 0;
    bool fullScreen_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    platform::Surface frame_;   // the last frame presented
    platform::Surface marked_;  // the frame with the host's marks, as shown
    platform::InputState input_{platform::PostToGameWindow,
                                [this](platform::HostKey key) { HostKeyPressed(key); }};
    platform::HostWait wait_{[this] { return Micros(); }, [this](int ms) { Turn(ms); }};
    OpenControllers controllers_;
    CuePlayer audio_;
    SingleInstance instance_;
};

SdlBackend g_backend;

// WinMain's return ends the process without a word to the backend: let go of the audio
// device and the display on the way out all the same.
void ShutdownAtExit() {
    g_backend.Shutdown(0);
}

}  // namespace

bool Install(const Config& config) {
    if (!g_backend.Start(config)) {
        return false;
    }
    std::atexit(ShutdownAtExit);
    platform::SetDeviceRoot(config.deviceDir);
    platform::InstallBackend(&g_backend);
    return true;
}

SDL_Window* Window() {
    return g_backend.window();
}

}  // namespace sdl
