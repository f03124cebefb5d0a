#include "platform/sdl/stylus_cursor.h"

#include <SDL.h>

#include <vector>

namespace sdl {

namespace {

// A white arrow outlined in black, to stand out on sea, sky and paper alike; the tip, the top
// left pixel, is where a tap lands.
// clang-format off
constexpr const char* kArrow[] = {
    "#",
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#...####",
    "#..#",
    "#.#",
    "##",
    "#",
};
// clang-format on

}  // namespace

void DrawStylusCursor(SDL_Renderer* renderer, const Letterbox& box, int x, int y) {
    std::vector<SDL_Rect> outline, fill;
    int row = 0;
    for (const char* line : kArrow) {
        for (int col = 0; line[col] != '\0'; ++col) {
            SDL_Rect pixel = box.ToOutput(x + col, y + row, 1, 1);
            if (line[col] == '#') {
                outline.push_back(pixel);
            } else if (line[col] == '.') {
                fill.push_back(pixel);
            }
        }
        ++row;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRects(renderer, outline.data(), static_cast<int>(outline.size()));
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderFillRects(renderer, fill.data(), static_cast<int>(fill.size()));
}

}  // namespace sdl
