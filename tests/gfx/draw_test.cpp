// Copying rectangles between pictures, opaque or keyed and clipped to both pictures; the keyed
// row's block paths; and the Sprite operations built on them.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gfx/image.h"
#include "gfx/keyed_row.h"
#include "platform/headless/headless.h"
#include "support/images.h"
#include "support/screen.h"

namespace {

using test::MakePicture;
using test::PixelOf;

TEST(DrawTest, EveryRectangleFollowsThePixelRuleForEveryKey) {
    headless::Install(headless::Config{});
    // Holds indices 0 (at the corner, and in runs: its own key), 42 and 255 among others.
    auto src = MakePicture<Sprite>(23, 17, [](int x, int y) {
        return (x + 3 * y) % 16 == 0 ? BYTE{0} : static_cast<BYTE>(x * 7 + y * 13);
    });
    src->TakeKeyFromCorner();
    ASSERT_TRUE(src->opaqueSpans.valid) << "its own key is drawn from the runs it found";
    auto background = [](int x, int y) { return static_cast<BYTE>(x ^ y); };
    std::mt19937 rng(1234);
    auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };
    for (int n = 0; n < 300; ++n) {
        // Rectangles reaching past every edge of either picture, empty ones among them.
        int dx = pick(-30, 35), dy = pick(-25, 25), w = pick(0, 45), h = pick(0, 30);
        int sx = pick(-30, 28), sy = pick(-25, 22);
        // NO_KEY copies index 255 too; key 0 is a key, not NO_KEY.
        for (DWORD key : {NO_KEY, KEY_FLAG | 0, KEY_FLAG | 42, KEY_FLAG | 255}) {
            auto got = MakePicture(30, 20, background);
            src->Draw(got.get(), dx, dy, w, h, sx, sy, key);
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 30; ++x) {
                    // Pixels of the rectangle inside both pictures land, unless they are the key.
                    int fx = x - dx + sx, fy = y - dy + sy;
                    bool inside = x >= dx && x < dx + w && y >= dy && y < dy + h && fx >= 0 &&
                                  fy >= 0 && fx < 23 && fy < 17;
                    BYTE from = inside ? PixelOf(src.get(), fx, fy) : 0;
                    BYTE want =
                        inside && (key == NO_KEY || from != (key & 0xFF)) ? from : background(x, y);
                    ASSERT_EQ(PixelOf(got.get(), x, y), want)
                        << "rectangle " << n << ", key " << key << ", at " << x << "," << y;
                }
            }
        }
    }
    // Drawn into, it no longer has the runs it found: its new pixels are drawn.
    MakePicture(23, 17, [](int, int) {
        return BYTE{5};
    })->Draw(src.get(), 0, 0, 23, 17, 0, 0, NO_KEY);
    auto got = MakePicture(30, 20, background);
    src->Draw(got.get(), 0, 0, 23, 17, 0, 0, KEY_FLAG | 0);
    EXPECT_EQ(PixelOf(got.get(), 0, 0), 5);
    Image empty;  // a picture without pixels, or none, is neither read nor written
    empty.Draw(src.get(), 0, 0, 8, 8, 0, 0, NO_KEY);
    src->Draw(&empty, 0, 0, 8, 8, 0, 0, NO_KEY);
    src->Draw(nullptr, 0, 0, 8, 8, 0, 0, NO_KEY);
    EXPECT_EQ(PixelOf(src.get(), 1, 0), 5);
}

TEST(KeyedRowTest, BlockPathsEqualTheByteLoop) {
    // Rows of every length around the 16-pixel blocks, at several alignments, with the key
    // nowhere, everywhere, alternating, in runs and scattered.
    const BYTE key = 200;
    std::mt19937 rng(7);
    for (int pattern = 0; pattern < 5; ++pattern) {
        for (int n : {0, 1, 15, 16, 17, 31, 32, 33, 47, 48, 100}) {
            for (int offset : {0, 1, 15}) {
                std::vector<BYTE> src(n + offset), dst(n + offset), want(n + offset);
                for (int i = 0; i < n + offset; ++i) {
                    unsigned r = rng();
                    bool isKey = pattern == 1 || (pattern == 2 && i % 2 == 0) ||
                                 (pattern == 3 && i / 20 % 2 == 0) || (pattern == 4 && r % 8 == 0);
                    src[i] = isKey ? key : static_cast<BYTE>(r >> 8) % key;
                    dst[i] = static_cast<BYTE>(r >> 16);
                    want[i] = i >= offset && !isKey ? src[i] : dst[i];
                }
                std::vector<BYTE> got = dst;
                CopyRowKeyed(got.data() + offset, src.data() + offset, n, key);
                EXPECT_EQ(got, want) << "pattern " << pattern << ", " << n << " at " << offset;
            }
        }
    }
}

TEST(DrawTest, SpriteHitTestAndClippedDrawing) {
    headless::Install(headless::Config{});
    // Key index 9 in the top-left corner and at (4, 2); everything else opaque.
    auto sprite = MakePicture<Sprite>(6, 5, [](int x, int y) {
        return (x == 0 && y == 0) || (x == 4 && y == 2) ? BYTE{9} : BYTE{60};
    });
    EXPECT_EQ(sprite->key, 0) << "a new sprite's key";
    sprite->TakeKeyFromCorner();
    ASSERT_EQ(sprite->key, 9);
    sprite->SetPosition(10, 20);
    // Strictly inside: the left column and top row are outside, as are the far edge lines.
    const int points[][3] = {{11, 21, 1}, {10, 21, 0}, {11, 20, 0}, {16, 21, 0}, {15, 24, 1},
                             {15, 25, 0}, {14, 22, 0}, {13, 22, 1}, {9, 22, 0}};
    for (auto p : points) {
        EXPECT_EQ(sprite->HitTest(p[0], p[1]), p[2]) << p[0] << ", " << p[1];
    }
    auto dst = MakePicture(30, 30, [](int, int) { return BYTE{1}; });
    const RECT miss{0, 0, 10, 30}, left{0, 0, 13, 30};
    sprite->DrawClipped(dst.get(), &miss);
    sprite->DrawClipped(dst.get(), &left);
    const int drawn[][3] = {
        {9, 21, 1},  {10, 20, 1}, {10, 21, 60}, {12, 24, 60},
        {13, 21, 1}, {12, 25, 1}, {11, 19, 1}};  // outside, key, inside, clipped off
    for (auto p : drawn) {
        EXPECT_EQ(PixelOf(dst.get(), p[0], p[1]), p[2]) << p[0] << ", " << p[1];
    }
    sprite->SetKeyed(0);
    sprite->DrawClipped(dst.get(), nullptr);
    EXPECT_EQ(PixelOf(dst.get(), 10, 20), 9) << "an unkeyed sprite copies its key pixels";
    EXPECT_EQ(PixelOf(dst.get(), 15, 24), 60) << "no clip: the whole sprite";
}

}  // namespace
