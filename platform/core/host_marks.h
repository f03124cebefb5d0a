// What the host draws over the game's frame as the player sees it: the stylus cursor and the
// paused sign. Drawn on a copy of the window's surface that only the screen gets, never into
// the game's own pictures, so nothing the game reads back or saves can show them.
#pragma once

#include "platform/core/input_state.h"
#include "platform/core/surface.h"

namespace platform {

// True when the input state asks for a mark: the picture shown is then a marked copy.
bool HasHostMarks(const InputState& input);

// Draws the marks the input state asks for onto picture, at client pixels.
void DrawHostMarks(Surface& picture, const InputState& input);

}  // namespace platform
