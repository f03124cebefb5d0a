// The options menu: fishing ground and difficulty lines, and the Back and Go buttons, which
// arm on the press and act on the release.
#pragma once

#include "platform/types.h"

extern BYTE g_region;      // 1 Pacific, 2 South, 3 Amazon
extern BYTE g_difficulty;  // 1 easy, 2 normal, 3 hard
extern BYTE g_menuArmed;   // a press on Back or Go waits for its release
extern BYTE g_menuShown;   // first-present flag
extern BYTE g_menuLeaving;

// Frame handler of its screen: called once per main-loop pass while the screen is current.
void OptionsFrame();

// The stylus areas in window pixels; the data pack's generator draws each line's pill and each
// button exactly over its area. Both end values belong to an area: it holds the points with
// left <= x <= right and top <= y <= bottom.
struct MenuArea {
    INT left, top, right, bottom;
};

// Back and Go are only looked for inside the button row, whose bounds are exclusive:
// MENU_BUTTON_ROW_TOP < y < MENU_BUTTON_ROW_BOTTOM.
constexpr INT MENU_BUTTON_ROW_TOP = 272;
constexpr INT MENU_BUTTON_ROW_BOTTOM = 288;
constexpr MenuArea MENU_BACK_BUTTON{7, 273, 54, 287};
constexpr MenuArea MENU_GO_BUTTON{206, 273, 233, 287};

// The fishing-ground lines (g_region 1 to 3) and the difficulty lines (g_difficulty 1 to 3).
constexpr MenuArea MENU_PACIFIC_LINE{90, 92, 149, 104};
constexpr MenuArea MENU_SOUTH_LINE{76, 117, 169, 128};
constexpr MenuArea MENU_AMAZON_LINE{89, 142, 155, 153};
constexpr MenuArea MENU_EASY_LINE{118, 206, 160, 219};
constexpr MenuArea MENU_NORMAL_LINE{107, 231, 174, 244};
constexpr MenuArea MENU_HARD_LINE{119, 253, 162, 266};
