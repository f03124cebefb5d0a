#include "platform/web/canvas_pixels.h"

namespace web {

void ToCanvasPixels(const platform::Surface& surface, std::vector<std::uint32_t>& out) {
    out.resize(surface.pixels.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::uint32_t p = surface.pixels[i];  // 0x00RRGGBB
        out[i] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
}

}  // namespace web
