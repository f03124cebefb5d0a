/*
 * Builds icon-group files in memory byte by byte, with all numbers little-endian. Bitmap turns a
 * Picture into an icon's bitmap: a 40-byte header with the height doubled, the palette, the colour
 * rows bottom-up, then an optional 1-bit mask. Group puts a 6-byte header and one 16-byte
 * directory entry per image in front of the images, which are laid end to end. IconGroup passes
 * each picture through Bitmap into Group, while IconGroupOfRaw hands Group one image's bytes
 * unchanged. Put16 and Put32 overwrite bytes already present so a built file can be damaged, and
 * WriteBytes saves one to disk.
 */
#include "icon_bytes.h"

#include <fstream>

namespace icontest {

namespace {

// Appends the low 16 bits of v, low byte first; higher bits are dropped, so 0x12345 adds 0x45,
// 0x23.
void Append16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void Append32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Append16(b, v & 0xFFFF);
    Append16(b, v >> 16);
}

// Bytes in one bitmap row, padded up to a multiple of four: width 4 at 24 bits gives (96 + 31) /
// 32 * 4 = 12, and at 4 bits or 1 bit it gives 4.
std::size_t Stride(int width, int bits) {
    return (std::size_t(width) * bits + 31) / 32 * 4;
}

// shapes supplies each image's directory fields by index and must hold at least as many entries as
// images.
std::vector<std::uint8_t> Group(const std::vector<std::vector<std::uint8_t>>& images,
                                const std::vector<Picture>& shapes) {
    std::vector<std::uint8_t> out;
    Append16(out, 0);
    Append16(out, 1);
    Append16(out, std::uint32_t(images.size()));
    // The first image starts after the 6-byte header and one 16-byte entry per image: 22 for one
    // image, matching kFirstImageAt.
    std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Picture& p = shapes[i];
        // 256 doesn't fit the byte, so the directory stores it as 0.
        out.push_back(std::uint8_t(p.width == 256 ? 0 : p.width));
        out.push_back(std::uint8_t(p.height == 256 ? 0 : p.height));
        // Colour count: 2 for 1 bit, 16 for 4 bits, 0 for 8 bits and over.
        out.push_back(std::uint8_t(p.bits < 8 ? 1 << p.bits : 0));
        out.push_back(0);
        Append16(out, 1);
        Append16(out, std::uint32_t(p.bits));
        Append32(out, std::uint32_t(images[i].size()));
        Append32(out, offset);
        offset += std::uint32_t(images[i].size());
    }
    // Images follow in the same order as their entries, so each offset computed above points at
    // its own bytes.
    for (const auto& image : images) {
        out.insert(out.end(), image.begin(), image.end());
    }
    return out;
}

}  // namespace

// Overwrites in place; at() throws std::out_of_range rather than growing the vector when at is
// past the end.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b.at(at) = std::uint8_t(v);
    b.at(at + 1) = std::uint8_t(v >> 8);
}

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

std::vector<std::uint8_t> Bitmap(const Picture& p) {
    std::vector<std::uint8_t> out;
    // 40 is the header's own size; after width, height, planes and depth come compression, image
    // size and two resolutions, all zero, then the colour count and important colours.
    Append32(out, 40);
    Append32(out, std::uint32_t(p.width));
    // The height counts colour rows and mask rows together, so a 3-row picture declares 6.
    Append32(out, std::uint32_t(p.height * 2));
    Append16(out, 1);
    Append16(out, std::uint32_t(p.bits));
    Append32(out, 0);
    Append32(out, 0);
    Append32(out, 0);
    Append32(out, 0);
    Append32(out, std::uint32_t(p.palette.size()));
    Append32(out, 0);
    for (std::uint32_t c : p.palette) {
        Append32(out, c & 0xFFFFFF);  // blue, green, red, zero
    }
    // Rows go out bottom row first, while pixels holds the top row first.
    for (int y = p.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(Stride(p.width, p.bits), 0);
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t v = p.pixels[std::size_t(y) * p.width + x];
            switch (p.bits) {
                case 1:
                    // The leftmost pixel takes the high bit: x = 9 sets bit 6 of byte 1.
                    row[x / 8] |= std::uint8_t((v & 1) << (7 - x % 8));
                    break;
                case 4:
                    // Even x takes the high nibble: pixels 1 then 2 give byte 0x12.
                    row[x / 2] |= std::uint8_t(x % 2 == 0 ? (v & 15) << 4 : v & 15);
                    break;
                case 8:
                    row[x] = std::uint8_t(v);
                    break;
                default:
                    // 24 and 32 bits write the low bits/8 bytes of 0xAARRGGBB low first: blue,
                    // green, red, and alpha only at 32 bits.
                    for (int k = 0; k < p.bits / 8; ++k) {
                        row[std::size_t(x) * (p.bits / 8) + k] = std::uint8_t(v >> (8 * k));
                    }
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    if (p.withMask) {
        for (int y = p.height - 1; y >= 0; --y) {
            // The mask is always 1 bit deep, padded like the colour rows; a set bit marks the
            // pixel transparent.
            std::vector<std::uint8_t> row(Stride(p.width, 1), 0);
            for (int x = 0; x < p.width; ++x) {
                if (!p.clear.empty() && p.clear[std::size_t(y) * p.width + x]) {
                    row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
                }
            }
            out.insert(out.end(), row.begin(), row.end());
        }
    }
    return out;
}

std::vector<std::uint8_t> IconGroup(const std::vector<Picture>& pictures) {
    std::vector<std::vector<std::uint8_t>> images;
    for (const Picture& p : pictures) {
        images.push_back(Bitmap(p));
    }
    return Group(images, pictures);
}

std::vector<std::uint8_t> IconGroupOfRaw(int width, int height, int bits,
                                         const std::vector<std::uint8_t>& image) {
    Picture shape;
    shape.width = width;
    shape.height = height;
    shape.bits = bits;
    // Group reads only width, height and bits from shape, so the directory agrees with the caller
    // however broken the image bytes are.
    return Group({image}, {shape});
}

// Truncates any existing file; the result is the stream's state after the write, false if opening
// or writing failed.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace icontest
