// The player's SDL events fed into the shared input state: the handheld's keys and the host's
// own, the left mouse button and fingers as the stylus, game controllers' d-pad, buttons and
// left stick.
#pragma once

#include <SDL.h>

#include "platform/core/input_state.h"
#include "platform/sdl/letterbox.h"

namespace sdl {

// A key press that is F11 or Alt+Enter: the desktop window's own full-screen toggle, never the
// game's. (Its repeats and release reach the state as those of a key the game never saw.)
bool TogglesFullScreen(const SDL_KeyboardEvent& key);

// Feeds an input event to the state, pointers placed on the picture where the window now shows
// it; other events are left alone.
void FeedInput(const SDL_Event& event, platform::InputState& input, const Letterbox& box);

}  // namespace sdl
