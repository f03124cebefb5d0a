#include "platform/sdl/window_icon.h"

#include <SDL.h>
#include <fcntl.h>
#include <stb/stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/device.h"

namespace sdl {

namespace {

// Far more than any icon needs. The file comes from the device folder, which anyone may have
// edited: a larger file, or a picture too large to be an icon, is refused before decoding.
constexpr off_t kLargestIconFile = 4 << 20;
constexpr int kLargestIconSide = 1024;

bool ReadSmallFile(const std::string& path, std::vector<stbi_uc>& bytes) {
    int fd = platform::OpenRegularFile(path, O_RDONLY);  // a FIFO would block start-up
    struct stat st {};
    bool read = fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size <= kLargestIconFile;
    if (read) {
        bytes.resize(std::size_t(st.st_size));
        read = ::read(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return read;
}

using Pixels = std::unique_ptr<stbi_uc, void (*)(void*)>;

// The picture's pixels as R, G, B, A bytes, top row first; null with a reason when the bytes
// are not a picture of an icon's size.
Pixels DecodeIcon(const std::vector<stbi_uc>& bytes, int& width, int& height,
                  const char*& problem) {
    Pixels pixels(nullptr, stbi_image_free);
    int length = int(bytes.size()), channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        problem = stbi_failure_reason();
    } else if (width > kLargestIconSide || height > kLargestIconSide) {
        problem = "too large for an icon";
    } else {
        pixels.reset(stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
        problem = pixels ? nullptr : stbi_failure_reason();
    }
    if (!pixels && problem == nullptr) {
        problem = "not a picture";  // stb built without its failure messages
    }
    return pixels;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SurfacePtr LoadWindowIcon(const std::string& hostPath) {
    std::vector<stbi_uc> bytes;
    if (hostPath.empty() || !ReadSmallFile(hostPath, bytes)) {
        return nullptr;
    }
    int width = 0, height = 0;
    const char* problem = nullptr;
    Pixels pixels = DecodeIcon(bytes, width, height, problem);
    if (!pixels) {
        std::fprintf(stderr, "redizor: %s: %s; keeping the default icon\n", hostPath.c_str(),
                     problem);
        return nullptr;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    pixels.get() + std::size_t(y) * width * 4, std::size_t(width) * 4);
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
