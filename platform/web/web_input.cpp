/*
 * Turns browser key, pad and pointer events into the game's key and button messages, appended to
 * out. Held keys, pad buttons and the one pen pointer are remembered, so a release posts only
 * after its press, and ReleaseAll posts the ups for everything still held.
 */
#include "platform/web/web_input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/window_state.h"
#include "platform/window.h"

namespace web {

UINT VirtualKeyForDomKey(const std::string& key) {
    if (key == "ArrowLeft")
        return VK_LEFT;
    if (key == "ArrowUp")
        return VK_UP;
    if (key == "ArrowRight")
        return VK_RIGHT;
    if (key == "ArrowDown")
        return VK_DOWN;
    // Space is reported as " " (older browsers: "Spacebar"); the keypad's Enter as "Enter".
    if (key == "Enter" || key == " " || key == "Spacebar")
        return VK_RETURN;
    // Any other key gives 0, which Key takes as not the game's and reports false.
    return 0;
}

LPARAM ClientPointFromCss(double x, double y, double cssWidth, double cssHeight) {
    int px = 0;
    int py = 0;
    if (cssWidth > 0 && cssHeight > 0) {
        // The CSS position is scaled to client pixels, then clamped inside the client. On a canvas
        // twice the client's width, x 100 gives pixel 50. A canvas of zero size gives the top-left
        // pixel.
        px = static_cast<int>(std::floor(x * platform::kClientWidth / cssWidth));
        py = static_cast<int>(std::floor(y * platform::kClientHeight / cssHeight));
    }
    px = std::clamp(px, 0, platform::kClientWidth - 1);
    py = std::clamp(py, 0, platform::kClientHeight - 1);
    // x goes in the low word, y in the high.
    return MAKELPARAM(static_cast<WORD>(px), static_cast<WORD>(py));
}

bool WebInput::Key(const std::string& domKey, bool down, bool repeat, std::vector<Post>& out) {
    UINT vk = VirtualKeyForDomKey(domKey);
    if (vk == 0) {
        return false;
    }
    if (!down) {
        // A release of a key never seen pressed posts nothing, yet is still taken as handled.
        if (keysDown_.erase(domKey) != 0) {
            out.push_back({WM_KEYUP, vk, 0});
        }
        return true;
    }
    // The handheld repeats a held key as further presses; a repeat whose first press went
    // elsewhere (the key was already down when the page got the keyboard) is not one.
    if (repeat && keysDown_.count(domKey) == 0) {
        return true;
    }
    keysDown_.insert(domKey);
    out.push_back({WM_KEYDOWN, vk, 0});
    return true;
}

void WebInput::PadButton(UINT vk, bool down, std::vector<Post>& out) {
    if (down) {
        // insert reports false for a button already down, so a second press posts nothing.
        if (padDown_.insert(vk).second) {
            out.push_back({WM_KEYDOWN, vk, 0});
        }
    } else if (padDown_.erase(vk) != 0) {
        out.push_back({WM_KEYUP, vk, 0});
    }
}

void WebInput::PenDown(int pointerId, double x, double y, double cssWidth, double cssHeight,
                       std::vector<Post>& out) {
    // Only one pointer is the pen. A press while it is down is ignored, and only that pointer
    // lifts it.
    if (penDown_) {
        return;
    }
    penDown_ = true;
    penPointer_ = pointerId;
    penPoint_ = ClientPointFromCss(x, y, cssWidth, cssHeight);
    out.push_back({WM_LBUTTONDOWN, 0, penPoint_});
}

void WebInput::PenUp(int pointerId, double x, double y, double cssWidth, double cssHeight,
                     std::vector<Post>& out) {
    if (!penDown_ || pointerId != penPointer_) {
        return;
    }
    penDown_ = false;
    penPoint_ = ClientPointFromCss(x, y, cssWidth, cssHeight);
    out.push_back({WM_LBUTTONUP, 0, penPoint_});
}

void WebInput::ReleaseAll(std::vector<Post>& out) {
    for (const std::string& key : keysDown_) {
        out.push_back({WM_KEYUP, VirtualKeyForDomKey(key), 0});
    }
    keysDown_.clear();
    for (UINT vk : padDown_) {
        out.push_back({WM_KEYUP, vk, 0});
    }
    padDown_.clear();
    if (penDown_) {
        penDown_ = false;
        // The pen is lifted at its last known point.
        out.push_back({WM_LBUTTONUP, 0, penPoint_});
    }
}

}  // namespace web
