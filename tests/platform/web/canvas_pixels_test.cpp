// The frame's pixels in the order a canvas's ImageData takes them.
#include "platform/web/canvas_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

TEST(CanvasPixels, EachPixelBecomesOpaqueRedGreenBlueBytes) {
    platform::Surface surface;
    surface.Resize(3, 2);
    surface.pixels = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x00123456u, 0x00000000u, 0x00FFFFFFu};
    std::vector<std::uint32_t> out(1, 0xDEADBEEFu);  // a stale, smaller buffer is replaced
    web::ToCanvasPixels(surface, out);
    ASSERT_EQ(out.size(), 6u);
    const unsigned char expected[] = {
        255,  0,    0,    255, 0, 255, 0, 255, 0,   0,   255, 255,
        0x12, 0x34, 0x56, 255, 0, 0,   0, 255, 255, 255, 255, 255,
    };
    unsigned char bytes[sizeof expected];
    std::memcpy(bytes, out.data(), sizeof bytes);  // the canvas reads bytes, in memory order
    for (std::size_t i = 0; i < sizeof expected; ++i) {
        EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;
    }
}

}  // namespace
