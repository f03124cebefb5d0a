// The window's icon, from the PNG the data pack puts in the device folder.
#pragma once

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Window;

namespace sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Where the data pack keeps the window's icon, as a device path.
constexpr const char* kIconDevicePath = "\\Program Files\\Redizor\\redizor.png";

// The image in a PNG file on the host, as a 32-bit surface with alpha; null when the file is
// missing, unreadable or larger than an icon.
SurfacePtr LoadWindowIcon(const std::string& hostPath);

// Gives the window the device folder's icon; without a usable one it keeps the default.
void SetWindowIconFromDevice(SDL_Window* window);

}  // namespace sdl
