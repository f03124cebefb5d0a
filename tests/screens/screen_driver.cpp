#include "screen_driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/shell.h"
#include "assets/catalogue.h"
#include "game/fishing_frame.h"
#include "game/round_state.h"
#include "platform/headless/headless.h"
#include "screens/intro.h"
#include "screens/options.h"
#include "screens/ranking.h"
#include "screens/title.h"

namespace screens_test {

namespace fs = std::filesystem;

namespace {

constexpr long kPassLimit = 20000;  // a route that never arrives must still end
constexpr long kTapSettle = 4;      // passes for a tap to be seen down and then up

struct Walker {
    const Route* run = nullptr;
    const LegHook* hook = nullptr;
    std::size_t leg = 0;
    bool arrived = false;
    bool closed = false;
    long k = 0;
    long nextAct = 0;

    void Arrive() {
        arrived = true;
        k = 0;
        (*hook)(static_cast<int>(leg), 0);
    }

    // One step towards the leg's screen from wherever the game is.
    void Act(BYTE target) {
        const bool toMenu = target == SCREEN_OPTIONS || target == SCREEN_INTRO;
        const bool back = target == SCREEN_OPTIONS || target == SCREEN_TITLE;
        const TitleArea& title = toMenu ? TITLE_MENU_AREA : TITLE_START_AREA;
        const MenuArea& menu = target == SCREEN_TITLE ? MENU_BACK_BUTTON : MENU_GO_BUTTON;
        const IntroButton& intro = back ? INTRO_BACK_BUTTON : INTRO_START_BUTTON;
        switch (g_screen) {
            case SCREEN_TITLE:
                headless::Tap(0, title.top + 1);
                break;
            case SCREEN_OPTIONS:
                headless::Tap(menu.left, menu.top);
                break;
            case SCREEN_INTRO:
                headless::Tap(intro.left + 1, INTRO_BUTTON_ROW_TOP + 1);
                break;
            case SCREEN_FISHING:
                if (target == SCREEN_RANKING) {
                    g_energy = 0;  // the drain ends the round within a few frames
                } else {
                    headless::Tap(0, ROUND_EXIT_AREA.top + 1);
                }
                break;
            case SCREEN_RANKING:
                headless::Tap(0, RANKING_BACK_AREA.top + 1);
                break;
            default:
                break;
        }
    }

    void Pass(long pass) {
        if (closed) {
            return;
        }
        if (arrived) {
            ++k;
            (*hook)(static_cast<int>(leg), k);
            if (k < run->legs[leg].stay) {
                return;
            }
            arrived = false;
            ++leg;
            nextAct = pass;
            if (leg == run->legs.size()) {
                closed = true;
                headless::Close();
                return;
            }
        }
        if (g_screen == run->legs[leg].screen) {
            Arrive();
        } else if (pass >= nextAct) {
            Act(run->legs[leg].screen);
            nextAct = pass + kTapSettle;
        }
        if (pass > kPassLimit && !closed) {
            ADD_FAILURE() << "route leg " << leg << " never reached";
            closed = true;
            headless::Close();
        }
    }
};

}  // namespace

test::RunResult Walk(const Route& run, const LegHook& onPass) {
    static Walker walker;
    walker.run = &run;
    walker.hook = &onPass;
    test::GameConfig config = test::PackConfig(-1);
    if (!run.deviceDir.empty()) {
        config.deviceDir = run.deviceDir;
    }
    config.automaticTimer = run.clock;
    return test::RunGame(
        config, [](long pass) { walker.Pass(pass); },
        [] {
            if (walker.run->legs.front().screen == SCREEN_TITLE) {
                walker.Arrive();
            }
        });
}

DeviceCopy::DeviceCopy() {
    std::string pattern = (fs::temp_directory_path() / "redizor-screens-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made != nullptr ? made : pattern;
    fs::copy(test::DeviceDir(), path_, fs::copy_options::recursive);
}

DeviceCopy::~DeviceCopy() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string DeviceCopy::RankingPath() const {
    return path_ + "/vorndc8/score.uc2";
}

void DeviceCopy::WriteRanking(const std::vector<std::uint8_t>* bytes) const {
    std::error_code ignored;
    fs::remove(RankingPath(), ignored);
    if (bytes == nullptr) {
        return;
    }
    std::ofstream out(RankingPath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()),
              static_cast<std::streamsize>(bytes->size()));
}

namespace {

void PutUnits(std::vector<std::uint8_t>& out, const std::u16string& text, std::size_t units) {
    for (std::size_t i = 0; i < units; ++i) {
        char16_t c = i < text.size() ? text[i] : u'_';
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
}

}  // namespace

std::vector<std::uint8_t> RankingRecord(const std::u16string& name, const std::u16string& score) {
    std::vector<std::uint8_t> out;
    PutUnits(out, name, 10);
    PutUnits(out, u" ", 1);
    PutUnits(out, score, 8);
    PutUnits(out, u" ", 1);
    return out;
}

std::vector<std::uint8_t> RankingFile(const std::vector<std::vector<std::uint8_t>>& records) {
    std::vector<std::uint8_t> out{0xFF, 0xFE};
    for (const auto& r : records) {
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

std::size_t ShownCount() {
    std::size_t n = 0;
    for (const test::CallLog::Shown& s : test::Log().shown) {
        n += s.copyRows > 0;
    }
    return n;
}

}  // namespace screens_test
