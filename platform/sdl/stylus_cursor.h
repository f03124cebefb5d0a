// The gamepad's stylus cursor, drawn by the host over the presented frame: the game's own
// pictures never hold it, so nothing it reads back or saves can show it.
#pragma once

#include "platform/sdl/letterbox.h"

namespace sdl {

// Draws an arrow with its tip on client pixel (x, y) of the picture where the window shows it.
void DrawStylusCursor(SDL_Renderer* renderer, const Letterbox& box, int x, int y);

}  // namespace sdl
