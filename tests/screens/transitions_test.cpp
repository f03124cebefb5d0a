// Pictures into the frame: the catalogue's first load and its release, the transitions, and
// through the loop each screen's first presentation after it is entered.
#include <gtest/gtest.h>

#include "app/input.h"
#include "app/shell.h"
#include "assets/catalogue.h"
#include "game/round_state.h"
#include "screen_driver.h"
#include "screens/intro.h"
#include "screens/options.h"
#include "screens/ranking.h"
#include "screens/transitions.h"

namespace {

using screens_test::ShowsBlock;

// At each presentation: the panel, the bar's frame, and the bar's cells so far (bit k: cell k).
struct LoadingWatcher : platform::Observer {
    std::vector<int> cells;
    bool framed = true;
    void Presented(const platform::Surface&, platform::PresentReason, int) override {
        if (g_img_load != nullptr) {
            int shown = 0;
            for (int k = 0; k < 7; ++k) {
                shown |=
                    ShowsBlock(g_frameImage, 62 + 17 * k, 199, g_img_load, 17 * k, 99, 15, 9, false)
                    << k;
            }
            cells.push_back(shown);
            framed = framed &&
                     ShowsBlock(g_frameImage, 62, 100, g_img_load, 0, 0, 116, 99, false) &&
                     ShowsBlock(g_frameImage, 62, 208, g_img_load, 0, 108, 116, 17, false);
        }
    }
};

// A picture of each kind of table, as the catalogue creates and releases them by kind.
std::vector<Image*> Samples(int slot) {
    return {g_img_back[slot],    g_img_fisherman[slot][0],  g_img_exit[slot],
            g_img_fish[slot][5], g_img_shell_fish[slot][1], g_img_taken_fish[slot][7]};
}

// 57 files: loading art and backdrop, 54 pictures, the title. The bar fills a cell a presentation,
// left to right. South's slots hold art, Pacific's empty objects, Amazon's nothing.
TEST(CatalogueTest, FirstLoadShowsItsProgressAndFillsTheCatalogue) {
    LoadingWatcher watcher;
    platform::AddObserver(&watcher);
    screens_test::WithAssets([] {
        EXPECT_EQ(test::Log().filesOpened.size(), 57u);
        EXPECT_EQ(test::Log().presents, 7);
        EXPECT_TRUE(screens_test::OnlyCue("\\start.mc8"));
        for (int slot = 0; slot < REGION_COUNT; ++slot) {
            for (Image* p : Samples(slot)) {
                EXPECT_EQ(p == nullptr ? -1 : p->bitmap != nullptr, slot == 2 ? -1 : slot) << slot;
            }
        }
    });
    platform::RemoveObserver(&watcher);
    EXPECT_EQ(watcher.cells, (std::vector<int>{1, 3, 7, 15, 31, 63, 127}));
    EXPECT_TRUE(watcher.framed);
    for (int slot = 0; slot < REGION_COUNT; ++slot) {
        for (Image* p : Samples(slot)) {
            EXPECT_EQ(p, nullptr) << "released, slot " << slot;
        }
    }
    EXPECT_TRUE(!g_frameImage && !g_sceneImage && !g_img_menu && !g_img_ranking);
}

// Each clears the entered screen's first-present flag, loads its picture and starts its cue;
// LoadAssets after the first time (the menu's Back) is the title's. A round's picture goes by
// ground, its cue by difficulty; entering it sets the copies and clears score and keys.
TEST(TransitionsTest, EachLoadsItsPictureStartsItsCueAndClearsItsFlag) {
    const struct {
        void (*enter)();  // null: EnterFishing(region, difficulty)
        BYTE region, difficulty;
        const char *picture, *cue;
        BYTE* shown;
    } cases[] = {{LoadAssets, 0, 0, "start", "\\start.mc8", &g_titleShown},
                 {EnterMenu, 0, 0, "menu", "\\menu.mc8", &g_menuShown},
                 {EnterEnd, 0, 0, "end", "\\end.mc8", &g_rankingShown},
                 {EnterIntro, 0, 0, "intro", "\\intro.mc8", &g_introShown},
                 {nullptr, 2, 1, "n_set_scr", "\\n_taken_succ.mc8", &g_roundShown},
                 {nullptr, 1, 3, "p_set_scr", "\\p_taken_succ.mc8", &g_roundShown},
                 {nullptr, 3, 2, "j_set_scr", "\\j_taken_succ.mc8", &g_roundShown},
                 {nullptr, 1, 1, "p_set_scr", "\\n_taken_succ.mc8", &g_roundShown}};
    screens_test::WithAssets([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.picture);
            *c.shown = g_menuLeaving = 1;
            g_score = g_scoreShown = 1200;
            g_keyUp = g_keyDown = g_keyLeft = g_keyRight = g_keyEnter = 1;  // from earlier screens
            test::Log().Clear();
            c.enter != nullptr ? c.enter() : EnterFishing(c.region, c.difficulty);
            EXPECT_EQ(*c.shown, 0);
            EXPECT_EQ(g_menuLeaving, c.shown == &g_menuShown ? 0 : 1);
            EXPECT_EQ(test::Log().filesOpened.size(), 1u);
            EXPECT_EQ(test::OpenedCount(std::string("\\image\\") + c.picture + ".dc8"), 1);
            EXPECT_TRUE(screens_test::OnlyCue(c.cue));
            EXPECT_EQ(test::Log().presents, 0) << "no loading screen after the first";
            if (c.enter == nullptr) {
                const int keys = g_keyUp + g_keyDown + g_keyLeft + g_keyRight + g_keyEnter;
                EXPECT_EQ((std::vector<int>{g_regionIndex, g_difficultyIndex, g_difficultyLevel,
                                            g_score + g_scoreShown + keys}),
                          (std::vector<int>{c.region - 1, c.difficulty - 1, c.difficulty, 0}));
            }
        }
    });
}

// Entered, and entered again: the first pass presents with the reveal, later ones whole (the
// ranking, drawing its list on the window, presents nothing more).
class FirstPresentTest : public ::testing::TestWithParam<BYTE> {};

TEST_P(FirstPresentTest, RevealsOnArrivalThenPresentsWholeFrames) {
    const std::size_t later = GetParam() == SCREEN_RANKING ? 0 : 1;
    screens_test::Run(8, [&](long pass) {
        SCOPED_TRACE(pass);
        const long k = pass % 4;  // entered at the end of passes 0 and 4
        if (k == 0) {
            screens_test::Enter(GetParam());
        } else if (k == 1) {
            EXPECT_EQ(screens_test::ShownCount(), 15u);
        } else {
            EXPECT_EQ(screens_test::ShownCount(), later);
            EXPECT_TRUE(later == 0 || (test::Log().AllWholeFrames() && test::ScreenShowsFrame()));
        }
        test::Log().Clear();
    });
}

constexpr const char* kScreenNames[] = {"title", "options", "round", "ranking", "intro"};

INSTANTIATE_TEST_SUITE_P(Screens, FirstPresentTest,
                         ::testing::Values(SCREEN_TITLE, SCREEN_OPTIONS, SCREEN_FISHING,
                                           SCREEN_RANKING, SCREEN_INTRO),
                         [](const ::testing::TestParamInfo<BYTE>& info) {
                             return std::string(kScreenNames[info.param]);
                         });

}  // namespace
