/*
 * Translates SDL events into calls on the shared input state. Keyboard keys go through a fixed
 * table to virtual-key codes. The left mouse button and each finger become pen pointers placed
 * through the letterbox. Controller buttons, left-stick axes and removals are passed on by
 * instance id. Events without a mapping are dropped. TogglesFullScreen only classifies a key, and
 * FeedInput never consults it.
 */
#include "platform/sdl/input.h"

#include <utility>

#include "platform/core/window_state.h"
#include "platform/window.h"

namespace sdl {

namespace {

using platform::PadButton;

// The handheld's d-pad and action key, and the host's own keys; 0 for other keys.
UINT VirtualKey(SDL_Keycode key) {
    // Enter, keypad Enter and Space all give VK_RETURN; Key still receives the SDL key alongside
    // the code.
    constexpr std::pair<SDL_Keycode, UINT> kKeys[] = {
        {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},           {SDLK_RIGHT, VK_RIGHT},
        {SDLK_DOWN, VK_DOWN},     {SDLK_RETURN, VK_RETURN},   {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_SPACE, VK_RETURN},  {SDLK_p, platform::kVkP},   {SDLK_PAUSE, platform::kVkPause},
        {SDLK_m, platform::kVkM}, {SDLK_F1, platform::kVkF1}, {SDLK_TAB, platform::kVkTab},
    };
    for (auto [sym, vk] : kKeys) {
        if (sym == key) {
            return vk;
        }
    }
    return 0;
}

void FeedPadButton(const SDL_ControllerButtonEvent& e, platform::InputState& input) {
    constexpr std::pair<SDL_GameControllerButton, PadButton> kButtons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::kLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::kUp},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::kRight},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::kDown},
        {SDL_CONTROLLER_BUTTON_A, PadButton::kSouth},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::kNorth},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::kBack},
    };
    // Buttons outside the table, such as B, X or the shoulders, are ignored.
    for (auto [sdlButton, button] : kButtons) {
        if (sdlButton == e.button) {
            input.PadButtonChanged(e.which, button, e.type == SDL_CONTROLLERBUTTONDOWN);
        }
    }
}

}  // namespace

bool TogglesFullScreen(const SDL_KeyboardEvent& key) {
    SDL_Keycode sym = key.keysym.sym;
    bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    // A repeat of zero means held F11 toggles once; the KMOD_ALT mask accepts either Alt key.
    return key.repeat == 0 && (sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0));
}

void FeedInput(const SDL_Event& event, platform::InputState& input, const Letterbox& box) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A virtual key of 0 means the key is unmapped, and it is skipped.
            if (UINT vk = VirtualKey(event.key.keysym.sym)) {
                input.Key(event.key.keysym.sym, vk, event.type == SDL_KEYDOWN,
                          event.key.repeat != 0);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events too; SDL's mouse copies of them would press twice.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                // kMousePointer gives the mouse its own pointer id, apart from finger ids.
                input.Pen(platform::InputState::kMousePointer, event.type == SDL_MOUSEBUTTONDOWN,
                          box.ClientX(event.button.x), box.ClientY(event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // Finger positions arrive normalised over the window.
            input.Pen(event.tfinger.fingerId, event.type == SDL_FINGERDOWN,
                      box.ClientX(event.tfinger.x * box.pointsWide),
                      box.ClientY(event.tfinger.y * box.pointsHigh));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            FeedPadButton(event.cbutton, input);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // Only the left stick is passed on; the right stick and the triggers are ignored.
                input.PadStickMoved(event.caxis.which,
                                    event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX
                                        ? platform::PadAxis::kX
                                        : platform::PadAxis::kY,
                                    event.caxis.value);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Hands over the instance id so the state can drop what that controller held.
            input.PadRemoved(event.cdevice.which);
            break;
        default:
            break;
    }
}

}  // namespace sdl
