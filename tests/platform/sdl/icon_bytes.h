// Icon files built byte by byte for the reader's tests, apart from the data pack's writer so
// that a mistake shared by both would still show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace icontest {

struct Picture {
    int width = 0, height = 0;
    int bits = 8;                        // 1, 4, 8, 24 or 32
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB, for 1 to 8 bits
    std::vector<std::uint32_t> pixels;   // indices, or 0xAARRGGBB for 24 and 32 bits; top first
    std::vector<bool> clear;             // the mask, top row first; empty: no mask bits set
    bool withMask = true;                // false: leave the mask rows out entirely
};

// A bitmap as an icon group stores it: header (height doubled), colours, rows, mask.
std::vector<std::uint8_t> Bitmap(const Picture& p);
// An icon group of these bitmaps; the directory states each picture's size and depth.
std::vector<std::uint8_t> IconGroup(const std::vector<Picture>& pictures);
// An icon group whose one entry holds these bytes as they are (a PNG, a broken bitmap).
std::vector<std::uint8_t> IconGroupOfRaw(int width, int height, int bits,
                                         const std::vector<std::uint8_t>& image);

void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v);
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v);

// Where the first entry's bitmap starts in a group made by IconGroup.
constexpr std::size_t kFirstImageAt = 6 + 16;

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace icontest
