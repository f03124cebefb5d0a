// The icon reader: what well-formed icon groups hold comes out pixel for pixel, and whatever a
// damaged or hostile file holds is refused without reading outside it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "icon_bytes.h"
#include "platform/sdl/icon_file.h"
#include "platform/sdl/window_icon.h"

namespace {

using icontest::IconGroup;
using icontest::Picture;

// A 4 x 3 picture whose corners differ: catches rows read top-down and swapped nibbles.
Picture Corners(int bits) {
    Picture p;
    p.width = 4;
    p.height = 3;
    p.bits = bits;
    // The palette indices put red, green, blue and white, at indices 1 to 4, in the four corners.
    if (bits <= 8) {
        p.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
        if (bits == 1) {
            p.palette.resize(2);
        }
        p.pixels = {1, 0, 0, 2,  //
                    0, 0, 0, 0,  //
                    3, 0, 0, 4};
        // Indices beyond the palette wrap: at 1 bit the corners 1, 2, 3, 4 become 1, 0, 1, 0,
        // which is red, black, red, black, as the 1-bit case below expects; with five colours
        // nothing changes.
        for (std::uint32_t& v : p.pixels) {
            v %= std::uint32_t(p.palette.size());
        }
    } else {
        // The same colours given directly and fully opaque, so every depth decodes to the same
        // ARGB.
        p.pixels = {0xFFFF0000, 0xFF000000, 0xFF000000, 0xFF00FF00,  //
                    0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000,  //
                    0xFF0000FF, 0xFF000000, 0xFF000000, 0xFFFFFFFF};
        // Twenty-four bits carry no alpha byte, so the top byte is cleared to match what gets
        // stored.
        if (bits == 24) {
            for (std::uint32_t& v : p.pixels) {
                v &= 0xFFFFFF;
            }
        }
    }
    // Clears pixels 5 and 6, the two middle pixels of the middle row.
    p.clear = {false, false, false, false,  //
               false, true,  true,  false,  //
               false, false, false, false};
    return p;
}

// Reads the directory and decodes only its first entry; an empty vector means refusal, with error
// naming why, which the refusal tests rely on.
std::vector<std::uint32_t> Decode(const std::vector<std::uint8_t>& file, std::string& error) {
    std::vector<sdl::IconEntry> entries;
    if (!sdl::ReadIconDirectory(file, entries, error)) {
        return {};
    }
    sdl::IconImage image;
    if (entries.empty() || !sdl::DecodeIconImage(file, entries[0], image, error)) {
        return {};
    }
    return image.argb;
}

TEST(IconReader, DecodesEveryUncompressedDepthWithItsMask) {
    // The mask clears the two middle pixels of the middle row; everything else is opaque.
    const std::uint32_t kClear = 0;
    struct Case {
        const char* name;
        int bits;
        std::vector<std::uint32_t> expected;  // what the mask leaves, alpha 0 where clear
    };
    // Red, green, blue and white at the corners, black elsewhere, all opaque apart from the masked
    // pair.
    const std::vector<std::uint32_t> colours = {0xFFFF0000, 0xFF000000, 0xFF000000, 0xFF00FF00,  //
                                                0xFF000000, kClear,     kClear,     0xFF000000,  //
                                                0xFF0000FF, 0xFF000000, 0xFF000000, 0xFFFFFFFF};
    // Thirty-two bits are left out here because their alpha channel changes how the mask counts;
    // that is tested next.
    const Case cases[] = {
        {"4 bits: high nibble first", 4, colours},
        {"8 bits, rows padded to four bytes", 8, colours},
        {"24 bits", 24, colours},
        {"1 bit: two colours, the first pixel in the high bit",
         1,
         {0xFFFF0000, 0xFF000000, 0xFF000000, 0xFF000000,  //
          0xFF000000, kClear, kClear, 0xFF000000,          //
          0xFFFF0000, 0xFF000000, 0xFF000000, 0xFF000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::vector<std::uint32_t> got = Decode(IconGroup({Corners(c.bits)}), error);
        ASSERT_EQ(error, "");
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            std::uint32_t want = c.expected[i];
            // A clear pixel's colour bits are not compared, only that its alpha is zero.
            if ((want >> 24) == 0) {
                EXPECT_EQ(got[i] >> 24, 0u) << "pixel " << i << " should be clear";
            } else {
                EXPECT_EQ(got[i], want) << "pixel " << i;
            }
        }
    }
}

TEST(IconReader, ThirtyTwoBitImagesUseTheirAlphaOrElseTheMask) {
    Picture withAlpha = Corners(32);
    // Pixel 5 sits under the mask, yet its own alpha is expected to win.
    withAlpha.pixels[5] = 0x40123456;  // a quarter opaque; the mask would say clear
    // Pixel 0 is opaque by the mask but has alpha 0, and must decode clear: alpha beats the mask
    // both ways.
    withAlpha.pixels[0] = 0x00FF0000;  // clear by alpha, opaque by the mask
    std::string error;
    std::vector<std::uint32_t> got = Decode(IconGroup({withAlpha}), error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(got[5], 0x40123456u);
    EXPECT_EQ(got[0] >> 24, 0u);

    // Drops the mask rows while the header still states the doubled height.
    withAlpha.withMask = false;
    got = Decode(IconGroup({withAlpha}), error);
    ASSERT_EQ(error, "") << "an alpha channel makes the mask optional";
    EXPECT_EQ(got[5], 0x40123456u);

    // An alpha byte of zero everywhere: the reader is expected to treat the channel as absent.
    Picture noAlpha = Corners(32);
    for (std::uint32_t& v : noAlpha.pixels) {
        v &= 0xFFFFFF;  // an old writer's alpha channel, all zero
    }
    got = Decode(IconGroup({noAlpha}), error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(got[0], 0xFFFF0000u) << "all-zero alpha means opaque";
    EXPECT_EQ(got[5] >> 24, 0u) << "and the mask decides";
}

TEST(IconReader, ChoosesTheEntryOfTheWantedSizeAndDepth) {
    // Every pixel is index 1, so the middle pixel checked below shows which entry was read.
    auto solid = [](int size, int bits, std::uint32_t colour) {
        Picture p;
        p.width = p.height = size;
        p.bits = bits;
        p.palette = {0, colour};
        p.pixels.assign(std::size_t(size) * size, 1);
        return p;
    };
    // 256 is stored as 0 in the directory.
    std::vector<std::uint8_t> file = IconGroup({solid(16, 8, 0x111111), solid(32, 4, 0x444444),
                                                solid(32, 8, 0x888888), solid(256, 8, 0xAAAAAA)});
    struct Case {
        int size, bits;
        bool found;
        std::uint32_t colour;
    };
    // The file holds 16 px at 8 bits, 32 px at 4 and 8 bits, and 256 px at 8 bits; the last has 0
    // in its directory bytes.
    const Case cases[] = {
        {32, 8, true, 0xFF888888},
        {32, 4, true, 0xFF444444},
        {16, 8, true, 0xFF111111},
        {256, 8, true, 0xFFAAAAAA},
        {16, 4, true, 0xFF111111},  // no such depth: the size alone
                                    // decides
        {48, 8, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " px, " << c.bits << " bits");
        sdl::IconImage image;
        std::string error;
        ASSERT_EQ(sdl::ReadIconImage(file, c.size, c.bits, image, error), c.found) << error;
        if (c.found) {
            EXPECT_EQ(image.width, c.size);
            EXPECT_EQ(image.height, c.size);
            // Palette colours come back opaque, with 0xFF over the stored colour.
            EXPECT_EQ(image.argb.at(image.argb.size() / 2), c.colour);
        } else {
            // A refusal always leaves a reason.
            EXPECT_FALSE(error.empty());
        }
    }
}

// Each case damages a good 4 x 3, 8-bit group; the reader must refuse it.
TEST(IconReader, RefusesDamagedAndHostileFiles) {
    using icontest::kFirstImageAt;
    using icontest::Put16;
    using icontest::Put32;
    const std::vector<std::uint8_t> good = IconGroup({Corners(8)});
    const std::size_t header = kFirstImageAt;  // the bitmap header's first byte
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"a directory cut short", [](Bytes& b) { b.resize(5); }},
        {"a cursor, not an icon", [](Bytes& b) { Put16(b, 2, 2); }},
        {"reserved field set", [](Bytes& b) { Put16(b, 0, 1); }},
        {"no images", [](Bytes& b) { Put16(b, 4, 0); }},
        {"more entries than the file holds", [](Bytes& b) { Put16(b, 4, 65535); }},
        {"an image beyond the end", [](Bytes& b) { Put32(b, 6 + 12, std::uint32_t(b.size())); }},
        {"an image longer than the file", [](Bytes& b) { Put32(b, 6 + 8, 1u << 30); }},
        {"offset and length overflowing 32 bits",
         [](Bytes& b) {
             // Bytes 8 to 11 of an entry hold the image length and 12 to 15 its offset; 0xFFFFFFF0
             // + 0x40 is 0x100000030, which wraps in 32 bits to 0x30, inside the file, so the sum
             // must be checked without wrapping.
             Put32(b, 6 + 8, 0x40);
             Put32(b, 6 + 12, 0xFFFFFFF0u);
         }},
        {"an image inside the directory", [](Bytes& b) { Put32(b, 6 + 12, 2); }},
        {"a bitmap header too small", [=](Bytes& b) { Put32(b, header, 12); }},
        {"a bitmap header larger than the image", [=](Bytes& b) { Put32(b, header, 1u << 20); }},
        {"width disagreeing with the directory", [=](Bytes& b) { Put32(b, header + 4, 5); }},
        {"height not doubled for the mask", [=](Bytes& b) { Put32(b, header + 8, 3); }},
        {"a negative width", [=](Bytes& b) { Put32(b, header + 4, 0xFFFFFFFCu); }},
        {"a directory claiming a huge picture",
         [](Bytes& b) {
             // Bytes 6 and 7 are the first entry's width and height; 0 stands for 256, far from
             // the bitmap's 4 x 3.
             b[6] = 0;
             b[7] = 0;
         }},
        {"an unknown depth", [=](Bytes& b) { Put16(b, header + 14, 3); }},
        {"sixteen bits, which icons do not use", [=](Bytes& b) { Put16(b, header + 14, 16); }},
        {"several planes", [=](Bytes& b) { Put16(b, header + 12, 4); }},
        {"run-length compressed", [=](Bytes& b) { Put32(b, header + 16, 1); }},
        {"more colours than eight bits name", [=](Bytes& b) { Put32(b, header + 32, 257); }},
        {"a pixel past the palette", [=](Bytes& b) { Put32(b, header + 32, 4); }},
        {"a palette claimed larger than the file",
         [=](Bytes& b) { Put32(b, header + 32, 0); }},  // 256 colours: 1 KiB it lacks
        {"the mask rows missing",
         [](Bytes& b) {
             // With width 4 a mask row is Stride(4, 1) = 4 bytes, so the last 12 bytes are the
             // three mask rows.
             b.resize(b.size() - 12);  // three rows of four bytes
             // The entry's length shrinks with the file, so only the bitmap's own height betrays
             // the missing rows.
             Put32(b, 6 + 8, std::uint32_t(b.size() - kFirstImageAt));
         }},
        {"a PNG image",
         [=](Bytes& b) {
             // Only the header's first eight bytes are replaced, and the rest stays bitmap data,
             // so the reader sees no whole PNG either.
             const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
             std::copy(std::begin(png), std::end(png), b.begin() + long(header));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own copy, so no case's damage reaches the next.
        Bytes bad = good;
        c.damage(bad);
        std::string error;
        // Both entry points must refuse: Decode takes the first entry as it stands, and
        // ReadIconImage picks one by size 4 and depth 8.
        EXPECT_TRUE(Decode(bad, error).empty());
        EXPECT_FALSE(error.empty());
        sdl::IconImage image;
        EXPECT_FALSE(sdl::ReadIconImage(bad, 4, 8, image, error));
    }
    std::string error;
    // The undamaged file must read, so every refusal above comes from its damage alone.
    ASSERT_FALSE(Decode(good, error).empty()) << "the undamaged file reads: " << error;
}

TEST(IconReader, RefusesTheFileOrTheImageCutAnywhere) {
    // The file cut short: the directory no longer fits what it names.
    std::vector<std::uint8_t> good = IconGroup({Corners(4), Corners(8)});
    // Every prefix, from empty to one byte short, is tried for both entries; even where the wanted
    // entry is whole, the other no longer fits, so the file must be refused.
    for (std::size_t length = 0; length < good.size(); ++length) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + long(length));
        sdl::IconImage image;
        std::string error;
        EXPECT_FALSE(sdl::ReadIconImage(cut, 4, 8, image, error)) << "cut at " << length;
        EXPECT_FALSE(sdl::ReadIconImage(cut, 4, 4, image, error)) << "cut at " << length;
    }
    // The image cut short with a directory that agrees: the bitmap's own sizes must be checked.
    for (int bits : {1, 4, 8, 24}) {
        // The bitmap alone, with no directory in front of it.
        std::vector<std::uint8_t> bitmap = icontest::Bitmap(Corners(bits));
        for (std::size_t length = 0; length < bitmap.size(); ++length) {
            // The directory states 4 x 3 at this depth and exactly the cut length, so only the
            // bitmap's own header and rows can show it is short; length 0 gives an empty image.
            std::vector<std::uint8_t> file = icontest::IconGroupOfRaw(
                4, 3, bits, {bitmap.begin(), bitmap.begin() + long(length)});
            sdl::IconImage image;
            std::string error;
            EXPECT_FALSE(sdl::ReadIconImage(file, 4, bits, image, error))
                << bits << " bits, image cut at " << length;
        }
    }
}

// ---- the window icon from a file ----

class WindowIconFile : public ::testing::Test {
protected:
    // mkdtemp creates the folder and writes its unique name over the XXXXXX in place, so the array
    // must be writable; a failed ASSERT here ends the test before it runs.
    void SetUp() override {
        char folder[] = "/tmp/redizor-icon-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        folder_ = folder;
    }
    // Files go first, since rmdir removes only an empty folder.
    void TearDown() override {
        for (const std::string& f : files_) {
            std::remove(f.c_str());
        }
        ::rmdir(folder_.c_str());
    }
    // Records each path for TearDown; a failed write is only EXPECTed, so the path still comes
    // back and the test goes on.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::string path = folder_ + "/" + name;
        EXPECT_TRUE(icontest::WriteBytes(path, bytes));
        files_.push_back(path);
        return path;
    }
    std::string folder_;
    std::vector<std::string> files_;
};

// 32 x 32 of the given colour at index 1, with cyan at the top-left and a clear pixel at the
// bottom-right, so orientation and mask both show.
Picture Large(int bits, std::uint32_t colour) {
    Picture p;
    p.width = p.height = 32;
    p.bits = bits;
    p.palette = {0, colour, 0x00FFFF};
    p.pixels.assign(32 * 32, 1);
    p.pixels[0] = 2;  // top left
    p.clear.assign(32 * 32, false);
    p.clear[32 * 32 - 1] = true;  // bottom right
    return p;
}

TEST_F(WindowIconFile, IsThe32PixelImageOf256Colours) {
    std::string path =
        Write("good.ico", IconGroup({Large(4, 0x101010), Large(8, 0x3366CC), Corners(8)}));
    // The file offers 32 px at 4 bits, 32 px at 8 bits and the 4 x 3 picture; the 8-bit 32 px one
    // is the one expected.
    sdl::SurfacePtr icon = sdl::LoadWindowIcon(path);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->w, 32);
    ASSERT_EQ(icon->h, 32);
    // Reads one 32-bit pixel through the row pitch and converts it with the surface's own format
    // to 0xAARRGGBB, whatever order the surface stores.
    auto pixel = [&](int x, int y) {
        Uint8 r, g, b, a;
        Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(icon->pixels) +
                                                    y * icon->pitch + x * 4);
        SDL_GetRGBA(v, icon->format, &r, &g, &b, &a);
        return std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
    };
    EXPECT_EQ(pixel(10, 10), 0xFF3366CCu) << "the 256-colour image, not the 16-colour one";
    // Cyan at the top-left shows the rows came out top first.
    EXPECT_EQ(pixel(0, 0), 0xFF00FFFFu);
    EXPECT_EQ(pixel(31, 31) >> 24, 0u) << "clear where the mask says";
}

TEST_F(WindowIconFile, MissingOrUnusableFilesLeaveTheDefault) {
    std::vector<std::uint8_t> good = IconGroup({Large(8, 0x3366CC)});
    // The first half of a one-image file: the directory promises bytes that are not there.
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + long(good.size() / 2));
    // Write runs while the array is built, so the files exist before the loop; the empty path and
    // the folder are passed as they are.
    const std::pair<const char*, std::string> cases[] = {
        {"no file on the device (empty path)", ""},
        {"a path that does not exist", folder_ + "/missing.ico"},
        {"a folder", folder_},
        {"text", Write("text.ico", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'c', 'o', 'n'})},
        {"cut in half", Write("cut.ico", cut)},
        {"only a 16 x 16 image", Write("small.ico", IconGroup({Corners(8)}))},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        // A null surface means no icon, so the window keeps its default.
        EXPECT_FALSE(sdl::LoadWindowIcon(path));
    }
}

}  // namespace
