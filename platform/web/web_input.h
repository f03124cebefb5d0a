// What the page's keys, mouse, touches and on-screen pad mean to the game. No browser calls
// here: the web backend feeds it what the browser reports, so the mapping is tested anywhere.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/types.h"

namespace web {

// A message for the game's window.
struct Post {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The handheld key for a DOM KeyboardEvent.key value; 0 for keys the handheld has not.
UINT VirtualKeyForDomKey(const std::string& key);

// The client pixel under a point given in CSS pixels from the canvas's top-left corner, for a
// canvas shown cssWidth x cssHeight; points outside are held to the nearest edge pixel.
LPARAM ClientPointFromCss(double x, double y, double cssWidth, double cssHeight);

class WebInput {
public:
    // A key went down (repeat: the browser's auto-repeat) or up. True when the key is one of
    // the handheld's, so the page must not also act on it (arrows would scroll, Space click).
    bool Key(const std::string& domKey, bool down, bool repeat, std::vector<Post>& out);

    // An on-screen pad button, standing for the handheld key vk, was pressed or let go.
    void PadButton(UINT vk, bool down, std::vector<Post>& out);

    // The stylus: the mouse's left button or the first finger on the canvas. Positions are
    // CSS pixels from the canvas's corner; a second finger, or a release with no press
    // before it, does nothing.
    void PenDown(int pointerId, double x, double y, double cssWidth, double cssHeight,
                 std::vector<Post>& out);
    void PenUp(int pointerId, double x, double y, double cssWidth, double cssHeight,
               std::vector<Post>& out);

    // The page was hidden or lost the keyboard: what is held is let go, as its releases
    // would go elsewhere.
    void ReleaseAll(std::vector<Post>& out);

    static constexpr int kMousePointer = -1;  // pointer id of the mouse; touches use their own

private:
    std::set<std::string> keysDown_;
    std::set<UINT> padDown_;
    bool penDown_ = false;
    int penPointer_ = 0;
    LPARAM penPoint_ = 0;
};

}  // namespace web
