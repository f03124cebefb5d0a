// The program's icon group as the pack writes it beside the game's files, read here byte by
// byte: the shell reads it, the game never does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/game_run.h"

namespace {

TEST(IconTest, GroupHoldsThe32And16PixelImagesInTheirDepthsOnAClearCorneredTile) {
    const std::string install = test::DeviceDir() + "/Program Files/Redizor/";
    std::ifstream in(install + "redizor.ico", std::ios::binary);
    const std::vector<std::uint8_t> b(std::istreambuf_iterator<char>(in), {});
    auto u16 = [&](std::size_t at) { return unsigned(b.at(at) | b.at(at + 1) << 8); };
    auto u32 = [&](std::size_t at) { return u16(at) | std::uint32_t(u16(at + 2)) << 16; };
    ASSERT_EQ(u32(0), 0x10000u) << "reserved, then 1: an icon, not a cursor";
    ASSERT_EQ(u16(4), 3u) << "images";
    // Pixel (x, y) of image i as 0xAARRGGBB, alpha 0 or 255: its bitmap holds a header and the
    // colours, then colour rows and mask rows, both bottom-up and padded to four bytes.
    auto pixel = [&](int i, int x, int y) {
        const int n = b.at(6 + 16 * i), bits = u16(6 + 16 * i + 6);
        std::size_t colours = u32(6 + 16 * i + 12) + 40, rows = colours + (std::size_t(4) << bits);
        std::size_t stride = (std::size_t(n) * bits + 31) / 32 * 4, up = n - 1 - y;
        std::uint8_t byte = b.at(rows + stride * up + std::size_t(x) * bits / 8);
        std::size_t index = bits == 8 ? byte : x % 2 == 0 ? byte >> 4 : byte & 15;
        std::size_t mask = rows + stride * n + (std::size_t(n) + 31) / 32 * 4 * up;
        bool clear = b.at(mask + x / 8) & (0x80 >> x % 8);
        const std::uint8_t* c = &b.at(colours + index * 4);
        return (clear ? 0u : 0xFF000000u) | std::uint32_t(c[2]) << 16 | c[1] << 8 | c[0];
    };
    const int want[][2] = {{32, 4}, {32, 8}, {16, 8}};  // size, bits per pixel
    for (int i = 0; i < 3; ++i) {
        const int n = want[i][0], bits = want[i][1];
        SCOPED_TRACE(testing::Message() << n << " px, " << bits << " bits");
        const std::size_t at = 6 + 16 * i, offset = u32(at + 12);
        ASSERT_TRUE(b[at] == n && b[at + 1] == n && u16(at + 6) == 0u + bits);
        std::uint32_t stride = (n * bits + 31) / 32 * 4, mask = (n + 31) / 32 * 4;
        ASSERT_EQ(u32(at + 8), 40 + (4u << bits) + (stride + mask) * n);
        ASSERT_LE(offset + u32(at + 8), b.size());
        // The bitmap's own header agrees; its height counts the mask rows too.
        EXPECT_TRUE(u32(offset + 8) == 2u * n && u16(offset + 14) == 0u + bits &&
                    b[at + 2] == (bits == 4 ? 16 : 0));
        EXPECT_TRUE(pixel(i, 0, 0) >> 24 == 0 && pixel(i, n - 1, n - 1) >> 24 == 0);
        EXPECT_EQ(pixel(i, n / 2, n / 2) >> 24, 0xFFu);
    }
    // In 16 colours the picture keeps its look: close to the 256-colour one, pixel by pixel.
    long difference = 0;
    for (int p = 0; p < 32 * 32; ++p) {
        for (int shift : {0, 8, 16}) {
            difference += std::abs(int(pixel(0, p % 32, p / 32) >> shift & 0xFF) -
                                   int(pixel(1, p % 32, p / 32) >> shift & 0xFF));
        }
    }
    EXPECT_LT(difference / (32 * 32 * 3), 12);
}

}  // namespace
