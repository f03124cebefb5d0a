// The program's icon as the pack writes it: the icon group in the device folder, read here byte
// by byte, the window's PNG beside it, and the PNGs of the desktop's hicolor theme.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <memory>
#include <string>
#include <vector>

#include "pack_reader.h"

namespace packtest {
namespace {

std::vector<std::uint8_t> ProgramIconBytes() {
    return ReadBytes(PackDir() + "/Program Files/Redizor/redizor.ico");
}

// The shared palette, as every picture of the pack carries it (B G R 0).
std::vector<std::uint8_t> SharedPalette() {
    return ParseDc8(ReadBytes(ImagePath("start.dc8"))).palette;
}

// An image of the icon group as the directory lists it.
struct IcoEntry {
    int size, bits;
    std::uint32_t bytes, offset;
};
std::vector<IcoEntry> Directory(const std::vector<std::uint8_t>& file) {
    std::vector<IcoEntry> entries;
    for (std::size_t i = 0; file.size() >= 6 && i < U16(file, 4); ++i) {
        std::size_t at = 6 + 16 * i;
        entries.push_back({file.at(at) == 0 ? 256 : file[at], U16(file, at + 6), U32(file, at + 8),
                           U32(file, at + 12)});
    }
    return entries;
}

// Pixel (x, y) of an image as 0xAARRGGBB, alpha 0 or 255: its bitmap holds a header and the
// colours, then colour rows and mask rows, both bottom-up and padded to four bytes.
std::uint32_t IcoPixel(const std::vector<std::uint8_t>& file, const IcoEntry& e, int x, int y) {
    std::size_t colours = e.offset + 40, rows = colours + (std::size_t(4) << e.bits);
    std::size_t stride = (std::size_t(e.size) * e.bits + 31) / 32 * 4, up = e.size - 1 - y;
    std::uint8_t byte = file.at(rows + stride * up + std::size_t(x) * e.bits / 8);
    std::size_t index = e.bits == 8 ? byte : x % 2 == 0 ? byte >> 4 : byte & 15;
    std::size_t mask = rows + stride * e.size + (std::size_t(e.size) + 31) / 32 * 4 * up;
    bool clear = file.at(mask + x / 8) & (0x80 >> x % 8);
    const std::uint8_t* c = &file.at(colours + index * 4);
    return (clear ? 0u : 0xFF000000u) | std::uint32_t(c[2]) << 16 | c[1] << 8 | c[0];
}

// Where a colour channel sits in 0xAARRGGBB.
constexpr int kRed = 16, kGreen = 8, kBlue = 0;

TEST(ProgramIcon, IsAGroupOfThe32PixelAnd16PixelImagesInTheirDepthsAndTheSharedColours) {
    std::vector<std::uint8_t> file = ProgramIconBytes();
    ASSERT_GE(file.size(), 6u) << "no redizor.ico in the install folder";
    EXPECT_EQ(U32(file, 0), 0x10000u) << "reserved, then 1: an icon, not a cursor";
    std::vector<std::uint8_t> shared = SharedPalette();
    ASSERT_EQ(shared.size(), 1024u);
    std::vector<IcoEntry> entries = Directory(file);
    struct Want {
        int size, bits, colourCountByte;
    };
    const Want want[] = {{32, 4, 16}, {32, 8, 0}, {16, 8, 0}};
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        const IcoEntry& e = entries[i];
        EXPECT_EQ(e.size, want[i].size);
        EXPECT_EQ(file[6 + 16 * i + 1], want[i].size) << "the height";
        EXPECT_EQ(e.bits, want[i].bits);
        EXPECT_EQ(file[6 + 16 * i + 2], want[i].colourCountByte) << "the colour count field";
        // Header, colours, colour rows and mask rows, within the file.
        std::uint32_t stride = (e.size * e.bits + 31) / 32 * 4, mask = (e.size + 31) / 32 * 4;
        ASSERT_EQ(e.bytes, 40 + (4u << e.bits) + (stride + mask) * e.size);
        ASSERT_LE(e.offset + e.bytes, file.size());
        // The bitmap's own header agrees with the directory; its height counts the mask rows.
        EXPECT_EQ(U32(file, e.offset + 8), std::uint32_t(e.size * 2));
        EXPECT_EQ(U16(file, e.offset + 14), want[i].bits);
        EXPECT_EQ(U32(file, e.offset + 32), 1u << want[i].bits) << "colours used";
        std::vector<std::uint8_t> own(file.begin() + e.offset + 40,
                                      file.begin() + e.offset + 40 + (4 << e.bits));
        if (e.bits == 8) {
            EXPECT_EQ(own, shared) << "the 256-colour images carry the shared palette itself";
            continue;
        }
        for (std::size_t c = 0; c < own.size() / 4; ++c) {
            bool found = false;
            for (std::size_t s = 1; s < 256 && !found; ++s) {  // never the key
                found = std::equal(own.begin() + long(c * 4), own.begin() + long(c * 4 + 3),
                                   shared.begin() + long(s * 4));
            }
            EXPECT_TRUE(found) << "colour " << c << " is not in the shared palette";
        }
    }
}

TEST(ProgramIcon, ShowsABoatAndFishOnSkyAndSeaOnAClearCorneredTile) {
    std::vector<std::uint8_t> file = ProgramIconBytes();
    for (const IcoEntry& e : Directory(file)) {
        SCOPED_TRACE(testing::Message() << e.size << " px, " << e.bits << " bits");
        const int n = e.size;
        auto at = [&](int x, int y) { return IcoPixel(file, e, x, y); };
        for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
            EXPECT_EQ(at(x, y) >> 24, 0u) << "corner " << x << "," << y << " is clear";
        }
        // Sky above the boat, sea below and left of the fish: both blue, the deep sea darker.
        auto mean = [&](double x0, double x1, double y, int channel) {
            int sum = 0, count = 0;
            for (int x = int(x0 * n); x < int(x1 * n); ++x) {
                sum += int(at(x, int(y * n)) >> channel & 0xFF);
                ++count;
            }
            return sum / count;
        };
        const double sky[] = {0.4, 0.7, 0.1}, sea[] = {0.06, 0.26, 0.9};
        EXPECT_GT(mean(sky[0], sky[1], sky[2], kBlue), mean(sky[0], sky[1], sky[2], kRed) + 40);
        EXPECT_GT(mean(sea[0], sea[1], sea[2], kBlue), mean(sea[0], sea[1], sea[2], kRed) + 30);
        EXPECT_LT(mean(sea[0], sea[1], sea[2], kGreen), mean(sky[0], sky[1], sky[2], kGreen))
            << "the sea is darker than the sky";
        // The hull, the rod and the fish are warm colours that neither sky nor sea has.
        int warm = 0;
        for (int i = 0; i < n * n; ++i) {
            std::uint32_t p = at(i % n, i / n);
            warm += (p >> 24) != 0 && (p >> kRed & 0xFF) > (p >> kBlue & 0xFF) + 40;
        }
        EXPECT_GE(warm, n * n / 12) << "too little boat and fish";
    }
}

// The theme's PNGs and the window's own; the 32-pixel ones are the icon group's 256-colour
// 32-pixel picture.
TEST(IconPngs, AreRgbaWithClearCornersAndThe32PixelOnesTheIconGroupsPicture) {
    std::vector<std::uint8_t> ico = ProgramIconBytes();
    std::vector<IcoEntry> entries = Directory(ico);
    ASSERT_EQ(entries.size(), 3u);
    std::vector<std::pair<int, std::string>> pngs = {
        {32, PackDir() + "/Program Files/Redizor/redizor.png"}};
    for (int size : {16, 32, 48, 64, 128, 256}) {
        std::string n = std::to_string(size);
        pngs.push_back({size, IconThemeDir() + "/hicolor/" + n + "x" + n + "/apps/redizor.png"});
    }
    for (const auto& [size, path] : pngs) {
        SCOPED_TRACE(path);
        int w = 0, h = 0, channels = 0;
        std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
            stbi_load(path.c_str(), &w, &h, &channels, 4), stbi_image_free);
        ASSERT_TRUE(pixels) << stbi_failure_reason();
        ASSERT_EQ(w, size);
        ASSERT_EQ(h, size);
        EXPECT_EQ(channels, 4) << "with an alpha channel";
        auto alpha = [&](int x, int y) { return pixels.get()[(std::size_t(y) * w + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0);
        EXPECT_EQ(alpha(size - 1, size - 1), 0);
        EXPECT_EQ(alpha(size / 2, size / 2), 255);
        int differing = 0;
        for (int i = 0; size == 32 && i < 32 * 32; ++i) {
            const stbi_uc* p = pixels.get() + i * 4;
            std::uint32_t icoPixel = IcoPixel(ico, entries[1], i % 32, i / 32);
            if ((icoPixel >> 24) == 0) {
                EXPECT_LT(p[3], 128) << "pixel " << i << " is clear in one, not the other";
                continue;
            }
            differing += (std::uint32_t(p[0]) << 16 | p[1] << 8 | p[2]) != (icoPixel & 0xFFFFFF);
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace packtest
