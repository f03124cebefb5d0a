/*
 * Reads each surface row straight into out, then rewrites that row in place as canvas pixels.
 */
#include "platform/web/canvas_pixels.h"

namespace web {

void ToCanvasPixels(const platform::Surface& surface, std::vector<std::uint32_t>& out) {
    out.resize(static_cast<std::size_t>(surface.width) * surface.height);
    for (int y = 0; y < surface.height; ++y) {
        std::uint32_t* row = out.data() + static_cast<std::size_t>(y) * surface.width;
        surface.ReadRow(y, row);
        for (int x = 0; x < surface.width; ++x) {
            const std::uint32_t p = row[x];  // 0x00RRGGBB
            // Red and blue swap and alpha is set: 0x00112233 becomes 0xFF332211, bytes 11 22 33
            // FF.
            row[x] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
        }
    }
}

}  // namespace web
