// Text on the window's device context: one default font, black, single line, left and top
// aligned, clipped to the rectangle. Each glyph pixel is the text colour or left alone, so text
// drawn again over itself in transparent mode changes nothing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/font.h"
#include "platform/core/gdi_objects.h"
#include "platform/core/observer.h"
#include "platform/core/utf.h"
#include "platform/core/window_state.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::uint32_t kTextColour = 0x00000000u;  // black
constexpr std::uint32_t kFillColour = 0x00FFFFFFu;  // white, behind opaque text

// One colour put on the window: its palette index while the window keeps indices.
struct Ink {
    std::uint32_t colour;
    int index;  // -1 when the window's palette lacks the colour

    // Searches the window's current palette for c, and takes the first matching index.
    Ink(const platform::Surface& s, std::uint32_t c) : colour(c), index(-1) {
        const std::uint32_t* found = std::find(std::begin(s.palette), std::end(s.palette), c);
        if (found != std::end(s.palette)) {
            index = static_cast<int>(found - s.palette);
        }
    }
    // While the surface is indexed, index must not be -1. DrawTextW makes sure of this by
    // switching the surface to colours first.
    void Put(platform::Surface& s, int x, int y) const {
        const std::size_t i = static_cast<std::size_t>(y) * s.width + x;
        if (s.Indexed()) {
            s.indices[i] = static_cast<std::uint8_t>(index);
        } else {
            s.colours[i] = colour;
        }
    }
};

struct Placed {
    char32_t codepoint;
    float penX;
    // Set to i as it stands once DecodeUtf16 has read the character, so that GetTextExtentExPointW
    // can give the same extent to every unit of the character.
    int lastUnit;  // index of the character's last UTF-16 unit
};

struct Layout {
    std::vector<Placed> chars;
    float width = 0;
};

// C0 controls, DEL and the C1 controls.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A negative count means the text runs to its terminating zero unit. Null text counts as empty.
int UnitCount(LPCWSTR text, int count) {
    if (text == nullptr) {
        return 0;
    }
    if (count >= 0) {
        return count;
    }
    int n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return n;
}

// Reads exactly count units; control units and unpaired surrogates become U+FFFD.
Layout LayOut(LPCWSTR text, int count) {
    Layout layout;
    float pen = 0;
    char32_t previous = 0;
    for (int i = 0; i < count; ++i) {
        char32_t cp = platform::DecodeUtf16(text, count, i);
        if (IsControl(cp)) {
            cp = kReplacement;
        }
        if (previous != 0) {
            pen += platform::FontKerning(previous, cp);
        }
        layout.chars.push_back({cp, pen, i});
        pen += platform::FontGlyph(cp).advance;
        previous = cp;
    }
    layout.width = pen;
    return layout;
}

// Rounds up, but forgives float error under 0.01. For example, 10.005 gives 10 and 10.02 gives 11.
int WidthOf(float extent) {
    return static_cast<int>(std::ceil(extent - 0.01f));
}

std::string Utf8(const Layout& layout) {
    std::string out;
    for (const Placed& p : layout.chars) {
        platform::AppendUtf8(out, p.codepoint);
    }
    return out;
}

// The part of rect that lies on the surface.
RECT Clip(const RECT& rect, const platform::Surface& s) {
    return RECT{std::max<LONG>(rect.left, 0), std::max<LONG>(rect.top, 0),
                std::min<LONG>(rect.right, s.width), std::min<LONG>(rect.bottom, s.height)};
}

// Fills the box at left and top, of the given size, cut to the clip.
void Fill(platform::Surface& s, const Ink& ink, const RECT& clip, int left, int top, int width,
          int height) {
    int x0 = std::max<int>(clip.left, left), x1 = std::min<int>(clip.right, left + width);
    int y0 = std::max<int>(clip.top, top), y1 = std::min<int>(clip.bottom, top + height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            ink.Put(s, x, y);
        }
    }
}

// A glyph's offsets place its bitmap relative to the pen origin and the baseline. Its ink is
// row-major, width by height, and only nonzero cells are painted.
void DrawGlyph(platform::Surface& s, const Ink& ink, const RECT& clip, const platform::Glyph& g,
               int originX, int baseline) {
    for (int gy = 0; gy < g.height; ++gy) {
        int y = baseline + g.yoff + gy;
        if (y < clip.top || y >= clip.bottom) {
            continue;
        }
        for (int gx = 0; gx < g.width; ++gx) {
            int x = originX + g.xoff + gx;
            if (g.ink[static_cast<std::size_t>(gy) * g.width + gx] != 0 && x >= clip.left &&
                x < clip.right) {
                ink.Put(s, x, y);
            }
        }
    }
}

}  // namespace

// dx gets, for each UTF-16 unit, the rounded-up extent to the end of its character. fit counts
// units up to the last character whose end lies within maxExtent. For example, with character ends
// at 5.2 and 10.9 and maxExtent 10, the extents are 6 and 11, and fit is the first character's
// units. When dx is given, it must hold one entry per unit.
BOOL GetTextExtentExPointW(HDC dc, LPCWSTR text, int count, int maxExtent, int* fit, int* dx,
                           SIZE* size) {
    if (dc == nullptr) {
        return FALSE;
    }
    int units = UnitCount(text, count);
    Layout layout = LayOut(text, units);
    if (dx != nullptr || fit != nullptr) {
        int fitting = 0;
        int unit = 0;
        for (std::size_t i = 0; i < layout.chars.size(); ++i) {
            float end = i + 1 < layout.chars.size() ? layout.chars[i + 1].penX : layout.width;
            int extent = WidthOf(end);
            if (extent <= maxExtent) {
                fitting = layout.chars[i].lastUnit + 1;
            }
            for (; unit <= layout.chars[i].lastUnit; ++unit) {
                if (dx != nullptr) {
                    dx[unit] = extent;
                }
            }
        }
        if (fit != nullptr) {
            *fit = fitting;
        }
    }
    if (size != nullptr) {
        *size = SIZE{WidthOf(layout.width), platform::FontLineHeight()};
    }
    return TRUE;
}

// Draws only on the game window's own device context. Observers see the text before clipping, so
// text drawn off the surface is still reported. The line height is returned even when nothing
// lands on the surface.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format) {
    (void)format;  // the one layout there is: single line, left and top
    HWND__* window = platform::GameWindow();
    if (dc == nullptr || rect == nullptr || dc->kind != HDC__::Kind::kWindow || window == nullptr) {
        return 0;
    }
    Layout layout = LayOut(text, UnitCount(text, count));
    if (!platform::Observers().empty()) {
        platform::Notify(&platform::Observer::TextDrawn, Utf8(layout), *rect);
    }
    platform::Surface& surface = window->surface;
    RECT clip = Clip(*rect, surface);
    const int lineHeight = platform::FontLineHeight();
    // The context counts as drawn even when the text is clipped away entirely.
    dc->drawn = true;
    if (clip.left >= clip.right || clip.top >= clip.bottom) {
        return lineHeight;
    }
    const bool opaque = dc->bkMode != TRANSPARENT;
    const Ink ink(surface, kTextColour), fill(surface, kFillColour);
    // Black, or white behind opaque text, may be missing from the palette. The surface then
    // changes to colours for the rest of the frame, so that Put never writes index -1.
    if (ink.index < 0 || (opaque && fill.index < 0)) {
        surface.UseColours();
    }
    if (opaque) {
        // The opaque background spans the text's rounded-up width and one line from the
        // rectangle's corner, clipped like the glyphs.
        Fill(surface, fill, clip, rect->left, rect->top, WidthOf(layout.width), lineHeight);
    }
    const int baseline = rect->top + platform::FontAscent();
    // Each glyph's origin is its pen position rounded to the nearest pixel.
    for (const Placed& p : layout.chars) {
        DrawGlyph(surface, ink, clip, platform::FontGlyph(p.codepoint),
                  rect->left + static_cast<int>(std::lround(p.penX)), baseline);
    }
    return lineHeight;
}
