// Where the game's picture lies in the desktop window: magnified by the largest whole factor
// that fits (at least 1) and centred, black bars around it; and the way back from a window
// point to a client pixel. It is measured on the window's real size, which SDL can have wrong,
// whenever the window changes; the pointer goes through the box the picture was drawn in, so
// that the one cannot move away from the other.
#pragma once

#include <SDL.h>

#include "platform/core/window_state.h"

namespace sdl {

struct Letterbox {
    int left = 0, top = 0;      // the picture's top left corner, in the window's pixels
    int scale = 1;              // output pixels per client pixel
    double pixelsPerPoint = 1;  // output pixels per window point (more on high-density screens)
    // The window's size in points as SDL has it, over which finger positions are normalised.
    int pointsWide = platform::kClientWidth, pointsHigh = platform::kClientHeight;

    // A rectangle of client pixels, in output pixels.
    SDL_Rect ToOutput(int x, int y, int width, int height) const {
        return {left + x * scale, top + y * scale, width * scale, height * scale};
    }
    // The client pixel under a window point, fractions kept: outside the client area in a bar.
    double ClientX(double pointX) const { return (pointX * pixelsPerPoint - left) / scale; }
    double ClientY(double pointY) const { return (pointY * pixelsPerPoint - top) / scale; }
};

// The game's picture in the window as it is now.
Letterbox LetterboxOf(SDL_Window* window);

}  // namespace sdl
