#include "platform/sdl/window_picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/sdl/renderer_choice.h"

namespace sdl {

namespace {

// Each of count colours scale times over. A constant factor lets the compiler unroll and
// vectorise the copies for the usual scales; larger ones take the loop.
template <int kScale>
void Repeat(const std::uint32_t* in, int count, std::uint32_t* out) {
    for (int x = 0; x < count; ++x, out += kScale) {
        for (int k = 0; k < kScale; ++k) {
            out[k] = in[x];
        }
    }
}

void Magnify(const std::uint32_t* in, int count, int scale, std::uint32_t* out) {
    using RepeatFn = void (*)(const std::uint32_t*, int, std::uint32_t*);
    constexpr RepeatFn kRepeat[] = {nullptr,   Repeat<1>, Repeat<2>, Repeat<3>, Repeat<4>,
                                    Repeat<5>, Repeat<6>, Repeat<7>, Repeat<8>};
    if (scale < int(std::size(kRepeat))) {
        return kRepeat[scale](in, count, out);
    }
    for (int x = 0; x < count; ++x) {
        out = std::fill_n(out, scale, in[x]);
    }
}

}  // namespace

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
    if (paintAll_) {
        box_ = LetterboxOf(window_);  // a question to the X server: only when the window changed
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
    const SDL_Rect picture = box_.ToOutput(0, 0, width_, height_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &picture);
    SDL_RenderPresent(renderer_);
    paintAll_ = false;
}

void WindowPicture::ShowInWindowPixels(const platform::Surface& shown) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);  // a new one after a resize
    if (target == nullptr) {
        return;
    }
    const SDL_Rect picture = box_.ToOutput(0, 0, width_, height_);
    if (picture.x < 0 || picture.y < 0 || picture.x + picture.w > target->w ||
        picture.y + picture.h > target->h) {
        return;  // SDL's surface lags the window's real size: wait for the resize
    }
    const bool paintAll = paintAll_ || target != paintedOn_ || !SDL_RectEquals(&picture, &painted_);
    if (paintAll) {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    }
    sent_.resize(std::size_t(width_) * height_);
    client_.resize(width_);
    // Only the pixels the display does not have yet are drawn and sent: in a round about a
    // third of the picture changes from one frame to the next.
    SDL_Rect changed{width_, height_, 0, 0};  // client pixels: left, top, right, bottom
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* sent = sent_.data() + std::size_t(y) * width_;
        shown.ReadRow(y, client_.data());
        int from = 0, to = width_;
        if (!paintAll) {
            while (from < to && client_[from] == sent[from]) {
                ++from;
            }
            while (from < to && client_[to - 1] == sent[to - 1]) {
                --to;
            }
        }
        if (from < to) {
            std::copy(client_.begin() + from, client_.begin() + to, sent + from);
            DrawSpan(target, picture, y, from, to);
            changed = {std::min(changed.x, from), std::min(changed.y, y), std::max(changed.w, to),
                       y + 1};
        }
    }
    if (paintAll) {
        SDL_UpdateWindowSurface(window_);
    } else if (changed.x < changed.w) {
        const SDL_Rect output =
            box_.ToOutput(changed.x, changed.y, changed.w - changed.x, changed.h - changed.y);
        SDL_UpdateWindowSurfaceRects(window_, &output, 1);
    }
    paintAll_ = false;
    painted_ = picture;
    paintedOn_ = target;
}

void WindowPicture::DrawSpan(SDL_Surface* target, const SDL_Rect& picture, int y, int from,
                             int to) {
    const int s = box_.scale;
    const int pixels = (to - from) * s;
    const int bytesPerPixel = target->format->BytesPerPixel;
    auto* first = static_cast<Uint8*>(target->pixels) +
                  std::size_t(picture.y + y * s) * target->pitch +
                  std::size_t(picture.x + from * s) * bytesPerPixel;
    // The window's format is nearly always 0x00RRGGBB too: then the magnified span is written
    // straight into it, else converted from a row of its own.
    const Uint32 format = target->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        Magnify(client_.data() + from, to - from, s, reinterpret_cast<std::uint32_t*>(first));
    } else {
        magnified_.resize(std::size_t(width_) * s);
        Magnify(client_.data() + from, to - from, s, magnified_.data());
        SDL_ConvertPixels(pixels, 1, SDL_PIXELFORMAT_RGB888, magnified_.data(), pixels * 4, format,
                          first, target->pitch);
    }
    for (int k = 1; k < s; ++k) {
        std::memcpy(first + std::size_t(k) * target->pitch, first,
                    std::size_t(pixels) * bytesPerPixel);
    }
}

}  // namespace sdl
