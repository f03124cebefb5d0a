/*
 * Turns the drawn icon pictures into files: a Windows ICO container of palette bitmaps with
 * one-bit masks, PNGs encoded through stb_image_write, and folders of PNGs for a desktop icon
 * theme and a website. IcoFromPicture turns the picture's alpha into a clear-or-opaque mask, and
 * ReduceTo16Colours derives a 4-bit copy of such an image. EncodeIco encodes every image first,
 * then writes a directory whose entries point at the bitmaps laid end to end. WriteIconTheme and
 * WriteWebIcons stop at the first folder or file that fails and leave a message in *error.
 */
#include "tools/packgen/icon_files.h"

#include <stb/stb_image_write.h>

#include <filesystem>

#include "tools/packgen/files.h"

namespace packgen {

namespace {

// The first bitmap starts after the directory: 6 + 16 × n bytes for n images, so 54 for the
// program icon's three.
constexpr int kBitmapHeaderSize = 40;
constexpr int kDirectorySize = 6;
constexpr int kDirectoryEntrySize = 16;

// Little-endian writers built on each other; Put32(0x12345678) appends 78 56 34 12.
void Put8(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v & 0xFF));
}
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    Put8(out, v);
    Put8(out, v >> 8);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Squared distances are only compared, never summed or rooted, so no square root is needed.
long Distance(const Rgb& a, const Rgb& b) {
    long dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;  // as Nearest weighs them
}

// A linear search where ties keep the lower index; an empty palette would still return 0.
std::size_t Closest(const std::vector<Rgb>& palette, const Rgb& c) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < palette.size(); ++i) {
        if (Distance(palette[i], c) < Distance(palette[best], c)) {
            best = i;
        }
    }
    return best;
}

// Rows are padded to a multiple of 4 bytes: 16 pixels at 4 bits take 8 bytes, and at 1 bit take 16
// bits padded to 4 bytes.
std::uint32_t RowBytes(int width, int bits) {
    return ((std::uint32_t(width) * std::uint32_t(bits) + 31) / 32) * 4;
}

// BITMAPINFOHEADER, colours, colour rows and mask rows, both bottom-up.
std::vector<std::uint8_t> EncodeBitmap(const IcoImage& im) {
    std::vector<std::uint8_t> out;
    Put32(out, kBitmapHeaderSize);
    Put32(out, std::uint32_t(im.size));
    Put32(out, std::uint32_t(im.size * 2));  // the colour rows and the mask rows
    Put16(out, 1);
    Put16(out, unsigned(im.bitsPerPixel));
    Put32(out, 0);
    // Colour rows plus mask rows; a 32-pixel 8-bit image gives (32 + 4) × 32 = 1152 bytes.
    Put32(out, (RowBytes(im.size, im.bitsPerPixel) + RowBytes(im.size, 1)) * im.size);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, std::uint32_t(im.palette.size()));
    Put32(out, 0);
    // Each palette entry is stored blue, green, red, then a zero byte.
    for (const Rgb& c : im.palette) {
        Put8(out, unsigned(c.b));
        Put8(out, unsigned(c.g));
        Put8(out, unsigned(c.r));
        Put8(out, 0);
    }
    for (int y = im.size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(RowBytes(im.size, im.bitsPerPixel), 0);
        for (int x = 0; x < im.size; ++x) {
            std::uint8_t v = im.index[std::size_t(y) * im.size + x];
            if (im.bitsPerPixel == 8) {
                row[std::size_t(x)] = v;
            } else {
                // Even columns take the high nibble, odd ones the low; indices must fit in four
                // bits, as ReduceTo16Colours makes them.
                row[std::size_t(x / 2)] |= std::uint8_t(x % 2 == 0 ? v << 4 : v);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = im.size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(RowBytes(im.size, 1), 0);
        for (int x = 0; x < im.size; ++x) {
            // A set mask bit marks a clear pixel, the leftmost pixel of each byte in its top bit.
            if (im.clear[std::size_t(y) * im.size + x]) {
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

IcoImage IcoFromPicture(const IconPicture& picture) {
    IcoImage im;
    im.size = picture.size;
    im.bitsPerPixel = 8;
    im.palette.assign(Palette().begin(), Palette().end());
    im.index = picture.index;
    im.clear.resize(picture.alpha.size());
    for (std::size_t i = 0; i < picture.alpha.size(); ++i) {
        // Alpha below 128 counts as clear: a rim pixel at 127 vanishes, one at 128 stays.
        im.clear[i] = picture.alpha[i] < 128;
        if (im.clear[i]) {
            // Black under the mask, or the desktop would show through inverted.
            im.index[i] = ramp::kGrey.at(0);
        }
    }
    return im;
}

IcoImage ReduceTo16Colours(const IcoImage& image) {
    // Only visible pixels count, so colours hidden under the mask never earn a palette slot.
    std::vector<long> uses(image.palette.size(), 0);
    for (std::size_t i = 0; i < image.index.size(); ++i) {
        if (!image.clear[i]) {
            ++uses[image.index[i]];
        }
    }
    // Black comes first because clear pixels are given index 0 below, so the colour under the mask
    // is black; it also means Closest never sees an empty list.
    std::vector<Rgb> chosen = {Rgb{0, 0, 0}};
    while (chosen.size() < 16) {
        long bestScore = 0;
        std::size_t best = 0;
        for (std::size_t c = 0; c < uses.size(); ++c) {
            if (uses[c] == 0) {
                continue;
            }
            // Greedy choice: the colour whose pixels are worst served by the colours chosen so
            // far, weighted by how many pixels use it. A colour used 10 times at distance 50
            // scores 500 and beats one used 100 times at distance 3, which scores 300.
            long score =
                uses[c] * Distance(image.palette[c], chosen[Closest(chosen, image.palette[c])]);
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        if (bestScore == 0) {
            break;  // every colour of the picture is already in
        }
        chosen.push_back(image.palette[best]);
    }
    // Pads with black so the 4-bit palette always has exactly 16 entries.
    chosen.resize(16, Rgb{0, 0, 0});
    IcoImage out = image;
    out.bitsPerPixel = 4;
    out.palette = chosen;
    for (std::size_t i = 0; i < out.index.size(); ++i) {
        out.index[i] =
            image.clear[i] ? 0 : std::uint8_t(Closest(chosen, image.palette[image.index[i]]));
    }
    return out;
}

std::vector<std::uint8_t> EncodeIco(const std::vector<IcoImage>& images) {
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (const IcoImage& im : images) {
        bitmaps.push_back(EncodeBitmap(im));
    }
    std::vector<std::uint8_t> out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, unsigned(images.size()));
    std::uint32_t offset = kDirectorySize + kDirectoryEntrySize * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IcoImage& im = images[i];
        Put8(out, unsigned(im.size % 256));  // 0 stands for 256
        Put8(out, unsigned(im.size % 256));
        Put8(out, im.bitsPerPixel >= 8 ? 0 : 1u << im.bitsPerPixel);  // colours, 0 for 256
        Put8(out, 0);
        Put16(out, 1);  // planes
        Put16(out, unsigned(im.bitsPerPixel));
        // Byte count of this image's bitmap, and then its start, running on from the previous
        // image's end.
        Put32(out, std::uint32_t(bitmaps[i].size()));
        Put32(out, offset);
        offset += std::uint32_t(bitmaps[i].size());
    }
    for (const std::vector<std::uint8_t>& b : bitmaps) {
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

std::vector<std::uint8_t> ProgramIcon() {
    // The 32-pixel picture goes in twice, at 16 and at 256 colours, beside a 16-pixel one at 256
    // colours.
    IcoImage large = IcoFromPicture(DrawIcon(32));
    return EncodeIco({ReduceTo16Colours(large), large, IcoFromPicture(DrawIcon(16))});
}

const std::vector<int>& ThemeIconSizes() {
    static const std::vector<int> sizes = {16, 32, 48, 64, 128, 256};
    return sizes;
}

std::vector<std::uint8_t> IconPng(int size, IconShape shape) {
    IconPicture picture = DrawIcon(size, shape);
    // The palette indices expand to four bytes per pixel, rows size × 4 bytes apart, with the
    // picture's own alpha kept.
    std::vector<unsigned char> rgba(picture.index.size() * 4);
    for (std::size_t i = 0; i < picture.index.size(); ++i) {
        const Rgb& c = Palette()[picture.index[i]];
        rgba[i * 4] = std::uint8_t(c.r);
        rgba[i * 4 + 1] = std::uint8_t(c.g);
        rgba[i * 4 + 2] = std::uint8_t(c.b);
        rgba[i * 4 + 3] = picture.alpha[i];
    }
    std::vector<std::uint8_t> png;
    // stb hands the encoded file over in chunks; each is appended to the vector passed as context.
    // A failed encode yields an empty vector, which WriteIconPng reports as an error.
    auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, size, size, 4, rgba.data(), size * 4)) {
        png.clear();
    }
    return png;
}

const std::vector<WebIcon>& WebIcons() {
    static const std::vector<WebIcon> icons = {
        {"icon.png", 32, IconShape::kTile},
        {"icon-192.png", 192, IconShape::kTile},
        {"icon-512.png", 512, IconShape::kTile},
        {"icon-maskable-512.png", 512, IconShape::kFullBleed},
        // iOS rounds the corners itself and shows clear pixels black.
        {"apple-touch-icon.png", 180, IconShape::kFullBleed},
    };
    return icons;
}

namespace {

bool WriteIconPng(const std::filesystem::path& folder, const std::string& name, int size,
                  IconShape shape, std::string* error) {
    std::error_code ec;
    // The error-code overload reports failure instead of throwing; a folder that already exists is
    // not an error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        *error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    std::filesystem::path file = folder / name;
    std::vector<std::uint8_t> png = IconPng(size, shape);
    if (png.empty() || !WriteFile(file.string(), png)) {
        *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace

bool WriteIconTheme(const std::string& dir, std::string* error) {
    for (int size : ThemeIconSizes()) {
        std::string n = std::to_string(size);
        // Each size lands in its own folder, for example dir/hicolor/48x48/apps, always as a tile.
        if (!WriteIconPng(std::filesystem::path(dir) / "hicolor" / (n + "x" + n) / "apps",
                          std::string(kThemeIconName) + ".png", size, IconShape::kTile, error)) {
            return false;
        }
    }
    return true;
}

bool WriteWebIcons(const std::string& dir, std::string* error) {
    for (const WebIcon& icon : WebIcons()) {
        if (!WriteIconPng(dir, icon.file, icon.size, icon.shape, error)) {
            return false;
        }
    }
    return true;
}

}  // namespace packgen
