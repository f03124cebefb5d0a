// The data pack as the game reads it: every picture is what the generator drew, read by the
// game's own loader; the catalogue's pictures are clear only where keyed and its strips hold
// whole frames; the art shows what the player must see where the game reacts or draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "app/input.h"
#include "app/paths.h"
#include "assets/catalogue.h"
#include "game/art.h"
#include "game/catch.h"
#include "game/fish.h"
#include "game/hook.h"
#include "game/round_state.h"
#include "platform/core/utf.h"
#include "screens/intro.h"
#include "screens/options.h"
#include "screens/ranking.h"
#include "screens/title.h"
#include "support/game_run.h"
#include "support/screen.h"
#include "tools/packgen/art.h"
#include "tools/packgen/pack.h"
#include "tools/packgen/sound.h"

namespace {

using test::PixelOf;

class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Install(test::PackConfig(0));
        test::ThrowOnProcessExit();
        LoadAssets();
    }
};

int Lum(Image* image, int x, int y) {
    const RGBQUAD& c = image->info->bmiColors[PixelOf(image, x, y)];
    return (2 * c.rgbRed + 5 * c.rgbGreen + c.rgbBlue) / 8;
}

// Points of the rectangle (both ends included) where `is` holds.
long Count(int x0, int y0, int x1, int y1, const std::function<bool(int, int)>& is) {
    long n = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            n += is(x, y) ? 1 : 0;
        }
    }
    return n;
}

TEST_F(PackTest, EveryPictureIsWhatTheGeneratorDrewAndEveryCueAWave) {
    const auto& palette = packgen::Palette();
    for (const packgen::PictureSpec& spec : packgen::Pictures()) {
        SCOPED_TRACE(spec.file);
        packgen::Canvas drawn = packgen::Render(spec);
        Image read;
        ASSERT_EQ(read.LoadDC8(ImagePath(platform::ToUtf16("\\" + spec.file).c_str())), 1);
        const int w = drawn.width(), h = drawn.height();
        ASSERT_TRUE(read.Width() == w && read.Height() == h);
        EXPECT_EQ(Count(0, 0, w - 1, h - 1,
                        [&](int x, int y) { return PixelOf(&read, x, y) != drawn.get(x, y); }),
                  0);
        for (const packgen::Rgb& p : palette) {
            const RGBQUAD& c = read.info->bmiColors[&p - palette.data()];
            ASSERT_TRUE(c.rgbRed == p.r && c.rgbGreen == p.g && c.rgbBlue == p.b);
        }
    }
    // Every cue a wave file, long enough to hear and over before the title's exit has waited
    // out its 1.5 seconds (16-bit samples at 22050 Hz after a 44-byte header).
    for (const std::string& cue : packgen::CueNames()) {
        std::ifstream in(test::DeviceDir() + "/Program Files/Redizor/sound/" + cue);
        const std::string b(std::istreambuf_iterator<char>(in), {});
        EXPECT_TRUE(b.size() > 44 + 4410 && b.size() <= 44 + 63945 &&
                    b.compare(0, 4, "RIFF") == 0 && b.compare(8, 8, "WAVEfmt ") == 0)
            << cue;
    }
}

// Every cue cuts off the one playing, so each must tell what it is at once; none may click.
TEST(CueTest, EveryCueIsLoudAtOnceTheBloopSoftAndNoChimeNoteClicks) {
    const std::set<std::string> chimes = {"start.mc8", "exit.mc8", "intro.mc8", "end.mc8"};
    auto louder = [](int a, int b) { return std::abs(a) < std::abs(b); };
    for (const std::string& cue : packgen::CueNames()) {
        const std::vector<std::int16_t> s = packgen::SynthCue(cue);
        const auto loudest = std::max_element(s.begin(), s.end(), louder);
        const int peak = std::abs(*loudest),
                  early = std::abs(*std::max_element(s.begin(), s.begin() + 441, louder));
        EXPECT_TRUE(loudest - s.begin() < 0.2 * packgen::kSampleRate && early > peak / 3) << cue;
        EXPECT_TRUE(cue != "p_sound.mc8" || peak < 0.4 * 32767);
        // Chimes hold only smooth partials: a note starting at full strength kinks the wave.
        int kink = 0;
        for (std::size_t i = 2; i < s.size() && chimes.count(cue) > 0; ++i) {
            kink = std::max(kink, std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
        }
        EXPECT_LT(kink, 0.17 * 32767) << cue;
    }
}

TEST_F(PackTest, CataloguePicturesAreClearOnlyWhereKeyedAndStripsHoldWholeFrames) {
    const int A = ART_REGION;
    // Every picture the catalogue loads, with the frames the game cuts it into side by side.
    std::vector<std::pair<Image*, int>> all = {
        {g_img_fisherman[A][ART_DIFFICULTY], 4}, {g_img_start_flag, 3}, {g_img_intro_n, 4}};
    for (Image* pair : std::initializer_list<Image*>{g_img_sheep[A], g_img_hook[A],
                                                     g_img_eng_man[A], g_img_intro_j}) {
        all.push_back({pair, 2});
    }
    for (Image* single : std::initializer_list<Image*>{
             g_sceneImage,          g_img_start,       g_img_menu,      g_img_menu_pacific,
             g_img_menu_south,      g_img_menu_amazon, g_img_menu_easy, g_img_menu_normal,
             g_img_menu_hard,       g_img_menu_go,     g_img_menu_back, g_img_intro,
             g_img_intro_p,         g_img_intro_p2,    g_img_profile,   g_img_favorite,
             g_img_story,           g_img_eng_bar,     g_img_bar_case,  g_img_ranking,
             g_img_back[A],         g_img_exit[A],     g_img_number[A], g_img_rope[A],
             g_img_spray[A],        g_img_wave[A],     g_img_bottom[A], g_img_basket[A],
             g_img_taken_basket[A], g_img_dark[A],     g_img_light[A]}) {
        all.push_back({single, 1});
    }
    for (int k = 0; k < HOOKED_KINDS; ++k) {
        all.push_back({g_img_taken_fish[A][k], 2});
        if (k < SWIM_KINDS) {
            all.push_back({g_img_fish[A][k], 4});
        }
        if (k < BOTTOM_KINDS) {
            all.push_back({g_img_shell_fish[A][k], 4});
        }
    }
    for (const auto& [art, frames] : all) {
        const int w = art->Width() / frames, h = art->Height();
        SCOPED_TRACE(testing::Message() << frames << " x " << w << " x " << h);
        auto solid = [&, art = art](int x, int y) { return PixelOf(art, x, y) != packgen::kKey; };
        auto* sprite = dynamic_cast<Sprite*>(art);
        // Drawn opaque, a key pixel would show as a magenta speck.
        const long solidPixels = Count(0, 0, art->Width() - 1, h - 1, solid);
        EXPECT_TRUE(sprite ? solidPixels > 0 : solidPixels == long(art->Width()) * h)
            << solidPixels;
        EXPECT_TRUE(sprite == nullptr || sprite->key == packgen::kKey) << "an art colour as key";
        auto differs = [&, art = art](int x, int y) {
            return PixelOf(art, x, y) != PixelOf(art, x - w, y);
        };
        for (int f = 0; f < frames && frames > 1; ++f) {
            const int x0 = f * w, x1 = x0 + w - 1;
            const long body = Count(x0, 0, x1, h - 1, solid);
            EXPECT_GT(body, w * h / 8) << "frame " << f;
            EXPECT_TRUE(f == 0 || Count(x0, 0, x1, h - 1, differs) > 0) << "frame " << f;
            // A shape too large for its frame is cut at its edges: the corners stay clear.
            EXPECT_FALSE(solid(x0, 0) || solid(x1, 0) || solid(x0, h - 1) || solid(x1, h - 1));
        }
    }
}

// A label of light pixels in an area (its end values included), none around it.
void ExpectLabelInside(Image* image, int x0, int y0, int x1, int y1, int threshold,
                       int margin = 6) {
    SCOPED_TRACE(testing::Message() << "area " << x0 << "," << y0 << " to " << x1 << "," << y1);
    auto light = [&](int x, int y) { return Lum(image, x, y) > threshold; };
    EXPECT_GT(Count(x0, y0, x1, y1, light), 10) << "not labelled";
    EXPECT_EQ(Count(x0, y0, x1, y1, light),
              Count(std::max(0, x0 - margin), y0 - margin, x1 + margin, y1 + margin, light));
}

TEST_F(PackTest, EveryStylusAreaIsLabelledWhereItReacts) {
    // The title's areas and the intro's buttons have exclusive bounds; the title's start at the
    // left edge, as does the ranking's back area, which runs down to the bottom.
    for (const TitleArea& a : {TITLE_START_AREA, TITLE_EXIT_AREA, TITLE_MENU_AREA}) {
        ExpectLabelInside(g_img_start, 0, a.top + 1, a.right - 1, a.bottom - 1, 225);
    }
    for (const IntroButton& b : {INTRO_BACK_BUTTON, INTRO_START_BUTTON}) {
        ExpectLabelInside(g_img_intro, b.left + 1, INTRO_BUTTON_ROW_TOP + 1, b.right - 1,
                          INTRO_BUTTON_ROW_BOTTOM - 1, 240);
    }
    // Just above the ranking's back area lies the light list panel: look inside the area only.
    ExpectLabelInside(g_img_ranking, 0, RANKING_BACK_AREA.top + 1, RANKING_BACK_AREA.right - 1, 292,
                      240, 0);
}

TEST_F(PackTest, MenuLightsTheLineOrButtonUnderTheStylusAndNothingElse) {
    const struct {
        MenuArea area;
        BYTE region, difficulty;  // 0: none lit
        INT penDown;
    } cases[] = {
        {MENU_PACIFIC_LINE, 1, 0, 0}, {MENU_SOUTH_LINE, 2, 0, 0},  {MENU_AMAZON_LINE, 3, 0, 0},
        {MENU_EASY_LINE, 0, 1, 0},    {MENU_NORMAL_LINE, 0, 2, 0}, {MENU_HARD_LINE, 0, 3, 0},
        {MENU_BACK_BUTTON, 0, 0, 1},  {MENU_GO_BUTTON, 0, 0, 1},
    };
    for (const auto& c : cases) {
        const MenuArea& a = c.area;
        SCOPED_TRACE(testing::Message() << "area at " << a.left << "," << a.top);
        // As the game composes the menu, most of the area changes, and only the area's row.
        g_region = c.region;
        g_difficulty = c.difficulty;
        g_menuArmed = 0;
        g_penDown = c.penDown;
        g_penX = (a.left + a.right) / 2;
        g_penY = (a.top + a.bottom) / 2;
        OptionsFrame();
        auto lit = [&](int x, int y) {
            return PixelOf(g_frameImage, x, y) != PixelOf(g_img_menu, x, y);
        };
        EXPECT_GT(Count(a.left, a.top, a.right, a.bottom, lit),
                  (a.right - a.left + 1) * (a.bottom - a.top + 1) / 2);
        EXPECT_EQ(Count(0, 0, 239, 292, lit),
                  Count(0, a.top - 5, 239, std::min(292, a.bottom + 5), lit));
    }
}

TEST_F(PackTest, RoundArtShowsWhatTheRoundNeeds) {
    const int A = ART_REGION;
    Sprite* wave = g_img_wave[A];
    // The game scrolls the wave 7 pixels a pass and starts over after 42: the strip repeats
    // every 49 pixels.
    EXPECT_EQ(Count(0, 0, wave->Width() - 50, wave->Height() - 1,
                    [&](int x, int y) { return PixelOf(wave, x, y) != PixelOf(wave, x + 49, y); }),
              0);
    // The full basket is drawn with the empty basket's key: each of its frames keeps the
    // transparent corners, or it would drag a box along.
    Sprite *empty = g_img_basket[A], *full = g_img_taken_basket[A];
    const int bw = empty->Width() / 2, bh = empty->Height();
    for (int x = 0; x < full->Width(); x += bw) {
        EXPECT_TRUE(PixelOf(full, x, 0) == empty->key &&
                    PixelOf(full, x + bw - 1, bh - 1) == empty->key)
            << x;
    }
    // The basket's mark, at the same columns in both frames: a hook whose ink lies within them,
    // dropped to the mark's lowest row, is caught at every swell, an easy basket being drawn
    // 2 pixels right per step of it.
    int m0 = bw, m1 = -1, row = -1;
    for (int i = 0; i < 2 * bw * bh; ++i) {
        if (PixelOf(empty, i % (2 * bw), i / (2 * bw)) == packgen::LandingMarkColour()) {
            m0 = std::min(m0, i % bw), m1 = std::max(m1, i % bw), row = i / (2 * bw);
        }
    }
    ASSERT_GE(m1 - m0, 15) << "no room to drop a hook into the mark";
    for (INT bob = 0, hx = m0 - 20; bob <= 8; hx = hx < m1 ? hx + 1 : (++bob, m0 - 20)) {
        auto outside = [&](int x, int y) {
            return PixelOf(g_img_hook[A], x, y) != packgen::kKey && (hx + x < m0 || hx + x > m1);
        };
        g_basketX = 100, g_basketY = 81 - bob, g_splashCount = g_strikeCount = 0;
        g_hookX = 100 + 2 * bob + hx, g_hookY = g_basketY + row, g_hookedFish[0].active = 1;
        ResolveCatch();
        EXPECT_TRUE(g_splashCount == 3 || Count(0, 0, 19, 19, outside) > 0)
            << "swell " << bob << ", hook " << hx;
    }
    // Ink: the dark water is dark wherever it is not clear, and clear in places; the light at
    // the hook is clear in its middle and dark at its corners.
    Sprite *dark = g_img_dark[A], *light = g_img_light[A];
    auto inked = [](Sprite* s) {
        return [s](int x, int y) { return PixelOf(s, x, y) != s->key && Lum(s, x, y) < 40; };
    };
    const int dw = dark->Width() - 1, dh = dark->Height() - 1, c = light->Width() / 2;
    const long n = long(dw + 1) * (dh + 1), darkPixels = Count(0, 0, dw, dh, inked(dark));
    EXPECT_TRUE(darkPixels > n * 3 / 4 && darkPixels < n * 19 / 20) << darkPixels;
    EXPECT_EQ(Count(0, 0, dw, dh, [&](int x, int y) { return PixelOf(dark, x, y) != dark->key; }),
              darkPixels);
    EXPECT_EQ(Count(c - 7, c - 7, c + 6, c + 6,
                    [&](int x, int y) { return PixelOf(light, x, y) == light->key; }),
              14 * 14);
    EXPECT_GT(Count(0, 0, 4, 4, inked(light)) +
                  Count(2 * c - 5, 2 * c - 5, 2 * c - 1, 2 * c - 1, inked(light)),
              35);
}

}  // namespace
