/*
 * Compares pictures with each other and with the headless screen. It checks blocks of palette
 * indices between images, and the window's pixels against the frame image's palette colours. It
 * also counts logged cues and opened files by how their paths end.
 */
#include "support/screen.h"

#include <vector>

#include "assets/catalogue.h"
#include "platform/headless/headless.h"
#include "support/call_log.h"

namespace test {

BYTE PixelOf(const Image* image, int x, int y) {
    return *image->PixelAt(x, y);
}

bool ShowsBlock(Image* dest, int dx, int dy, Image* src, int sx, int sy, int w, int h, bool keyed) {
    // When keyed, src must be a Sprite. Its pixels equal to the key are skipped as transparent
    // instead of compared.
    BYTE key = keyed ? static_cast<Sprite*>(src)->key : 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            BYTE s = PixelOf(src, sx + x, sy + y);
            if (!(keyed && s == key) && PixelOf(dest, dx + x, dy + y) != s) {
                return false;
            }
        }
    }
    return true;
}

bool ScreenShowsFrameAt(int x, int y) {
    const platform::Surface& screen = headless::Screen();
    // Points past the screen's width or height count as not showing the frame.
    if (x >= screen.width || y >= screen.height) {
        return false;
    }
    const RGBQUAD& q = g_frameImage->info->bmiColors[PixelOf(g_frameImage, x, y)];
    // Packs the entry as 0xRRGGBB, the layout screen.At returns; red 100, green 55, blue 200 give
    // 0x6437C8.
    std::uint32_t rgb = (std::uint32_t{q.rgbRed} << 16) | (q.rgbGreen << 8) | q.rgbBlue;
    return screen.At(x, y) == rgb;
}

bool ScreenShowsFrame() {
    for (int y = 0; y < 293; ++y) {
        for (int x = 0; x < 240; ++x) {
            if (!ScreenShowsFrameAt(x, y)) {
                return false;
            }
        }
    }
    return true;
}

namespace {

int CountEnding(const std::vector<std::string>& list, const std::string& tail) {
    int n = 0;
    for (const std::string& s : list) {
        // Matching by suffix counts a name like "\\exit.mc8" whatever directory precedes it;
        // strings shorter than tail fail the size check before compare runs.
        n += s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    return n;
}

}  // namespace

int CueCount(const std::string& fileName) {
    return CountEnding(Log().cues, fileName);
}

int OpenedCount(const std::string& fileName) {
    return CountEnding(Log().filesOpened, fileName);
}

}  // namespace test
