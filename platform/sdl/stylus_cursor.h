// The gamepad's stylus cursor, drawn by the host over the presented frame: the game's own
// pictures never hold it, so nothing it reads back or saves can show it.
#pragma once

struct SDL_Renderer;

namespace sdl {

// Draws an arrow with its tip on client pixel (x, y), in the renderer's client coordinates.
void DrawStylusCursor(SDL_Renderer* renderer, int x, int y);

}  // namespace sdl
