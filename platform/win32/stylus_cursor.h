// The gamepad's stylus cursor, drawn by the host over a copy of the presented frame: the game's
// own pictures never hold it, so nothing it reads back or saves can show it.
#pragma once

#include <cstdint>
#include <vector>

namespace win32 {

// Draws an arrow with its tip on pixel (x, y) of a width-wide picture (0x00RRGGBB pixels).
void DrawStylusCursor(std::vector<std::uint32_t>& pixels, int width, int x, int y);

}  // namespace win32
