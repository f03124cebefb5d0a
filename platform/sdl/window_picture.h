// The game's picture in the desktop window: magnified by a whole factor, centred between black
// bars (see letterbox.h). With a graphics processor the magnifying is its work: an accelerated
// SDL renderer draws a streaming texture. Without one the processor writes the magnified
// picture straight into the window's own pixels, the palette's colours and the magnification in
// one pass, and draws and sends the display only what changed; the bars are painted and sent
// again only when the window's size, mode or contents were lost. On a 4K screen that is at
// most 3.4 million pixels a frame instead of a clear of 8.3 million and a stretch of 3.4 million.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/surface.h"
#include "platform/sdl/letterbox.h"

namespace sdl {

class WindowPicture {
public:
    // Chooses how to draw (renderer_choice.h); false when nothing can draw in the window.
    bool Open(SDL_Window* window, int width, int height);
    void Close();
    // Shows a frame of the client's size.
    void Show(const platform::Surface& shown);
    // The window was exposed, resized or switched to or from full screen: the next frame
    // measures it again and paints all of it.
    void PaintAllNext() { paintAll_ = true; }
    // Where the picture is drawn now, which is where the pointer's clicks land.
    const Letterbox& Box() const { return box_; }

private:
    void ShowAccelerated(const platform::Surface& shown);
    void ShowInWindowPixels(const platform::Surface& shown);
    // Client pixels [from, to) of row y of client_, magnified into the window's pixels.
    void DrawSpan(SDL_Surface* target, const SDL_Rect& picture, int y, int from, int to);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // null: the processor draws into the window's pixels
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> client_;     // one client row, 0x00RRGGBB
    std::vector<std::uint32_t> magnified_;  // one magnified row, for a window of another format
    std::vector<std::uint32_t> sent_;       // the colours the window's pixels have now
    bool paintAll_ = true;
    Letterbox box_;
    SDL_Rect painted_{};  // where the last frame was drawn, in the window's pixels
    const SDL_Surface* paintedOn_ = nullptr;
};

}  // namespace sdl
