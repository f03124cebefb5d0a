// The program's icon as the pack writes it: the icon group in the device folder, read by the
// reader the desktop window uses, and the PNGs of the desktop's hicolor theme.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <memory>
#include <string>
#include <vector>

#include "pack_reader.h"
#include "platform/sdl/icon_file.h"

namespace packtest {
namespace {

std::vector<std::uint8_t> ProgramIconBytes() {
    return ReadBytes(PackDir() + "/Program Files/Redizor/redizor.ico");
}

// The shared palette, as every picture of the pack carries it (B G R 0).
std::vector<std::uint8_t> SharedPalette() {
    return ParseDc8(ReadBytes(ImagePath("start.dc8"))).palette;
}

sdl::IconImage Decoded(const std::vector<std::uint8_t>& file, const sdl::IconEntry& e) {
    sdl::IconImage image;
    std::string error;
    EXPECT_TRUE(sdl::DecodeIconImage(file, e, image, error)) << error;
    return image;
}

std::uint32_t Rgb(std::uint32_t argb) {
    return argb & 0xFFFFFF;
}
int Red(std::uint32_t p) {
    return int(p >> 16 & 0xFF);
}
int Green(std::uint32_t p) {
    return int(p >> 8 & 0xFF);
}
int Blue(std::uint32_t p) {
    return int(p & 0xFF);
}

TEST(ProgramIcon, IsAGroupOfThe32PixelAnd16PixelImagesInTheirDepths) {
    std::vector<std::uint8_t> file = ProgramIconBytes();
    ASSERT_FALSE(file.empty()) << "no redizor.ico in the install folder";
    std::vector<sdl::IconEntry> entries;
    std::string error;
    ASSERT_TRUE(sdl::ReadIconDirectory(file, entries, error)) << error;
    struct Want {
        int size, bits, colourCountByte;
    };
    const Want want[] = {{32, 4, 16}, {32, 8, 0}, {16, 8, 0}};
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        EXPECT_EQ(entries[i].width, want[i].size);
        EXPECT_EQ(entries[i].height, want[i].size);
        EXPECT_EQ(entries[i].bitsPerPixel, want[i].bits);
        EXPECT_EQ(file[6 + 16 * i + 2], want[i].colourCountByte) << "the colour count field";
        // The bitmap's own header agrees with the directory.
        EXPECT_EQ(U16(file, entries[i].offset + 14), want[i].bits);
        EXPECT_EQ(U32(file, entries[i].offset + 32), 1u << want[i].bits) << "colours used";
        sdl::IconImage image = Decoded(file, entries[i]);
        EXPECT_EQ(image.width, want[i].size);
    }
}

TEST(ProgramIcon, ImagesUseOnlyTheSharedPalettesColours) {
    std::vector<std::uint8_t> file = ProgramIconBytes();
    std::vector<sdl::IconEntry> entries;
    std::string error;
    ASSERT_TRUE(sdl::ReadIconDirectory(file, entries, error)) << error;
    std::vector<std::uint8_t> shared = SharedPalette();
    ASSERT_EQ(shared.size(), 1024u);
    for (const sdl::IconEntry& e : entries) {
        SCOPED_TRACE(testing::Message() << e.width << " px, " << e.bitsPerPixel << " bits");
        std::size_t colours = std::size_t(1) << e.bitsPerPixel;
        std::vector<std::uint8_t> own(file.begin() + e.offset + 40,
                                      file.begin() + e.offset + 40 + long(colours * 4));
        if (e.bitsPerPixel == 8) {
            EXPECT_EQ(own, shared) << "the 256-colour images carry the shared palette itself";
            continue;
        }
        for (std::size_t c = 0; c < colours; ++c) {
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
    std::vector<sdl::IconEntry> entries;
    std::string error;
    ASSERT_TRUE(sdl::ReadIconDirectory(file, entries, error)) << error;
    for (const sdl::IconEntry& e : entries) {
        SCOPED_TRACE(testing::Message() << e.width << " px, " << e.bitsPerPixel << " bits");
        sdl::IconImage im = Decoded(file, e);
        const int n = im.width;
        auto at = [&](int x, int y) { return im.argb[std::size_t(y) * n + x]; };
        for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
            EXPECT_EQ(at(x, y) >> 24, 0u) << "corner " << x << "," << y << " is clear";
        }
        // Sky above the boat, sea below and left of the fish: both blue, the deep sea darker.
        auto mean = [&](double x0, double x1, double y, int (*channel)(std::uint32_t)) {
            int sum = 0, count = 0;
            for (int x = int(x0 * n); x < int(x1 * n); ++x) {
                sum += channel(Rgb(at(x, int(y * n))));
                ++count;
            }
            return sum / count;
        };
        const double sky[] = {0.4, 0.7, 0.1}, sea[] = {0.06, 0.26, 0.9};
        EXPECT_GT(mean(sky[0], sky[1], sky[2], Blue), mean(sky[0], sky[1], sky[2], Red) + 40);
        EXPECT_GT(mean(sea[0], sea[1], sea[2], Blue), mean(sea[0], sea[1], sea[2], Red) + 30);
        EXPECT_LT(mean(sea[0], sea[1], sea[2], Green), mean(sky[0], sky[1], sky[2], Green))
            << "the sea is darker than the sky";
        // The hull, the rod and the fish are warm colours that neither sky nor sea has.
        int warm = 0;
        for (std::uint32_t p : im.argb) {
            warm += (p >> 24) != 0 && Red(p) > Blue(p) + 40;
        }
        EXPECT_GE(warm, n * n / 12) << "too little boat and fish";
    }
}

TEST(IconTheme, HasEveryHicolorSizeAsAnRgbaPngWithClearCorners) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(testing::Message() << size << " px");
        std::string n = std::to_string(size);
        std::string path = IconThemeDir() + "/hicolor/" + n + "x" + n + "/apps/redizor.png";
        int w = 0, h = 0, channels = 0;
        std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
            stbi_load(path.c_str(), &w, &h, &channels, 4), stbi_image_free);
        ASSERT_TRUE(pixels) << path << ": " << stbi_failure_reason();
        EXPECT_EQ(w, size);
        EXPECT_EQ(h, size);
        EXPECT_EQ(channels, 4) << "with an alpha channel";
        auto alpha = [&](int x, int y) { return pixels.get()[(std::size_t(y) * w + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0);
        EXPECT_EQ(alpha(size - 1, size - 1), 0);
        EXPECT_EQ(alpha(size / 2, size / 2), 255);
    }
}

TEST(IconTheme, The32PixelPngIsTheWindowIconsPicture) {
    std::string path = IconThemeDir() + "/hicolor/32x32/apps/redizor.png";
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> png(stbi_load(path.c_str(), &w, &h, &channels, 4),
                                                  stbi_image_free);
    ASSERT_TRUE(png);
    sdl::IconImage ico;
    std::string error;
    ASSERT_TRUE(sdl::ReadIconImage(ProgramIconBytes(), 32, 8, ico, error)) << error;
    int differing = 0;
    for (int i = 0; i < 32 * 32; ++i) {
        const stbi_uc* p = png.get() + i * 4;
        std::uint32_t icoPixel = ico.argb[std::size_t(i)];
        if ((icoPixel >> 24) == 0) {
            EXPECT_LT(p[3], 128) << "pixel " << i << " is clear in one, not the other";
            continue;
        }
        std::uint32_t pngRgb = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        differing += pngRgb != Rgb(icoPixel);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace packtest
