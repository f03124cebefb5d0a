#pragma once

#include "platform/types.h"

// One frame of the fishing round: called once per main-loop pass during a round.
void FishingFrame();

// The exit button's stylus area, back to the options menu, in window pixels. Both bounds are
// exclusive: the area holds the points with y > top and x < right, down to the screen's bottom
// and with nothing bounding it on the left.
struct RoundArea {
    INT top, right;
};

constexpr RoundArea ROUND_EXIT_AREA{270, 50};
