#include "platform/sdl/letterbox.h"

#include <SDL_syswm.h>

#include <algorithm>

#ifdef REDIZOR_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace sdl {

namespace {

// The window's size in pixels as it really is. SDL's own figure can be wrong: with
// no window manager to carry out a full-screen switch, the X window keeps its size while SDL
// takes the screen's for it (and keeps that after switching back). Only the X server knows.
SDL_Point RealOutputSize(SDL_Window* window) {
    SDL_Point size{0, 0};
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
#ifdef REDIZOR_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
        size = {attributes.width, attributes.height};  // X windows are not scaled for density
    }
#else
    (void)window;
#endif
    return size;
}

}  // namespace

Letterbox LetterboxOf(SDL_Window* window) {
    Letterbox box;
    SDL_GetWindowSize(window, &box.pointsWide, &box.pointsHigh);
    int reportedWidth = 0, reportedHeight = 0;
    SDL_GetWindowSizeInPixels(window, &reportedWidth, &reportedHeight);
    if (box.pointsWide > 0) {
        box.pixelsPerPoint = double(reportedWidth) / box.pointsWide;
    }
    SDL_Point output = RealOutputSize(window);
    box.scale = std::max(
        1, std::min(output.x / platform::kClientWidth, output.y / platform::kClientHeight));
    box.left = (output.x - platform::kClientWidth * box.scale) / 2;
    box.top = (output.y - platform::kClientHeight * box.scale) / 2;
    return box;
}

}  // namespace sdl
