// Reads Windows icon groups (.ico): the directory and its uncompressed bitmap images.
// The file comes from the device folder, which anyone may have edited, so every count, size
// and offset is checked against the bytes actually there before it is used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdl {

struct IconEntry {
    int width = 0, height = 0;  // 1 to 256
    int bitsPerPixel = 0;       // as the directory states it
    std::uint32_t offset = 0, size = 0;
};

struct IconImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, top row first; clear pixels have alpha 0
};

// The directory of an icon group; false with a reason when the bytes are not one, or when an
// entry's image lies (even partly) outside them.
bool ReadIconDirectory(const std::vector<std::uint8_t>& file, std::vector<IconEntry>& entries,
                       std::string& error);

// Decodes one entry: 1, 4, 8, 24 or 32 bits per pixel, with its mask. PNG-compressed images
// and anything inconsistent with the directory are refused.
bool DecodeIconImage(const std::vector<std::uint8_t>& file, const IconEntry& entry,
                     IconImage& image, std::string& error);

// The image of that size with that many bits per pixel, decoded; if no entry matches the
// depth, the first of that size that decodes. False when there is none.
bool ReadIconImage(const std::vector<std::uint8_t>& file, int size, int bitsPerPixel,
                   IconImage& image, std::string& error);

}  // namespace sdl
