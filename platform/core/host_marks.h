// What the host draws over the game's frame as the player sees it: the stylus cursor and the
// paused sign. Drawn on a copy of the window's surface that only the screen gets, never into
// the game's own pictures, so nothing the game reads back or saves can show them.
#pragma once

#include "platform/core/input_state.h"
#include "platform/core/surface.h"

namespace platform {

// The picture to show for frame: frame itself when the input state asks for no mark, else
// scratch, made a copy of it with the marks drawn over it at client pixels.
const Surface& WithHostMarks(const Surface& frame, const InputState& input, Surface& scratch);

}  // namespace platform
