// What the game shows and plays, read back for tests: pictures' pixels, the window against
// the frame picture, and the cues and files in the call log.
#pragma once

#include <string>

#include "gfx/image.h"

namespace test {

// Pixel (x, y) of a picture, top row first.
BYTE PixelOf(const Image* image, int x, int y);
// True when the w x h block of dest at (dx, dy) shows src's block at (sx, sy) on every pixel
// where src is not its key (keyed true) or on every pixel (keyed false).
bool ShowsBlock(Image* dest, int dx, int dy, Image* src, int sx, int sy, int w, int h, bool keyed);
// True when the window shows the game's frame picture as it is now, through its palette: at
// one pixel, or everywhere.
bool ScreenShowsFrameAt(int x, int y);
bool ScreenShowsFrame();

// Cues played, and files opened, since the log was last cleared whose device path ends with
// fileName.
int CueCount(const std::string& fileName);
int OpenedCount(const std::string& fileName);

}  // namespace test
