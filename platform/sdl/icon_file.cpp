/*
 * Parses .ico bytes with little-endian readers. ReadIconDirectory checks the 6-byte header and
 * each 16-byte entry, and requires every image to lie inside the file. DecodeIconImage turns one
 * entry's bitmap (a header, an optional palette, colour rows stored bottom-up, then a 1-bit mask)
 * into top-down ARGB. ReadIconImage picks an entry by size and then by depth and decodes it. Each
 * failure sets error and returns false, and a failed decode leaves the image empty.
 */
#include "platform/sdl/icon_file.h"

namespace sdl {

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::uint32_t kBitmapHeaderSize = 40;
constexpr int kLargestSide = 256;

std::uint32_t U16(const std::uint8_t* p) {
    // Little-endian: the low byte comes first.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}
std::uint32_t U32(const std::uint8_t* p) {
    return U16(p) | U16(p + 2) << 16;
}

bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
}

std::uint64_t RowBytes(int width, int bits) {
    // Rows are padded to whole 32-bit words. Example: width 5 at 4 bits is 20 bits, giving 4
    // bytes; width 48 at 1 bit is 48 bits, giving 8 bytes.
    return (std::uint64_t(width) * std::uint64_t(bits) + 31) / 32 * 4;
}

// The colour-table index of pixel x in a row of 1, 4 or 8 bits per pixel.
std::uint32_t IndexAt(const std::uint8_t* row, int x, int bits) {
    switch (bits) {
        case 1:
            // The most significant bit is the leftmost pixel.
            return (row[x / 8] >> (7 - x % 8)) & 1u;
        case 4:
            return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0Fu;
        default:
            return row[x];
    }
}

}  // namespace

bool ReadIconDirectory(const std::vector<std::uint8_t>& file, std::vector<IconEntry>& entries,
                       std::string& error) {
    entries.clear();
    if (file.size() < kDirectorySize) {
        return Fail(error, "shorter than an icon directory");
    }
    const std::uint8_t* d = file.data();
    // The reserved word must be 0 and the type 1, which marks an icon; type 2 is a cursor.
    if (U16(d) != 0 || U16(d + 2) != 1) {
        return Fail(error, "not an icon group (a cursor, or another kind of file)");
    }
    const std::uint32_t count = U16(d + 4);
    if (count == 0) {
        return Fail(error, "an icon group without images");
    }
    // Computed in 64 bits; at most 6 + 65535 × 16 bytes.
    const std::uint64_t directoryEnd = kDirectorySize + std::uint64_t(count) * kEntrySize;
    if (directoryEnd > file.size()) {
        return Fail(error, "the directory runs past the end of the file");
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* e = d + kDirectorySize + i * kEntrySize;
        IconEntry entry;
        // A stored 0 stands for 256.
        entry.width = e[0] == 0 ? kLargestSide : e[0];
        entry.height = e[1] == 0 ? kLargestSide : e[1];
        entry.bitsPerPixel = int(U16(e + 6));
        if (entry.bitsPerPixel == 0) {
            // Older writers leave the depth out and give only the colour count.
            entry.bitsPerPixel = e[2] == 2 ? 1 : e[2] == 16 ? 4 : e[2] == 0 ? 8 : 0;
        }
        entry.size = U32(e + 8);
        entry.offset = U32(e + 12);
        // Every image must start after the last directory entry.
        if (entry.offset < directoryEnd) {
            return Fail(error, "an image overlaps the directory");
        }
        // The sum is done in 64 bits so that offset plus size cannot wrap.
        if (std::uint64_t(entry.offset) + entry.size > file.size()) {
            return Fail(error, "an image runs past the end of the file");
        }
        entries.push_back(entry);
    }
    return true;
}

bool DecodeIconImage(const std::vector<std::uint8_t>& file, const IconEntry& entry,
                     IconImage& image, std::string& error) {
    image = IconImage{};
    // Checked again because the caller may pass an entry that did not come from ReadIconDirectory.
    if (std::uint64_t(entry.offset) + entry.size > file.size()) {
        return Fail(error, "the image runs past the end of the file");
    }
    if (entry.width < 1 || entry.width > kLargestSide || entry.height < 1 ||
        entry.height > kLargestSide) {
        return Fail(error, "an image size an icon cannot have");
    }
    const std::uint8_t* b = file.data() + entry.offset;
    const std::uint64_t size = entry.size;
    // The first four bytes of a PNG signature.
    if (size >= 4 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        return Fail(error, "a PNG-compressed image");
    }
    if (size < kBitmapHeaderSize) {
        return Fail(error, "shorter than a bitmap header");
    }
    const std::uint32_t headerSize = U32(b);
    if (headerSize < kBitmapHeaderSize || headerSize > size) {
        return Fail(error, "a bitmap header of an impossible size");
    }
    const std::int32_t width = std::int32_t(U32(b + 4));
    const std::int32_t height = std::int32_t(U32(b + 8));
    // The bitmap's height counts the colour rows and the mask rows stacked together, hence twice
    // the directory's height.
    if (width != entry.width || height != 2 * entry.height) {
        return Fail(error, "the bitmap's size disagrees with the directory");
    }
    const int bits = int(U16(b + 14));
    // The planes field must be 0 or 1, and the depth one of the five supported.
    if (U16(b + 12) > 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        return Fail(error, "an unsupported pixel depth");
    }
    // The compression field must be 0 (BI_RGB), meaning uncompressed.
    if (U32(b + 16) != 0) {
        return Fail(error, "a compressed bitmap");
    }
    // A colours-used value of 0 means the full table for the depth, for example 16 entries at 4
    // bits.
    std::uint64_t colours = U32(b + 32);
    if (bits <= 8) {
        const std::uint64_t most = 1u << bits;
        if (colours == 0) {
            colours = most;
        }
        if (colours > most) {
            return Fail(error, "more colours than the depth can name");
        }
    }
    const int w = entry.width, h = entry.height;
    const std::uint64_t paletteAt = headerSize;
    const std::uint64_t pixelsAt = paletteAt + colours * 4;
    const std::uint64_t colourStride = RowBytes(w, bits), maskStride = RowBytes(w, 1);
    const std::uint64_t maskAt = pixelsAt + colourStride * h;
    // Example: 32×32 at 8 bits with 256 colours and a 40-byte header gives pixels at 1064 and the
    // mask at 2088, with 4-byte mask rows ending at 2216.
    bool hasMask = maskAt + maskStride * h <= size;
    // Images with an alpha channel may leave the mask out; the others cannot be drawn without.
    if (maskAt > size || (!hasMask && bits != 32)) {
        return Fail(error, "the image data is cut short");
    }
    image.width = w;
    image.height = h;
    image.argb.assign(std::size_t(w) * h, 0);
    bool anyAlpha = false;
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom-up, so output row y reads stored row h − 1 − y.
        const std::uint8_t* row = b + pixelsAt + colourStride * std::uint64_t(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            std::uint32_t argb;
            if (bits <= 8) {
                std::uint32_t index = IndexAt(row, x, bits);
                if (index >= colours) {
                    image = IconImage{};
                    return Fail(error, "a pixel names a colour the palette lacks");
                }
                const std::uint8_t* c = b + paletteAt + index * 4;
                // Palette entries are blue, green, red and a reserved byte; that byte is ignored
                // and the pixel made opaque.
                argb = 0xFF000000u | std::uint32_t(c[2]) << 16 | std::uint32_t(c[1]) << 8 | c[0];
            } else {
                const std::uint8_t* p = row + std::size_t(x) * (bits / 8);
                std::uint32_t alpha = bits == 32 ? p[3] : 0xFF;
                anyAlpha |= bits == 32 && alpha != 0;
                // 24-bit pixels are three bytes in blue, green, red order and are taken as opaque.
                argb = alpha << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
            }
            image.argb[std::size_t(y) * w + x] = argb;
        }
    }
    if (bits == 32 && !anyAlpha) {
        // An alpha channel left all zero means the writer meant the mask alone.
        for (std::uint32_t& p : image.argb) {
            p |= 0xFF000000u;
        }
        if (!hasMask) {
            return true;
        }
    } else if (bits == 32) {
        return true;  // the alpha channel is finer than the mask
    }
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = b + maskAt + maskStride * std::uint64_t(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            // A set mask bit clears the alpha and makes the pixel transparent, keeping its colour
            // bits.
            if (IndexAt(row, x, 1) != 0) {
                image.argb[std::size_t(y) * w + x] &= 0x00FFFFFFu;
            }
        }
    }
    return true;
}

bool ReadIconImage(const std::vector<std::uint8_t>& file, int size, int bitsPerPixel,
                   IconImage& image, std::string& error) {
    std::vector<IconEntry> entries;
    if (!ReadIconDirectory(file, entries, error)) {
        return false;
    }
    error.clear();
    // The first round takes only the exact depth, the second any depth; the first matching entry
    // that decodes wins. error keeps the last decoding failure.
    for (bool exactDepth : {true, false}) {
        for (const IconEntry& e : entries) {
            if (e.width != size || e.height != size ||
                (exactDepth && e.bitsPerPixel != bitsPerPixel)) {
                continue;
            }
            if (DecodeIconImage(file, e, image, error)) {
                return true;
            }
        }
    }
    // error is still empty only when no entry had the requested size.
    if (error.empty()) {
        error = "no image of that size";
    }
    return false;
}

}  // namespace sdl
