// The SDL backend: the game's window on the desktop, its input, its pace and its cues.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/device.h"
#include "platform/core/pass_pacer.h"
#include "platform/core/window_state.h"
#include "platform/sdl/controllers.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/input.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/single_instance.h"
#include "platform/sdl/stylus_cursor.h"
#include "platform/sdl/window_icon.h"

namespace sdl {

namespace {

// Room left for the window manager's title bar and borders when picking a scale that fits.
constexpr int kDecorationAllowance = 48;
constexpr int kMinAutoScale = 2;
// How long WaitForMessage sleeps at most, so due timers are posted promptly.
constexpr Uint32 kMessageWaitMs = 10;
// How often a wait wakes to move a gamepad's cursor that is being steered: about 60 Hz.
constexpr int kCursorStepMs = 16;
// While the window is away, how often the wait also looks for a second copy's raise request.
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
        // A 240 x 293 picture scaled up 25 times a second is no work for the processor, while
        // a GPU renderer loads a graphics driver of tens of megabytes (or, with no GPU, a
        // software rasteriser that costs more than the game). SDL_RENDER_DRIVER and
        // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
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
        // No vsync: the pace is ours, and a blocking present would add to it.
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_ == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        // Nearest-neighbour at a whole factor keeps the handheld's pixels square and sharp.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        if (renderer_ != nullptr) {
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height);
        }
        if (texture_ == nullptr) {
            std::fprintf(stderr, "redizor: cannot draw in the window: %s\n", SDL_GetError());
            CloseWindow();
            return false;
        }
        SDL_RenderSetLogicalSize(renderer_, width, height);
        SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
        // The client area starts white, as the window's surface does.
        platform::Surface blank;
        blank.Resize(width, height);
        Show(blank);
        input_.SetWindowId(SDL_GetWindowID(window_));
        instance_.Listen(title);
        return true;
    }

    void CloseWindow() override {
        instance_.StopListening();
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
            texture_ = nullptr;
        }
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
        }
        input_.SetWindowId(0);
    }

    void Poll() override {
        Pump();
        if (auto until = pacing_.AtPoll(Micros())) {
            WaitUntil(*until);
        }
    }

    void WaitForMessage() override {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kMessageWaitMs) != 0) {
            Handle(event);
        }
        Pump();
    }

    void Present(const platform::Surface& surface, platform::PresentReason reason) override {
        WaitWhileAway();
        Show(surface);
        if (auto until = pacing_.AfterPresent(reason, Micros())) {
            WaitUntil(*until);
        }
    }

    DWORD Now() override { return static_cast<DWORD>(SDL_GetTicks64() - ticksBase_); }

    void Sleep(DWORD ms) override { WaitUntil(Micros() + std::uint64_t{ms} * 1000); }

    void PlayCue(const std::string& hostPath) override { audio_.Play(hostPath); }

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

    void Show(const platform::Surface& surface) {
        if (texture_ == nullptr || surface.width != width_ || surface.height != height_) {
            return;
        }
        SDL_UpdateTexture(texture_, nullptr, surface.pixels.data(),
                          surface.width * static_cast<int>(sizeof(std::uint32_t)));
        Render();
    }

    void Render() {
        if (renderer_ == nullptr) {
            return;
        }
        // The bars around the centred picture when the window is larger than a whole factor.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        if (gamepad_.CursorShown()) {
            DrawStylusCursor(renderer_, gamepad_.CursorX(), gamepad_.CursorY());
        }
        SDL_RenderPresent(renderer_);
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            controllers_.Added(event.cdevice.which);
        } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            controllers_.Removed(event.cdevice.which);
        }
        Perform(gamepad_.Translate(event));
        Perform(input_.Translate(event));
    }

    void Perform(const std::vector<HostAction>& actions) {
        bool redraw = false;
        for (const HostAction& action : actions) {
            if (action.kind == HostAction::Kind::kRedraw) {
                redraw = true;  // once for the lot
            } else {
                Perform(action);
            }
        }
        if (redraw) {
            Render();
        }
    }

    void Perform(const HostAction& action) {
        switch (action.kind) {
            case HostAction::Kind::kPost:
                if (HWND window = platform::GameWindow()) {
                    PostMessageW(window, action.message, action.wParam, action.lParam);
                }
                break;
            case HostAction::Kind::kToggleFullScreen:
                SetFullScreen(!fullScreen_);
                break;
            case HostAction::Kind::kRedraw:
                Render();
                break;
            case HostAction::Kind::kFocusLost:
                focused_ = false;
                // As SDL does for held keys: their releases would go to another window.
                Perform(gamepad_.ReleaseAll());
                break;
            case HostAction::Kind::kFocusGained:
                focused_ = true;
                break;
            case HostAction::Kind::kMinimized:
                minimized_ = true;
                break;
            case HostAction::Kind::kRestored:
                minimized_ = false;
                Render();
                break;
            case HostAction::Kind::kNone:
                break;
        }
    }

    // Unfocused or minimised, the window is out of the player's way: frames wait rather than
    // run unseen. A close request still gets through, so the game can end from there.
    bool Away() const {
        if (focused_ && !minimized_) {
            return false;
        }
        for (const MSG& m : platform::TheMessageQueue()) {
            if (m.message == WM_CLOSE) {
                return false;
            }
        }
        return true;
    }

    // Blocks in the event wait until the window is back; no timers are posted meanwhile, so
    // the game finds at most one tick waiting when it resumes.
    void WaitWhileAway() {
        while (Away()) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, kAwayWakeMs) != 0) {
                Handle(event);
            }
            if (instance_.RaiseRequested()) {
                RaiseWindow();
            }
        }
    }

    void StepCursor() { Perform(gamepad_.Advance(SDL_GetTicks64())); }

    // Takes every waiting event, and a second copy's request to come to the front.
    void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            Handle(event);
        }
        StepCursor();
        if (instance_.RaiseRequested()) {
            RaiseWindow();
        }
    }

    // Sleeps until the deadline in the event wait, so input keeps flowing and the window
    // keeps answering, and the process does not burn a core.
    void WaitUntil(std::uint64_t deadlineUs) {
        for (;;) {
            std::uint64_t now = Micros();
            if (now >= deadlineUs) {
                break;
            }
            // Rounded up: waking a little early would leave a sub-millisecond busy loop.
            int ms = static_cast<int>((deadlineUs - now + 999) / 1000);
            if (gamepad_.CursorMoving()) {
                ms = std::min(ms, kCursorStepMs);
            }
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, ms) != 0) {
                Handle(event);
            }
            StepCursor();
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
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool fullScreen_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    InputTranslator input_;
    Gamepad gamepad_;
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
