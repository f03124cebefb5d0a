// The ranking screen: the list growing through the loop; the rows (names cleaned, unprintable
// units replaced, surrogate pairs joined) in their boxes; the back area; a file missing or short.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "app/input.h"
#include "app/shell.h"
#include "assets/catalogue.h"
#include "platform/core/utf.h"
#include "platform/gdi.h"
#include "platform/headless/headless.h"
#include "screen_driver.h"
#include "screens/options.h"
#include "screens/ranking.h"
#include "support/temp_device.h"

namespace {

namespace fs = std::filesystem;

struct Record {
    std::u16string name, score;
    std::string shown;  // name and score as drawn, joined by '|'
};

// The data pack with a ranking file of these records (none: no file) cut short by `cut` bytes:
// names of 10 units and scores of 8, padded with '_'. The units the screen ignores hold a low
// surrogate, which a name ending in a high one must not pair with.
struct Device : test::TempDevice {
    explicit Device(const std::vector<Record>& records, long cut = 0) {
        fs::copy(test::DeviceDir(), path(), fs::copy_options::recursive);
        Remove("vorndc8/score.uc2");
        std::u16string units = u"\xFEFF";
        for (const Record& r : records) {
            units += (r.name + std::u16string(10, u'_')).substr(0, 10) + u"\xDC1F" +
                     (r.score + std::u16string(8, u'_')).substr(0, 8) + u"\xDC1F";
        }
        auto* bytes = reinterpret_cast<const std::uint8_t*>(units.data());  // little-endian
        if (!records.empty()) {
            Write("vorndc8/score.uc2", {bytes, bytes + 2 * units.size() - cut});
        }
    }
};

// Runs body on the ranking screen's tenth growing pass, with the device's file.
void OnTenthPass(const std::string& device, const std::function<void()>& body) {
    screens_test::WithAssets(
        [&] {
            screens_test::Enter(SCREEN_RANKING);
            RankingFrame();  // the background
            test::Log().Clear();
            g_rankingPass = 10;
            RankingFrame();
            body();
        },
        device);
}

// On two visits: one more line each pass, the file opened afresh and closed again each growing
// pass, 50 ms after every line; then nothing until the counter wraps.
TEST(RankingTest, EveryVisitGrowsItsListOneLinePerPass) {
    auto openFiles = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
    DWORD last = 0;
    long files = 0;
    screens_test::Run(28, [&](long pass) {
        const long k = pass % 14;  // entered at the end of passes 0 and 14
        SCOPED_TRACE(pass);
        if (k == 0) {
            screens_test::Enter(SCREEN_RANKING);
            files = openFiles();
        } else {
            const std::size_t lines = k <= 11 ? k - 1 : 0;
            EXPECT_EQ(test::Log().texts.size(), 2 * lines);  // a name and a score each
            EXPECT_EQ(test::OpenedCount("score.uc2"), k <= 11 ? 1 : 0);
            EXPECT_EQ(openFiles(), files);
            EXPECT_EQ(headless::Now() - last, 40 + 50 * lines);
        }
        last = headless::Now();
        test::Log().Clear();
    });
}

// Names: '_' to space, a leading space to three full stops, a first a-z to upper case; scores as
// they are. Rows 18 apart; the name's box 10 pixels short of its text; nothing drawn outside;
// the rows drawn again in place look as drawn once.
TEST(RankingTest, RowsShowCleanedNamesAndScoresInTheirBoxes) {
    const std::vector<Record> rows = {
        {u"abc", u"00012345", "Abc       |00012345"},
        {u"__________", u"00_12_45", "...       |00_12_45"},
        {u" xyzabcdef", u"300", "...zabcdef|300_____"},
        {u"_Qrs", u"200", "...s      |200_____"},
        {u"zed", u"100", "Zed       |100_____"},
        {u"\u00e9t\u00e9", u"90", "\u00e9t\u00e9       |90______"},
        {u"b_c", u"50", "B c       |50______"},
        // Control units and lone surrogates, also a high one closing the field, become U+FFFD.
        {{u'a', 0x0001, 0x0000, 0xD800, u'b', 0xDC00, 0xD83D, 0xDC1F, u'c', 0xD83D},
         {u'1', u'2', 0x007F, 0x0085, u'5', 0xDFFF, u'7', 0xD800},
         "A\uFFFD\uFFFD\uFFFDb\uFFFD\U0001F41Fc\uFFFD|12\uFFFD\uFFFD5\uFFFD7\uFFFD"},
        // Pairs at the ends of the surrogate ranges, and the units just outside them.
        {{0xD800, 0xDC00, 0xDBFF, 0xDFFF, 0xD7FF, 0xE000, 0x009F, 0x00A0, 0xFFFF, u'x'},
         u"10",
         "\U00010000\U0010FFFF\uD7FF\uE000\uFFFD\u00A0\uFFFFx|10______"},
        {u"cut", u"1", ""}};
    Device device(rows, 10);
    OnTenthPass(device.path(), [&] {
        const auto& drawn = test::Log().texts;
        ASSERT_EQ(drawn.size(), 18u);
        HDC dc = GetDC(g_hWnd);
        for (int i = 0; i < 9; ++i) {
            const auto &name = drawn[2 * i], &score = drawn[2 * i + 1];
            const auto units = platform::ToUtf16(name.text);
            SIZE size{};
            GetTextExtentExPointW(dc, units.data(), static_cast<int>(units.size()), 0, nullptr,
                                  nullptr, &size);
            const int top = 95 + 18 * i;
            EXPECT_EQ(name.text + "|" + score.text, rows[i].shown);
            EXPECT_EQ((std::vector<int>{name.left, name.top, name.right, name.bottom, score.left,
                                        score.top, score.right, score.bottom}),
                      (std::vector<int>{100, top, 90 + size.cx, top + 20, 165, top, 215, top + 20}))
                << "row " << i;
        }
        // The text layer reads only the units counted too: a pair the count cuts is U+FFFD; no
        // units measure nothing.
        const std::u16string cut = {u'x', 0x7F, 0xD800, 0xDC00};
        RECT nowhere{0, 0, 0, 0};
        SIZE none{1, 1};
        DrawTextW(dc, cut.data(), 3, &nowhere, DT_SINGLELINE);
        GetTextExtentExPointW(dc, cut.data(), 0, 0, nullptr, nullptr, &none);
        EXPECT_EQ(drawn.back().text, "x\uFFFD\uFFFD");
        EXPECT_EQ(none.cx, 0);
        ReleaseDC(g_hWnd, dc);
        int inked[2] = {0, 0};  // window pixels changed outside the boxes, and inside
        for (int y = 0; y < 293; ++y) {
            for (int x = 0; x < 240; ++x) {
                inked[std::any_of(drawn.begin(), drawn.end(), [&](const auto& t) {
                    return x >= t.left && x < t.right && y >= t.top && y < t.bottom;
                })] += !test::ScreenShowsFrameAt(x, y);
            }
        }
        EXPECT_EQ(inked[0], 0);
        EXPECT_GT(inked[1], 500);
        // Every growing pass draws the rows again over themselves: that must change no pixel.
        const std::vector<std::uint8_t> once = headless::Screen().indices;
        g_rankingPass = 10;
        RankingFrame();
        EXPECT_TRUE(!once.empty() && headless::Screen().indices == once)
            << "a row drawn twice differs from once";
    });
}

// The back area leaves for the menu, drawing nothing, and clears the stylus latch, or the menu's
// first pass would take the same touch for a press (the first point is on the menu's Back too).
TEST(RankingTest, BackAreaLeavesForTheMenuWithTheStylusUp) {
    constexpr RankingArea kBack = RANKING_BACK_AREA;
    const int cases[][3] = {{MENU_BACK_BUTTON.left, MENU_BACK_BUTTON.top, 1},
                            {kBack.right - 1, 292, 1},
                            {kBack.right, kBack.top + 1, 0},
                            {0, kBack.top, 0}};
    screens_test::WithAssets([&] {
        screens_test::Enter(SCREEN_RANKING);
        RankingFrame();  // the first pass, with the reveal
        for (const auto& [x, y, leaves] : cases) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            g_screen = SCREEN_RANKING;
            g_rankingPass = 0;  // wrapped: the background is presented again, whole
            test::Log().Clear();
            screens_test::Touch(1, x, y);
            RankingFrame();
            EXPECT_EQ(g_screen, leaves ? SCREEN_OPTIONS : SCREEN_RANKING);
            EXPECT_EQ(g_penDown, 1 - leaves);
            EXPECT_EQ(screens_test::ShownCount(), leaves ? 0u : 1u);
            EXPECT_TRUE(leaves || screens_test::ShowsBlock(g_frameImage, 0, 0, g_img_ranking, 0, 0,
                                                           240, 293, false));
            EXPECT_TRUE(screens_test::OnlyCue(leaves ? "\\menu.mc8" : nullptr));
        }
    });
}

// The data pack's sample ranking reads as real names: none changed by the clean-up, none cut by
// its box (drawn again in a box to the window's edge, a name inks nothing more).
TEST(RankingTest, SampleNamesAreDrawnAsWrittenAndWhole) {
    OnTenthPass(test::DeviceDir(), [] {
        const auto& drawn = test::Log().texts;
        ASSERT_EQ(drawn.size(), 20u);
        const std::vector<std::uint8_t> once = headless::Screen().indices;
        for (std::size_t i = 0; i < drawn.size(); i += 2) {
            const auto units = platform::ToUtf16(drawn[i].text);
            EXPECT_TRUE(std::regex_match(drawn[i].text, std::regex("[A-Z][a-z]{1,7} +")))
                << drawn[i].text;
            RECT wide{drawn[i].left, drawn[i].top, 240, drawn[i].bottom};
            HDC dc = GetDC(g_hWnd);
            SetBkMode(dc, TRANSPARENT);
            DrawTextW(dc, units.data(), static_cast<int>(units.size()), &wide, DT_SINGLELINE);
            ReleaseDC(g_hWnd, dc);
        }
        EXPECT_TRUE(!once.empty() && headless::Screen().indices == once)
            << "a name is cut by its box";
    });
}

TEST(RankingTest, MissingFileDrawsNoLines) {
    OnTenthPass(Device({}).path(), [] { EXPECT_TRUE(test::Log().texts.empty()); });
}

}  // namespace
