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

// Over a frame, a picture of another palette shows its own colours and text its black and
// white, which the frame's palette lacks, while the frame keeps its colours.
TEST_F(PresentTest, OtherPalettesAndTextOverAFrameShowTheirOwnColours) {
    auto other = test::MakePicture(
        20, 10, [](int x, int) { return static_cast<BYTE>(x); }, 1);
    HDC dc = GetDC(window);
    PresentImage(picture.get(), dc, 0, 0, 240, 293);
    PresentImage(other.get(), dc, 100, 0, 240, 293);
    ReleaseDC(window, dc);
    const platform::Surface& s = headless::Screen();
    EXPECT_TRUE(s.At(105, 3) == Rgb(6) && s.At(99, 3) == Rgb(102) && s.At(120, 9) == Rgb(129));
    EXPECT_TRUE(Present(picture.get(), 0, 293) && s.Indexed()) << "a whole frame: indices again";
    dc = GetDC(window);
    RECT line{0, 100, 240, 293};
    DrawTextW(dc, u"Hello", -1, &line, DT_SINGLELINE);
    ReleaseDC(window, dc);
    int inked[2] = {0, 0};  // black, white
    for (int x = 0; x < 240; ++x) {
        inked[0] += s.At(x, 108) == 0, inked[1] += s.At(x, 108) == 0xFFFFFFu;
    }
    EXPECT_TRUE(inked[0] > 3 && inked[1] > 3 && s.At(200, 108) == Rgb(308 % 250));
}

TEST_F(PresentTest, RevealShowsEveryFifteenthRowInFifteenSteps) {
    EXPECT_EQ(Present(picture.get(), 77, 1), 1);  // y is not used
    EXPECT_TRUE(steps == 15 && faults == 0 && rowsPerCopy == 1);
}

}  // namespace
