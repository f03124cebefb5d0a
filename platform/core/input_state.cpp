#include "platform/core/input_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/window_state.h"
#include "platform/window.h"

namespace platform {

namespace {

constexpr UINT kDirectionKeys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
constexpr int kAxisMost = 32767;

// A client pixel coordinate, held inside 0 .. size - 1 (a NaN too).
WORD ClientCoordinate(double v, int size) {
    return v >= 0 ? static_cast<WORD>(std::min(v, size - 1.0)) : 0;
}

// -1, 0 or 1 for a stick axis, keeping its last direction until it falls back under the
// release threshold.
int StickDirection(int current, int value) {
    if (current > 0 && value >= InputState::kStickRelease) {
        return 1;
    }
    if (current < 0 && value <= -InputState::kStickRelease) {
        return -1;
    }
    if (value >= InputState::kStickPress) {
        return 1;
    }
    if (value <= -InputState::kStickPress) {
        return -1;
    }
    return 0;
}

// Cursor speed for one stick axis: none in the dead zone, then growing with the square of the
// deflection, so small movements place it finely.
double StickSpeed(int value) {
    double beyond = std::abs(value) - InputState::kCursorDeadZone;
    if (beyond <= 0) {
        return 0;
    }
    double t = std::min(1.0, beyond / (kAxisMost - InputState::kCursorDeadZone));
    return (value < 0 ? -1 : 1) * InputState::kStickCursorSpeed * t * t;
}

}  // namespace

HostKey HostKeyOf(UINT vk) {
    switch (vk) {
        case kVkP:
        case kVkPause:
            return HostKey::kPause;
        case kVkM:
            return HostKey::kMute;
        case kVkF1:
            return HostKey::kHelp;
        case kVkTab:
            return HostKey::kCursor;
        default:
            return HostKey::kNone;
    }
}

void PostToGameWindow(UINT message, WPARAM wParam, LPARAM lParam) {
    if (HWND window = GameWindow()) {
        PostMessageW(window, message, wParam, lParam);
    }
}

InputState::InputState(Sink sink, HostKeySink hostKeys)
    : sink_(std::move(sink)),
      hostKeys_(std::move(hostKeys)),
      cursorX_(kClientWidth / 2),
      cursorY_(kClientHeight / 2) {}

void InputState::Key(int code, UINT vk, bool down, bool repeat) {
    if (HostKey host = HostKeyOf(vk); host != HostKey::kNone) {
        if (down && !repeat) {
            HostKeyPressed(host);
        }
        return;
    }
    if (auto cursorKey = cursorKeys_.find(code); cursorKey != cursorKeys_.end()) {
        if (!down) {  // its repeats are nothing: a held key moves the cursor steadily itself
            PadButton button = cursorKey->second;
            cursorKeys_.erase(cursorKey);
            PadButtonChanged(kKeyboardPad, button, false);
        }
        return;
    }
    auto held = keys_.find(code);
    if (down && !repeat) {
        if (paused_) {
            return;  // the game is not there to see it
        }
        if (cursorShown_) {
            // The direction keys come in the d-pad's order.
            PadButton button = vk == VK_RETURN ? PadButton::kSouth : PadButton(vk - VK_LEFT);
            cursorKeys_[code] = button;
            PadButtonChanged(kKeyboardPad, button, true);
            return;
        }
        keys_[code] = vk;
    } else if (held == keys_.end()) {
        return;  // its press went elsewhere (held before the focus came) or was not the game's
    } else if (!down) {
        keys_.erase(held);
    }
    sink_(down ? WM_KEYDOWN : WM_KEYUP, vk, 0);
}

void InputState::HostKeyPressed(HostKey key) {
    switch (key) {
        case HostKey::kPause:
            paused_ = !paused_;
            redraw_ = true;  // the paused mark
            if (paused_) {
                ReleaseAll();  // what is let go meanwhile would reach the game only on resume
            }
            break;
        case HostKey::kMute:
            muted_ = !muted_;
            break;
        case HostKey::kCursor:
            ToggleCursor();
            break;
        case HostKey::kHelp:
        case HostKey::kNone:
            break;
    }
    if (hostKeys_) {
        hostKeys_(key);
    }
}

void InputState::ToggleCursor() {
    ReleaseKeys();  // the arrows, Enter and Space change meaning
    cursorShown_ = !cursorShown_;
    redraw_ = true;
    Sync();
}

void InputState::Pen(std::int64_t pointer, bool down, double x, double y) {
    if (down && paused_) {
        return;
    }
    // A press in the bars around the picture touches nothing (the game would take it for one on
    // the picture's edge); a release there still lifts the pen, held at the edge.
    bool inside = x >= 0 && x < kClientWidth && y >= 0 && y < kClientHeight;  // NaN is outside
    if (down ? penDown_ || !inside : !penDown_ || pointer != penPointer_) {
        return;
    }
    penDown_ = down;
    penPointer_ = pointer;
    penPoint_ = MAKELPARAM(ClientCoordinate(x, kClientWidth), ClientCoordinate(y, kClientHeight));
    sink_(down ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, penPoint_);
}

int InputState::CursorX() const {
    return static_cast<int>(std::floor(cursorX_));
}

int InputState::CursorY() const {
    return static_cast<int>(std::floor(cursorY_));
}

bool InputState::TakeRedraw() {
    return std::exchange(redraw_, false);
}

bool InputState::DirectionHeld(Direction d) const {
    for (const auto& [id, pad] : pads_) {
        int stick = d == kLeft    ? -pad.stickDirX
                    : d == kRight ? pad.stickDirX
                    : d == kUp    ? -pad.stickDirY
                                  : pad.stickDirY;
        if (pad.dpad[d] || stick > 0) {
            return true;
        }
    }
    return false;
}

bool InputState::CursorMoving() const {
    if (!cursorShown_) {
        return false;
    }
    for (const auto& [id, pad] : pads_) {
        if (StickSpeed(pad.stickX) != 0 || StickSpeed(pad.stickY) != 0) {
            return true;
        }
        for (bool held : pad.dpad) {
            if (held) {
                return true;
            }
        }
    }
    return false;
}

void InputState::Sync() {
    for (int d = 0; d < kDirections; ++d) {
        bool want = !cursorShown_ && DirectionHeld(Direction(d));
        if (want != directionSent_[d]) {
            directionSent_[d] = want;
            sink_(want ? WM_KEYDOWN : WM_KEYUP, kDirectionKeys[d], 0);
        }
    }
    bool action = false, tap = false;
    for (const auto& [id, pad] : pads_) {
        action |= pad.south == Press::kActionKey;
        tap |= pad.south == Press::kTap;
    }
    if (action != actionSent_) {
        actionSent_ = action;
        sink_(action ? WM_KEYDOWN : WM_KEYUP, VK_RETURN, 0);
    }
    if (tap != tapSent_) {
        tapSent_ = tap;
        Pen(kCursorPointer, tap, CursorX(), CursorY());
    }
}

void InputState::MoveCursorTo(double x, double y) {
    int oldX = CursorX(), oldY = CursorY();
    // Just short of the far edge, so the pixel under it stays inside the client area.
    cursorX_ = std::clamp(x, 0.0, kClientWidth - 1e-6);
    cursorY_ = std::clamp(y, 0.0, kClientHeight - 1e-6);
    redraw_ |= CursorX() != oldX || CursorY() != oldY;
}

void InputState::Nudge(Direction d) {
    double dx = d == kLeft ? -1 : d == kRight ? 1 : 0;
    double dy = d == kUp ? -1 : d == kDown ? 1 : 0;
    MoveCursorTo(CursorX() + dx, CursorY() + dy);
}

void InputState::PadButtonChanged(int id, PadButton button, bool down) {
    if (down && paused_) {
        return;
    }
    Pad& pad = pads_[id];
    switch (button) {
        case PadButton::kLeft:
        case PadButton::kUp:
        case PadButton::kRight:
        case PadButton::kDown: {
            auto d = static_cast<Direction>(button);  // the same order
            if (down && !pad.dpad[d] && cursorShown_) {
                Nudge(d);
            }
            pad.dpad[d] = down;
            pad.dpadHeldMs[d] = 0;
            break;
        }
        case PadButton::kSouth:
            if (down && pad.south == Press::kNone) {
                pad.south = cursorShown_ ? Press::kTap : Press::kActionKey;
            } else if (!down) {
                pad.south = Press::kNone;
            }
            break;
        case PadButton::kNorth:
        case PadButton::kBack:
            if (down) {
                ToggleCursor();
            }
            break;
    }
    Sync();
}

void InputState::PadStickMoved(int id, PadAxis axis, int value) {
    if (paused_) {
        return;
    }
    Pad& pad = pads_[id];
    if (axis == PadAxis::kX) {
        pad.stickX = value;
        pad.stickDirX = StickDirection(pad.stickDirX, value);
    } else {
        pad.stickY = value;
        pad.stickDirY = StickDirection(pad.stickDirY, value);
    }
    Sync();
}

void InputState::PadRemoved(int id) {
    if (pads_.erase(id) == 0) {
        return;
    }
    Sync();
    if (pads_.empty() && cursorShown_) {
        cursorShown_ = false;  // no pad left to move it
        redraw_ = true;
    }
}

void InputState::ReleaseKeys() {
    for (const auto& [code, vk] : keys_) {
        sink_(WM_KEYUP, vk, 0);
    }
    keys_.clear();
    cursorKeys_.clear();
    pads_.erase(kKeyboardPad);
}

void InputState::ReleaseAll() {
    ReleaseKeys();
    for (auto& [id, pad] : pads_) {
        pad = Pad{};
    }
    Sync();
    if (penDown_) {
        penDown_ = false;
        sink_(WM_LBUTTONUP, 0, penPoint_);
    }
}

void InputState::Advance(std::uint64_t nowMs) {
    std::uint64_t stepMs = advanced_ && nowMs > lastAdvanceMs_ ? nowMs - lastAdvanceMs_ : 0;
    stepMs = std::min(stepMs, kLongestStepMs);
    advanced_ = true;
    lastAdvanceMs_ = nowMs;
    if (!cursorShown_ || stepMs == 0) {
        return;
    }
    double vx = 0, vy = 0;
    for (auto& [id, pad] : pads_) {
        vx += StickSpeed(pad.stickX);
        vy += StickSpeed(pad.stickY);
        for (int d = 0; d < kDirections; ++d) {
            if (!pad.dpad[d]) {
                continue;
            }
            // Only the part of this step past the hold delay moves the cursor.
            std::uint64_t before = pad.dpadHeldMs[d];
            pad.dpadHeldMs[d] += stepMs;
            std::uint64_t from = std::max(before, kDpadHoldDelayMs);
            if (pad.dpadHeldMs[d] <= from) {
                continue;
            }
            double v = kDpadCursorSpeed * double(pad.dpadHeldMs[d] - from) / double(stepMs);
            vx += d == kLeft ? -v : d == kRight ? v : 0;
            vy += d == kUp ? -v : d == kDown ? v : 0;
        }
    }
    vx = std::clamp(vx, -kStickCursorSpeed, kStickCursorSpeed);
    vy = std::clamp(vy, -kStickCursorSpeed, kStickCursorSpeed);
    double seconds = double(stepMs) / 1000.0;
    MoveCursorTo(cursorX_ + vx * seconds, cursorY_ + vy * seconds);
}

}  // namespace platform
