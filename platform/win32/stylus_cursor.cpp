#include "platform/win32/stylus_cursor.h"

namespace win32 {

namespace {

// A white arrow outlined in black, as the Linux window draws it, to stand out on sea, sky and
// paper alike; the tip, the top left pixel, is where a tap lands.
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

void DrawStylusCursor(std::vector<std::uint32_t>& pixels, int width, int x, int y) {
    int height = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
    int row = 0;
    for (const char* line : kArrow) {
        for (int col = 0; line[col] != '\0'; ++col) {
            int px = x + col, py = y + row;
            if (line[col] != ' ' && px >= 0 && px < width && py >= 0 && py < height) {
                pixels[static_cast<std::size_t>(py) * width + px] =
                    line[col] == '#' ? 0x000000u : 0xFFFFFFu;
            }
        }
        ++row;
    }
}

}  // namespace win32
