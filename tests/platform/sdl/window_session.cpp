/*
 * Sets up one shared game window per process and drives it from tests the way the game's main loop
 * would. OpenSession builds the session once: a temporary device folder holding a test icon, the
 * SDL backend installed on it, then a window whose procedure records every message into g_seen.
 * Pass, Passes and Collect pump that loop, while the Push helpers queue synthetic SDL events that
 * a later pass turns into window messages. Collect then picks the new messages out of g_seen.
 * MakePicture, PresentFrame and ShownPixel draw a known frame and read it back through the
 * renderer, using PictureIn's scale and offsets.
 */
#include "window_session.h"

#include <stb/stb_image_write.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gdi.h"
#include "platform/sdl/sdl_backend.h"

namespace sdltest {

namespace {

// The session's icon: 32 x 32, all kIconColour but the clear bottom-right pixel.
bool WriteTestIcon(const std::string& path) {
    // Four RGBA bytes per pixel; with kIconColour 0x3366CC each pixel is 0x33, 0x66, 0xCC, then
    // alpha, and only index 1023 (the last pixel) gets alpha 0.
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 32 * 32; ++i) {
        rgba.insert(rgba.end(),
                    {std::uint8_t(kIconColour >> 16), std::uint8_t(kIconColour >> 8),
                     std::uint8_t(kIconColour), std::uint8_t(i < 32 * 32 - 1 ? 255 : 0)});
    }
    // The stride is 32 pixels times 4 bytes, 128; stbi_write_png returns 0 on failure.
    return stbi_write_png(path.c_str(), 32, 32, 4, rgba.data(), 32 * 4) != 0;
}

// Records each message before default handling, so tests see everything the window was given.
LRESULT CALLBACK_RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    g_seen.push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
    if (message == WM_CLOSE) {
        // Returning 0 keeps DefWindowProcW from handling the close, so the shared window outlives
        // a test that sends WM_CLOSE.
        return 0;  // keep the window for the other tests
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::vector<MSG> g_seen;

const Session& OpenSession() {
    // A function-local static runs the setup once per process; every later call returns the same
    // Session, a failed one included, so each test skips with the same reason.
    static Session session = [] {
        Session s;
        if (std::getenv("DISPLAY") == nullptr) {
            s.why = "no X display (DISPLAY is unset): run under xvfb-run -a";
            return s;
        }
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // tests make no noise
        // mkdtemp replaces the trailing XXXXXX in place, which is why the template is a writable
        // array, not a literal pointer.
        char folder[] = "/tmp/redizor-sdl-device-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            s.why = "cannot make a device folder";
            return s;
        }
        // The window's icon, named in another case than the data pack's: device names match
        // without regard to case.
        std::string iconFolder = std::string(folder) + "/program files/REDIZOR";
        std::filesystem::create_directories(iconFolder);
        WriteTestIcon(iconFolder + "/Redizor.PNG");
        sdl::Config config;
        config.deviceDir = folder;
        // The process id keeps concurrent test processes from sharing one instance scope.
        config.instanceScope = "test" + std::to_string(::getpid());
        if (!sdl::Install(config)) {
            s.why = std::string("SDL video did not start: ") + SDL_GetError();
            return s;
        }
        WNDCLASSW wc{};
        wc.lpfnWndProc = CALLBACK_RecordingProc;
        wc.lpszClassName = u"fishing";
        RegisterClassW(&wc);
        s.window =
            CreateWindowExW(0, u"fishing", u"Redizor", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        // Both must exist: the game's handle and the SDL window the backend made for it.
        if (s.window == nullptr || sdl::Window() == nullptr) {
            s.why = "the window did not open";
            return s;
        }
        ShowWindow(s.window, SW_SHOW);
        UpdateWindow(s.window);
        s.ok = true;
        return s;
    }();
    return session;
}

// One pass of the game's main loop, without the frame handler.
void Pass() {
    MSG m;
    // Peeking first means an empty queue returns at once; GetMessageW alone would block the test
    // until a message came.
    if (PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE) && GetMessageW(&m, nullptr, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

// Runs passes until the window procedure has seen `count` messages of interest (or ~2 s).
std::vector<MSG> Collect(std::size_t count, const std::function<bool(UINT)>& interesting) {
    std::vector<MSG> got;
    // Only entries appended during this pass are scanned, so messages from earlier passes or tests
    // are never counted twice.
    for (int pass = 0; pass < 50 && got.size() < count; ++pass) {
        std::size_t before = g_seen.size();
        Pass();
        for (std::size_t i = before; i < g_seen.size(); ++i) {
            if (interesting(g_seen[i].message)) {
                got.push_back(g_seen[i]);
            }
        }
    }
    return got;
}

bool IsKey(UINT m) {
    return m == WM_KEYDOWN || m == WM_KEYUP;
}
bool IsPen(UINT m) {
    return m == WM_LBUTTONDOWN || m == WM_LBUTTONUP;
}

void ExpectTapAt(int x, int y) {
    std::vector<MSG> got = Collect(2, IsPen);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(got[1].message, WM_LBUTTONUP);
    for (const MSG& m : got) {
        // The pen position is packed into lParam as client x in the low word and y in the high
        // word.
        EXPECT_EQ(LOWORD(m.lParam), x);
        EXPECT_EQ(HIWORD(m.lParam), y);
    }
}

void PushKey(Uint32 type, SDL_Keycode sym, Uint8 repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(sdl::Window());
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    // The scancode is derived from the keycode so that handlers reading either field see a
    // matching key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushButton(Uint32 type, int windowX, int windowY) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(sdl::Window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = windowX;
    e.button.y = windowY;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

Placement PictureIn(int width, int height) {
    // With an 800 x 600 window, s = min(3, 2) = 2, left = (800 - 480) / 2 = 160, top = (600 - 586)
    // / 2 = 7. A window under 240 x 293 gives scale 0.
    int s = std::min(width / 240, height / 293);
    return {s, (width - 240 * s) / 2, (height - 293 * s) / 2};
}

Placement WindowPlacement() {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl::Window(), &w, &h);
    return PictureIn(w, h);
}

// Resizes the window and lets the resize come through before going on.
void ResizeWindow(int width, int height) {
    SDL_SetWindowSize(sdl::Window(), width, height);
    // Polls for up to 50 passes until SDL reports the requested size.
    for (int i = 0; i < 50; ++i) {
        Pass();
        int w = 0, h = 0;
        SDL_GetWindowSize(sdl::Window(), &w, &h);
        if (w == width && h == height) {
            break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        Pass();  // the size-changed event reaches the renderer's viewport
    }
}

Picture MakePicture() {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    // A positive biHeight makes the DIB bottom-up; 8 bits per pixel with a 256-entry colour table.
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = 240;
    info.header.biHeight = 293;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.colours[1] = RGBQUAD{0, 0, 255, 0};    // blue, green, red: red
    // RGBQUAD is blue, green, red, so entry 2 shows as 0x0080FF and entry 3 as 0x0AC81E.
    info.colours[2] = RGBQUAD{255, 128, 0, 0};  // a sky blue
    info.colours[3] = RGBQUAD{30, 200, 10, 0};  // green
    void* bits = nullptr;
    Picture p;
    p.bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                &bits, nullptr, 0);
    auto* pixels = static_cast<BYTE*>(bits);
    for (int y = 0; y < 293; ++y) {
        // The row stride is 240 bytes because 240 is already a multiple of 4, so no padding is
        // added.
        BYTE* row = pixels + (292 - y) * 240;  // bottom-up, as the handheld stores it
        for (int x = 0; x < 240; ++x) {
            row[x] = (y >= 100 && y < 110) ? 3 : (x < 120 ? 1 : 2);
        }
    }
    p.dc = CreateCompatibleDC(nullptr);
    SelectObject(p.dc, p.bitmap);
    return p;
}

void FreePicture(Picture& p) {
    DeleteDC(p.dc);
    DeleteObject(p.bitmap);
}

void PresentFrame(HWND window, const Picture& p) {
    HDC dc = GetDC(window);
    // Copies the whole 240 x 293 picture to the client origin.
    BitBlt(dc, 0, 0, 240, 293, p.dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User plus system CPU time of this process, with microseconds converted to seconds.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::uint32_t ShownPixel(int clientX, int clientY) {
    SDL_Renderer* renderer = SDL_GetRenderer(sdl::Window());
    int ow = 0, oh = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0) {
        // This value has bits above 0xFFFFFF set, so it can never equal a colour the function
        // returns on success.
        return 0xDEADBEEF;
    }
    Placement p = PictureIn(ow, oh);
    // Samples the middle of the scaled pixel: at scale 3 and offset 0, client (10, 5) reads output
    // pixel (31, 16).
    SDL_Rect one{p.left + clientX * p.scale + p.scale / 2, p.top + clientY * p.scale + p.scale / 2,
                 1, 1};
    Uint32 pixel = 0xDEADBEEF;
    if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGB888, &pixel, 4) != 0) {
        return 0xDEADBEEF;
    }
    // The top byte is dropped so the result compares directly with 0xRRGGBB values.
    return pixel & 0xFFFFFF;
}

void PushWindowEvent(Uint8 what, Uint32 windowId) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    // An id of 0 stands for the game's own window.
    e.window.windowID = windowId != 0 ? windowId : SDL_GetWindowID(sdl::Window());
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushPadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = Uint8(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushPadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = Sint16(value);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushPadDevice(Uint32 type, Sint32 which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void Passes(int count) {
    for (int i = 0; i < count; ++i) {
        Pass();
    }
}

}  // namespace sdltest
