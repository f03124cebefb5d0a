/*
 * Keeps one open SDL game controller handle for each joystick instance id. Added opens a
 * controller by device index and files it under its instance id, Removed closes it and forgets it,
 * and CloseAll, which the destructor also runs, closes all of them.
 */
#include "platform/sdl/controllers.h"

namespace sdl {

void OpenControllers::Added(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (!open_.emplace(id, controller).second) {
        SDL_GameControllerClose(controller);  // SDL counts opens: give back the extra one
    }
}

void OpenControllers::Removed(SDL_JoystickID id) {
    auto it = open_.find(id);
    if (it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
    }
}

void OpenControllers::CloseAll() {
    for (auto& [id, controller] : open_) {
        SDL_GameControllerClose(controller);
    }
    open_.clear();
}

}  // namespace sdl
