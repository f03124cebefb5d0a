#include "platform/sdl/window_icon.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/core/device.h"
#include "platform/sdl/icon_file.h"

namespace sdl {

namespace {

// Far more than any icon group needs; a larger file is not one.
constexpr std::streamoff kLargestIconFile = 4 << 20;

bool ReadSmallFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    std::streamoff length = in.tellg();
    if (length < 0 || length > kLargestIconFile) {
        return false;
    }
    bytes.resize(std::size_t(length));
    in.seekg(0);
    return bool(in.read(reinterpret_cast<char*>(bytes.data()), length));
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SurfacePtr LoadWindowIcon(const std::string& hostPath) {
    std::vector<std::uint8_t> bytes;
    if (hostPath.empty() || !ReadSmallFile(hostPath, bytes)) {
        return nullptr;
    }
    IconImage image;
    std::string error;
    if (!ReadIconImage(bytes, kWindowIconSize, kWindowIconBits, image, error)) {
        std::fprintf(stderr, "redizor: %s: %s; keeping the default icon\n", hostPath.c_str(),
                     error.c_str());
        return nullptr;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::memcpy(row, image.argb.data() + std::size_t(y) * image.width,
                    std::size_t(image.width) * 4);
    }
    return surface;
}

void SetWindowIconFromDevice(SDL_Window* window) {
    SurfacePtr icon = LoadWindowIcon(platform::ResolveDevicePath(kIconDevicePath));
    if (window != nullptr && icon) {
        SDL_SetWindowIcon(window, icon.get());  // SDL keeps its own copy
    }
}

}  // namespace sdl
