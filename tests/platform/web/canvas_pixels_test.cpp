// The frame's pixels in the order a canvas's ImageData takes them.
#include "platform/web/canvas_pixels.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CanvasPixels, EachPixelBecomesOpaqueRedGreenBlueBytes) {
    platform::Surface surface;
    surface.Resize(3, 1);
    surface.indices = {7, 8, 0}, surface.palette[7] = 0x123456u, surface.palette[8] = 0xFF0000u;
    std::vector<std::uint32_t> out(1, 0xDEADBEEFu);  // a stale, smaller buffer is replaced
    web::ToCanvasPixels(surface, out);
    ASSERT_EQ(out.size(), 3u);
    const unsigned char expected[] = {0x12, 0x34, 0x56, 255, 255, 0, 0, 255, 255, 255, 255, 255};
    EXPECT_EQ(std::memcmp(out.data(), expected, sizeof expected), 0);  // bytes, in memory order
}
