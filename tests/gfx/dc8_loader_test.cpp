// The picture loader against real files: every refusal names its cause in the box's caption and
// ends the program with a failure code, and what it accepts lands as the header says.
#include <gtest/gtest.h>
#include <unistd.h>

#include "gfx/image.h"
#include "platform/core/utf.h"
#include "platform/headless/headless.h"
#include "support/call_log.h"
#include "support/screen.h"
#include "support/temp_device.h"

namespace {

const std::string kFile = "\\image\\pic.dc8";
// File sizes that stand for the whole file, no file at all, and a file whose reads fail.
constexpr long kWhole = -3, kMissing = -1, kUnreadable = -2;

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Config config;
        config.deviceDir = device.path();
        config.quiet = true;
        headless::Install(config);
        test::ThrowOnProcessExit();
    }
    // Loads the file cut to `size` bytes into image; returns the caption of the box the loader
    // showed ("" when none) and sets exitCode when the loader ended the program.
    std::string Load(Image& image, std::vector<std::uint8_t> bytes, long size = kWhole) {
        test::Log().Clear();
        exitCode = -1;
        device.Remove("image/pic.dc8");  // never write through the symlink below
        bytes.resize(size < 0 ? bytes.size() : static_cast<std::size_t>(size));
        device.Write("image/pic.dc8", bytes);
        if (size == kMissing || size == kUnreadable) {
            device.Remove("image/pic.dc8");
        }
        if (size == kUnreadable) {
            // A regular file to fstat, but reading its first bytes is an I/O error.
            EXPECT_EQ(::symlink("/proc/self/mem", (device.path() + "/image/pic.dc8").c_str()), 0);
        }
        try {
            result = image.LoadDC8(platform::ToUtf16(kFile).c_str());
        } catch (const test::ProcessExited& exited) {
            exitCode = exited.code;
        }
        const auto& boxes = test::Log().messageBoxes;
        return boxes.empty() ? "" : boxes.back().caption;
    }
    test::TempDevice device;
    int result = -1, exitCode = -1;
};

TEST_F(LoaderTest, EachFaultIsRefusedWithItsOwnCaption) {
    const std::vector<std::uint8_t> valid = test::Dc8{}.Bytes();  // 4 x 3, pixels from 1078
    // The valid file cut to `size` bytes, with the 32-bit field at `at` (when not 0) set to value.
    const struct {
        const char* fault;
        long size, at;
        std::uint32_t value;
        int message;
    } cases[] = {
        {"no such file", kMissing, 0, 0, 1},
        {"file header cannot be read", kUnreadable, 0, 0, 2},
        {"empty file", 0, 0, 0, 3},
        {"not a bitmap", kWhole, 1, 0x43, 3},
        {"info header cut short", 30, 0, 0, 5},
        {"core header of 12 bytes", kWhole, 14, 12, 6},
        {"v5 header of 108 bytes", kWhole, 14, 108, 6},
        {"palette cut short", 54 + 100, 0, 0, 8},
        {"one byte short of its size field", 1078 + 11, 0, 0, 9},
        {"pixels cannot fill the rows", 1078 + 5, 2, 1078 + 5, 9},
        {"size field claims gigabytes", kWhole, 2, 0x7FFFFFF0, 9},
        {"negative width", kWhole, 18, 0xFFFFFFFC, 10},
        {"absurdly wide", kWhole, 18, 100000, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        std::vector<std::uint8_t> bytes = valid;
        for (int i = 0; c.at != 0 && i < 4; ++i) {
            bytes[c.at + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
        }
        Image image;
        EXPECT_EQ(Load(image, bytes, c.size),
                  "Can't load this image" + std::to_string(c.message) + "!");
        EXPECT_EQ(exitCode, 1) << "a picture that cannot be read must not end as a success";
        EXPECT_EQ(test::Log().messageBoxes.at(0).text, kFile) << "the box names the file";
        EXPECT_EQ(image.bitmap, nullptr);
    }
}

TEST_F(LoaderTest, WhatItAcceptsLandsAsTheHeaderSays) {
    test::Dc8 d;
    d.coloursUsed = 3;  // never shortens the palette read
    Image image;
    EXPECT_EQ(Load(image, d.Bytes()), "");
    EXPECT_TRUE(result == 1 && image.Width() == 4 && image.Height() == 3);
    EXPECT_EQ(image.colourCount, 256u);
    EXPECT_EQ(image.info->bmiHeader.biSizeImage, 12u) << "holds the pixel byte count";
    // Stored row 0 is the picture's bottom row: picture (c, r) holds (2 - r) * 16 + c.
    EXPECT_TRUE(test::PixelOf(&image, 0, 0) == 2 * 16 && test::PixelOf(&image, 3, 2) == 3);
    EXPECT_TRUE(image.PixelAddress(4, 0) == nullptr && image.PixelAddress(0, 3) == nullptr);
    Sprite sprite;
    ASSERT_EQ(sprite.Load(platform::ToUtf16(kFile).c_str()), 1);
    EXPECT_EQ(sprite.key, 2 * 16) << "the key is the top-left pixel, in the last stored row";

    // A 16-entry palette in an 8-bit file: 256 entries are read from offset 54, running into
    // the pixels, and the pixels still come from the pixel offset (118).
    test::Dc8 shortPalette, farPixels;
    shortPalette.paletteEntries = 16;
    shortPalette.width = 40;
    shortPalette.height = 30;  // enough bytes after the palette for 256 entries
    farPixels.pixelOffset = 2000;
    Image a, b;
    EXPECT_TRUE(Load(a, shortPalette.Bytes()).empty() && Load(b, farPixels.Bytes()).empty());
    EXPECT_TRUE(test::PixelOf(&a, 5, 29) == 5 && test::PixelOf(&b, 1, 2) == 1);
    test::Dc8 largest;  // the largest section there is, 64 MiB, is taken
    largest.width = largest.height = 8192;
    largest.pixels.assign(std::size_t{8192} * 8192, 7);
    Image big;
    EXPECT_TRUE(Load(big, largest.Bytes()).empty() && test::PixelOf(&big, 8191, 8191) == 7);
    const std::pair<WORD, UINT> entries[] = {{1, 2}, {2, 4}, {4, 16}, {8, 256}, {16, 0}, {3, 0}};
    for (auto [bits, count] : entries) {
        EXPECT_EQ(PaletteSize(bits), count) << bits << " bits per pixel";
    }
}

}  // namespace
