// Pictures of the front-end screens for the documentation, written only when asked:
//   REDIZOR_SCREENSHOT_DIR=$PWD/docs/screenshots ctest --test-dir build -R ScreenshotsTest
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/shell.h"
#include "platform/headless/headless.h"
#include "screen_driver.h"
#include "screens/options.h"

TEST(ScreenshotsTest, WritesTitleOptionsIntroAndRanking) {
    const char* dir = std::getenv("REDIZOR_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') {
        GTEST_SKIP() << "set REDIZOR_SCREENSHOT_DIR to write the screenshots";
    }
    const char* names[] = {"title", "options", "intro", "ranking"};
    const BYTE next[] = {SCREEN_OPTIONS, SCREEN_INTRO, SCREEN_RANKING, SCREEN_TITLE};
    int written = 0;
    screens_test::Run(800, [&](long pass) {
        if (pass % 200 == 199) {  // long enough for the intro's story to rise
            written +=
                headless::SaveScreenshot(std::string(dir) + "/" + names[pass / 200] + ".png");
            g_region = g_difficulty = pass == 199 ? 3 : 1;  // the options show Amazon and Hard
            screens_test::Enter(next[pass / 200]);
        }
    });
    EXPECT_EQ(written, 4);
}
