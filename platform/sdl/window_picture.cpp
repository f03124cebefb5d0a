#include "platform/sdl/window_picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/renderer_choice.h"

namespace sdl {

bool WindowPicture::Open(SDL_Window* window, int width, int height) {
    window_ = window;
    width_ = width;
    height_ = height;
    paintAll_ = true;
    // Nearest-neighbour at a whole factor keeps the handheld's pixels square and sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    if (UseAcceleratedRenderer(asked, CanOpenRenderNode(), "")) {
        // No vsync: the pace is ours, and a blocking present would add to it.
        renderer_ = SDL_CreateRenderer(window, -1, 0);
        if (renderer_ != nullptr && !UseAcceleratedRenderer(asked, true, GlRendererOf(renderer_))) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        if (renderer_ != nullptr) {
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, width, height);
            if (texture_ != nullptr) {
                return true;
            }
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    // The window's pixels are the X server's shared memory where it offers it; not a texture
    // behind a renderer (SDL_FRAMEBUFFER_ACCELERATION in the environment still says otherwise).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_GetWindowSurface(window) == nullptr) {
        std::fprintf(stderr, "redizor: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void WindowPicture::Close() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    window_ = nullptr;
}

void WindowPicture::Show(const platform::Surface& shown) {
    if (window_ == nullptr || shown.width != width_ || shown.height != height_) {
        return;
    }
    if (renderer_ != nullptr) {
        ShowAccelerated(shown);
    } else {
        ShowInWindowPixels(shown);
    }
}

void WindowPicture::ShowAccelerated(const platform::Surface& shown) {
    // The texture is 0x00RRGGBB: the rows are turned into colours straight into it.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
        return;
    }
    for (int y = 0; y < height_; ++y) {
        shown.ReadRow(y, reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(pixels) +
                                                          std::size_t(y) * pitch));
    }
    SDL_UnlockTexture(texture_);
    // A GPU's back buffer is undefined after a present: the bars are drawn every frame.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect picture = LetterboxOf(window_).ToOutput(0, 0, width_, height_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &picture);
    SDL_RenderPresent(renderer_);
}

void WindowPicture::ShowInWindowPixels(const platform::Surface& shown) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);  // a new one after a resize
    if (target == nullptr) {
        return;
    }
    const Letterbox box = LetterboxOf(window_);
    const SDL_Rect picture = box.ToOutput(0, 0, width_, height_);
    if (picture.x < 0 || picture.y < 0 || picture.x + picture.w > target->w ||
        picture.y + picture.h > target->h) {
        return;  // SDL's surface lags the window's real size: wait for the resize
    }
    const bool paintAll = paintAll_ || target != paintedOn_ || !SDL_RectEquals(&picture, &painted_);
    if (paintAll) {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    }
    const int s = box.scale;
    sent_.resize(std::size_t(width_) * height_);
    row_.resize(std::size_t(width_) * (s + 1));
    std::uint32_t* client = row_.data() + std::size_t(width_) * s;
    // The window's format is nearly always 0x00RRGGBB too: then the magnified row is written
    // straight into it, else converted from a row of its own.
    const bool sameFormat = target->format->format == SDL_PIXELFORMAT_RGB888 ||
                            target->format->format == SDL_PIXELFORMAT_ARGB8888;
    const int bytesPerPixel = target->format->BytesPerPixel;
    const std::size_t rowBytes = std::size_t(picture.w) * bytesPerPixel;
    int firstChanged = height_, lastChanged = -1;
    for (int y = 0; y < height_; ++y) {
        // Rows the display already has are skipped: most of a frame stays as it was.
        std::uint32_t* sent = sent_.data() + std::size_t(y) * width_;
        shown.ReadRow(y, client);
        if (!paintAll && std::equal(client, client + width_, sent)) {
            continue;
        }
        std::copy(client, client + width_, sent);
        firstChanged = std::min(firstChanged, y);
        lastChanged = y;
        auto* first = static_cast<Uint8*>(target->pixels) +
                      std::size_t(picture.y + y * s) * target->pitch +
                      std::size_t(picture.x) * bytesPerPixel;
        std::uint32_t* out = sameFormat ? reinterpret_cast<std::uint32_t*>(first) : row_.data();
        for (int x = 0; x < width_; ++x) {
            out = std::fill_n(out, s, client[x]);
        }
        if (!sameFormat) {
            SDL_ConvertPixels(picture.w, 1, SDL_PIXELFORMAT_RGB888, row_.data(), int(rowBytes),
                              target->format->format, first, target->pitch);
        }
        for (int k = 1; k < s; ++k) {
            std::memcpy(first + std::size_t(k) * target->pitch, first, rowBytes);
        }
    }
    if (paintAll) {
        SDL_UpdateWindowSurface(window_);
    } else if (lastChanged >= 0) {
        const SDL_Rect changed{picture.x, picture.y + firstChanged * s, picture.w,
                               (lastChanged - firstChanged + 1) * s};
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
    paintAll_ = false;
    painted_ = picture;
    paintedOn_ = target;
}

}  // namespace sdl
