// The title screen: three stylus areas on the left edge and a waving flag.
#pragma once

#include "platform/types.h"

extern BYTE g_flagFrame;      // flag animation counter, 0..200
extern BYTE g_exitRequested;  // the exit area has been used; never cleared

// Frame handler of its screen: called once per main-loop pass while the screen is current.
void TitleFrame();

// The stylus areas in window pixels, in the order the screen tests them; the data pack's
// generator letters a sign exactly over each. Every bound is exclusive: an area holds the
// points with top < y < bottom and x < right, and nothing bounds it on the left.
struct TitleArea {
    INT top, bottom, right;
};

constexpr TitleArea TITLE_START_AREA{219, 232, 33};  // a round at once
constexpr TitleArea TITLE_EXIT_AREA{240, 254, 41};   // the exit cue, then quit
constexpr TitleArea TITLE_MENU_AREA{261, 274, 50};   // the options menu
