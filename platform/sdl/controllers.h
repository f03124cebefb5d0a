// The game controllers plugged in: opened as they arrive, so that SDL delivers their events,
// and closed as they leave.
#pragma once

#include <SDL.h>

#include <map>

namespace sdl {

class OpenControllers {
public:
    OpenControllers() = default;
    OpenControllers(const OpenControllers&) = delete;
    OpenControllers& operator=(const OpenControllers&) = delete;
    ~OpenControllers() { CloseAll(); }

    // SDL_CONTROLLERDEVICEADDED names a device index; a device that cannot be opened (or
    // that is already open) is left alone.
    void Added(int deviceIndex);
    // SDL_CONTROLLERDEVICEREMOVED names the instance id.
    void Removed(SDL_JoystickID id);
    void CloseAll();

private:
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace sdl
