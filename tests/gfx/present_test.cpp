// Presenting a picture to the window: a plain copy, or the interleaved reveal of fifteen
// passes of every fifteenth row.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <memory>

#include "gfx/image.h"
#include "platform/core/observer.h"
#include "platform/headless/headless.h"
#include "support/images.h"
#include "support/window.h"

namespace {

class PresentTest : public ::testing::Test, public platform::Observer {
protected:
    void SetUp() override {
        headless::Config config;
        config.quiet = true;
        headless::Install(config);
        window = test::OpenTestWindow();
        platform::AddObserver(this);
    }
    void TearDown() override { platform::RemoveObserver(this); }
    int Present(Image* image, INT y, INT height) {
        HDC dc = GetDC(window);
        int result = PresentImage(image, dc, 0, y, 240, height);
        ReleaseDC(window, dc);
        return result;
    }
    std::uint32_t Rgb(int index) {
        const RGBQUAD& q = picture->info->bmiColors[index];
        return (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
    }
    // At each step the window shows, the rows y with y % 15 <= step should show the picture
    // and the others still the old screen.
    void Presented(const platform::Surface& s, platform::PresentReason, int rows) override {
        rowsPerCopy = rows;
        for (int y = 0; y < s.height; ++y) {
            faults += (s.At(5, y) == Rgb((5 + y) % 250)) != (y % 15 <= steps);
        }
        ++steps;
    }
    HWND window = nullptr;
    std::unique_ptr<Image> picture =
        test::MakePicture(240, 293, [](int x, int y) { return static_cast<BYTE>((x + y) % 250); });
    int steps = 0, faults = 0, rowsPerCopy = 0;
};

TEST_F(PresentTest, PlainCopyIsOneBlockFromTheTopLeftCorner) {
    EXPECT_EQ(Present(picture.get(), 0, 293), 1);
    EXPECT_TRUE(steps == 1 && rowsPerCopy == 293);
    EXPECT_EQ(headless::Screen().At(10, 20), Rgb(30)) << "indices shown through the palette";
    EXPECT_EQ(headless::Screen().At(239, 292), Rgb((239 + 292) % 250));
    // A screenshot, scaled, holds every row and column, the edges too.
    const std::string png = ::testing::TempDir() + "present.png";
    ASSERT_TRUE(headless::SaveScreenshot(png, 2));
    int w = 0, h = 0, n = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> rgb(stbi_load(png.c_str(), &w, &h, &n, 3),
                                                  stbi_image_free);
    ASSERT_TRUE(rgb && w == 480 && h == 586);
    for (auto [x, y] : {std::pair{0, 0}, {479, 0}, {0, 585}, {479, 585}}) {
        const stbi_uc* p = rgb.get() + (y * w + x) * 3;
        EXPECT_EQ(std::uint32_t(p[0] << 16 | p[1] << 8 | p[2]), Rgb((x / 2 + y / 2) % 250));
    }
    Image empty;
    EXPECT_EQ(Present(&empty, 0, 293), 0);
    EXPECT_EQ(Present(&empty, 0, 1), 0);
    EXPECT_EQ(steps, 1) << "a picture without pixels shows nothing";
}

TEST_F(PresentTest, RevealShowsEveryFifteenthRowInFifteenSteps) {
    EXPECT_EQ(Present(picture.get(), 77, 1), 1);  // y is not used
    EXPECT_TRUE(steps == 15 && faults == 0 && rowsPerCopy == 1);
}

}  // namespace
