// Presenting a picture to the window: a plain copy, or the interleaved reveal of fifteen
// passes of every fifteenth row.
#include <gtest/gtest.h>

#include "gfx/image.h"
#include "platform/headless/headless.h"
#include "support/call_log.h"
#include "support/images.h"
#include "support/window.h"

namespace {

class PresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Config config;
        config.quiet = true;
        headless::Install(config);
        window = test::OpenTestWindow();
        ASSERT_NE(window, nullptr);
        test::Log().Clear();
    }
    HWND window = nullptr;
};

std::uint32_t PaletteRgb(int i) {
    // the palette test::MakePicture gives its pictures
    return (static_cast<std::uint32_t>(i / 2) << 16) | (static_cast<std::uint32_t>(255 - i) << 8) |
           static_cast<std::uint32_t>(i);
}

TEST_F(PresentTest, PlainCopyIsOneBlockFromTheTopLeftCorner) {
    auto image =
        test::MakePicture(240, 293, [](int x, int y) { return static_cast<BYTE>((x + y) % 200); });
    HDC dc = GetDC(window);
    EXPECT_EQ(PresentImage(image.get(), dc, 0, 0, 240, 293), 1);
    ReleaseDC(window, dc);
    ASSERT_EQ(test::Log().shown.size(), 1u);
    EXPECT_TRUE(test::Log().AllWholeFrames());
    EXPECT_EQ(headless::Screen().At(10, 20), PaletteRgb(30)) << "indices shown through the palette";
    EXPECT_EQ(headless::Screen().At(239, 292), PaletteRgb((239 + 292) % 200));
}

// Each step of the reveal is shown as it completes: after step p every row r with r % 15 <= p
// holds the picture and the others still the old screen, whatever y PresentImage was given.
TEST_F(PresentTest, RevealShowsEveryFifteenthRowInFifteenSteps) {
    struct Steps : platform::Observer {
        std::vector<std::string> faults;
        int step = 0;
        void Presented(const platform::Surface& s, platform::PresentReason, int rows) override {
            for (int y = 0; y < s.height && faults.size() < 3; ++y) {
                bool drawn = s.At(5, y) == PaletteRgb(y % 250);
                if (drawn != (y % 15 <= step) || rows != 1) {
                    faults.push_back("step " + std::to_string(step) + " row " + std::to_string(y));
                }
            }
            ++step;
        }
    } steps;
    platform::AddObserver(&steps);
    auto image = test::MakePicture(240, 293, [](int, int y) { return static_cast<BYTE>(y % 250); });
    HDC dc = GetDC(window);
    EXPECT_EQ(PresentImage(image.get(), dc, 0, 77, 240, 1), 1);
    ReleaseDC(window, dc);
    platform::RemoveObserver(&steps);
    EXPECT_EQ(steps.step, 15);
    EXPECT_TRUE(steps.faults.empty()) << steps.faults.front();
}

TEST_F(PresentTest, NoBitmapPresentsNothing) {
    Image empty;
    HDC dc = GetDC(window);
    EXPECT_EQ(PresentImage(&empty, dc, 0, 0, 240, 293), 0);
    ReleaseDC(window, dc);
    EXPECT_TRUE(test::Log().shown.empty()) << "nothing drawn, nothing shown";
}

}  // namespace
