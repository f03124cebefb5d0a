#include "platform/core/host_marks.h"

namespace platform {

namespace {

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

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
// The paused sign: two white bars on a black tile, in the middle of the picture where the eye
// already is.
constexpr const char* kPaused[] = {
    "#############",
    "#############",
    "###..###..###",
    "###..###..###",
    "###..###..###",
    "###..###..###",
    "###..###..###",
    "###..###..###",
    "###..###..###",
    "#############",
    "#############",
};
// clang-format on

void Put(Surface& picture, int x, int y, std::uint32_t colour) {
    if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
        picture.colours[static_cast<std::size_t>(y) * picture.width + x] = colour;
    }
}

template <std::size_t kRows>
void DrawArt(Surface& picture, const char* const (&art)[kRows], int left, int top) {
    for (std::size_t row = 0; row < kRows; ++row) {
        for (int col = 0; art[row][col] != '\0'; ++col) {
            char c = art[row][col];
            if (c == '#' || c == '.') {
                Put(picture, left + col, top + static_cast<int>(row), c == '#' ? kBlack : kWhite);
            }
        }
    }
}

}  // namespace

const Surface& WithHostMarks(const Surface& frame, const InputState& input, Surface& scratch) {
    if (!input.Paused() && !input.CursorShown()) {
        return frame;
    }
    scratch = frame;
    scratch.UseColours();  // the marks' black and white, whatever the frame's palette holds
    if (input.Paused()) {
        constexpr int kWide = 13, kHigh = sizeof(kPaused) / sizeof(kPaused[0]);
        DrawArt(scratch, kPaused, (scratch.width - kWide) / 2, (scratch.height - kHigh) / 2);
    }
    if (input.CursorShown()) {
        DrawArt(scratch, kArrow, input.CursorX(), input.CursorY());
    }
    return scratch;
}

}  // namespace platform
