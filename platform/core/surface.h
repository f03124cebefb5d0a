// The window's client area, top row first. The pictures copied to it are 8-bit, so it keeps
// their palette indices and the palette they are shown through, and turns them into colours
// only where a frame is really shown or read (At, ReadRow). A frame that mixes pictures of
// different palettes, or text in a colour its palette lacks, is kept as 0x00RRGGBB colours
// instead, until a copy covers the whole area again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

struct Surface {
    int width = 0;
    int height = 0;
    std::uint32_t palette[256] = {};     // 0x00RRGGBB of each index
    std::vector<std::uint8_t> indices;   // one a pixel while indexed, else empty
    std::vector<std::uint32_t> colours;  // 0x00RRGGBB a pixel while not indexed, else empty

    bool Indexed() const { return colours.empty(); }

    // All white, indexed.
    void Resize(int w, int h) {
        width = w;
        height = h;
        std::fill(std::begin(palette), std::end(palette), 0u);
        palette[0] = 0x00FFFFFFu;
        colours.clear();
        indices.assign(static_cast<std::size_t>(w) * h, 0);
    }

    // Takes up colours for the rest of the frame, showing the same. Keeps the memory of the
    // other form, so that a frame that goes back and forth allocates nothing.
    void UseColours() {
        if (!Indexed()) {
            return;
        }
        colours.resize(indices.size());
        for (std::size_t i = 0; i < indices.size(); ++i) {
            colours[i] = palette[indices[i]];
        }
        indices.clear();
    }

    // Takes up indices through this palette (every pixel to be drawn again).
    void UseIndices(const std::uint32_t (&newPalette)[256]) {
        std::copy(std::begin(newPalette), std::end(newPalette), palette);
        colours.clear();
        indices.resize(static_cast<std::size_t>(width) * height);
    }

    // Row y's width pixels as 0x00RRGGBB: how every reader of the window's colours gets them.
    void ReadRow(int y, std::uint32_t* out) const {
        const std::size_t start = static_cast<std::size_t>(y) * width;
        if (!Indexed()) {
            std::memcpy(out, colours.data() + start, sizeof(std::uint32_t) * width);
            return;
        }
        const std::uint8_t* row = indices.data() + start;
        for (int x = 0; x < width; ++x) {
            out[x] = palette[row[x]];
        }
    }

    std::uint32_t At(int x, int y) const {
        const std::size_t i = static_cast<std::size_t>(y) * width + x;
        return Indexed() ? palette[indices[i]] : colours[i];
    }
};

}  // namespace platform
