// The window's surface in the byte order of a canvas's ImageData: R, G, B, A.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/surface.h"

namespace web {

// Fills out with the surface's pixels, opaque, as little-endian RGBA words.
void ToCanvasPixels(const platform::Surface& surface, std::vector<std::uint32_t>& out);

}  // namespace web
