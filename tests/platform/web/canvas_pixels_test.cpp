// The frame's pixels in the order a canvas's ImageData takes them.
#include "platform/web/canvas_pixels.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CanvasPixels, EachPixelBecomesOpaqueRedGreenBlueBytes) {
    platform::Surface surface;
    surface.Resize(3, 1);
    surface.pixels = {0x00123456u, 0x00FF0000u, 0x000000FFu};
    std::vector<std::uint32_t> out(1, 0xDEADBEEFu);  // a stale, smaller buffer is replaced
    web::ToCanvasPixels(surface, out);
    ASSERT_EQ(out.size(), 3u);
    const unsigned char expected[] = {0x12, 0x34, 0x56, 255, 255, 0, 0, 255, 0, 0, 255, 255};
    EXPECT_EQ(std::memcmp(out.data(), expected, sizeof expected), 0);  // bytes, in memory order
}
