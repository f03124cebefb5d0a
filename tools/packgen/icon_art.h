// The program's icon: a fishing boat on sea and sky, its line dropping a hook in front of a
// fish, on a rounded tile. Drawn afresh at each size rather than scaled from one picture, so
// thin strokes stay at least a pixel wide at 16 x 16 and gain detail at 256 x 256.
#pragma once

#include <cstdint>
#include <vector>

namespace packgen {

struct IconPicture {
    int size = 0;
    std::vector<std::uint8_t> index;  // shared-palette entries, row-major, top row first
    std::vector<std::uint8_t> alpha;  // 0 outside the tile, 255 inside, in between at its rim

    std::uint8_t at(int x, int y) const { return index[std::size_t(y) * size + x]; }
    std::uint8_t alphaAt(int x, int y) const { return alpha[std::size_t(y) * size + x]; }
};

enum class IconShape {
    kTile,       // a rounded tile with clear corners, for desktops and browser tabs
    kFullBleed,  // opaque to the edges, for launchers that cut their own shape out of it
};

// The icon at size x size pixels (8 to 512), every pixel a colour of the shared palette.
IconPicture DrawIcon(int size, IconShape shape = IconShape::kTile);

}  // namespace packgen
