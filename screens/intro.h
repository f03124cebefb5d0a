// The intro page between the options menu and the round: an animated portrait, a profile
// card, a favourites strip and a scrolling story, all chosen by the difficulty.
#pragma once

#include "platform/types.h"

extern BYTE g_introTick;    // portrait animation, 0..240; keeps counting across visits
extern WORD g_storyScroll;  // story position, restarted whenever the page is left
extern BYTE g_introShown;   // first-present flag

// Frame handler of its screen: called once per main-loop pass while the screen is current.
void IntroFrame();

// The two stylus buttons in window pixels; the data pack's generator draws each exactly over
// its area. Every bound is exclusive. Both buttons lie in one row, tested first:
// INTRO_BUTTON_ROW_TOP < y < INTRO_BUTTON_ROW_BOTTOM; a button then holds left < x < right.
constexpr INT INTRO_BUTTON_ROW_TOP = 268;
constexpr INT INTRO_BUTTON_ROW_BOTTOM = 282;

struct IntroButton {
    INT left, right;
};

constexpr IntroButton INTRO_BACK_BUTTON{40, 95};     // back to the options menu
constexpr IntroButton INTRO_START_BUTTON{145, 200};  // the round
