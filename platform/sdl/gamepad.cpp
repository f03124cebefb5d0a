/*
 * Turns SDL controller events into posted window messages and redraw requests. Each pad's d-pad,
 * stick and south button are kept in pads_ by instance id. After a change, Sync compares what all
 * pads hold together with what was last posted and emits only the differences, so two pads holding
 * left give a single key-down. While the cursor is shown, direction keys are withheld, and Advance
 * must be called repeatedly with a rising clock to glide the cursor.
 */
#include "platform/sdl/gamepad.h"

#include <algorithm>
#include <cmath>

#include "platform/core/window_state.h"
#include "platform/window.h"

namespace sdl {

namespace {

// Indexed by Direction, so the order must stay left, up, right, down.
constexpr UINT kDirectionKeys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
// SDL's largest axis value; the negative side reaches -32768, which StickSpeed caps through its
// min with 1.
constexpr int kAxisMost = 32767;

HostAction Post(UINT message, WPARAM wParam, LPARAM lParam = 0) {
    return HostAction{HostAction::Kind::kPost, message, wParam, lParam};
}

HostAction Redraw() {
    return HostAction{HostAction::Kind::kRedraw};
}

// -1, 0 or 1 for a stick axis, keeping its last direction until it falls back under the
// release threshold.
int StickDirection(int current, int value) {
    // Hysteresis example: after a push to 20000 the direction is 1, and at 12000 it stays 1
    // because 12000 ≥ 9000; starting from 0, 12000 is below kStickPress and gives 0.
    if (current > 0 && value >= Gamepad::kStickRelease) {
        return 1;
    }
    if (current < 0 && value <= -Gamepad::kStickRelease) {
        return -1;
    }
    if (value >= Gamepad::kStickPress) {
        return 1;
    }
    if (value <= -Gamepad::kStickPress) {
        return -1;
    }
    return 0;
}

// Cursor speed for one stick axis: none in the dead zone, then growing with the square of the
// deflection, so small movements place it finely.
double StickSpeed(int value) {
    // Example: value 20580 is 12580 past the dead zone, t = 12580 / 24767 ≈ 0.508, and the speed
    // is 200 × 0.258 ≈ 51.6 pixels per second.
    double beyond = std::abs(value) - Gamepad::kCursorDeadZone;
    if (beyond <= 0) {
        return 0;
    }
    double t = std::min(1.0, beyond / (kAxisMost - Gamepad::kCursorDeadZone));
    return (value < 0 ? -1 : 1) * Gamepad::kStickCursorSpeed * t * t;
}

}  // namespace

// Starts centred, in doubles, so fractional motion from Advance accumulates across calls.
Gamepad::Gamepad() : cursorX_(platform::kClientWidth / 2), cursorY_(platform::kClientHeight / 2) {}

int Gamepad::CursorX() const {
    return static_cast<int>(std::floor(cursorX_));
}

int Gamepad::CursorY() const {
    return static_cast<int>(std::floor(cursorY_));
}

bool Gamepad::DirectionHeld(Direction d) const {
    for (const auto& [id, pad] : pads_) {
        // SDL's y axis grows downward, so up is the negated y direction.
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

bool Gamepad::CursorMoving() const {
    if (!cursorShown_) {
        return false;
    }
    for (const auto& [id, pad] : pads_) {
        // A held d-pad counts even during its hold delay, before Advance starts moving the cursor.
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

void Gamepad::Sync(std::vector<HostAction>& out) {
    for (int d = 0; d < kDirections; ++d) {
        // want is false while the cursor is shown, so showing it posts key-ups for any directions
        // still down.
        bool want = !cursorShown_ && DirectionHeld(Direction(d));
        if (want != directionSent_[d]) {
            directionSent_[d] = want;
            out.push_back(Post(want ? WM_KEYDOWN : WM_KEYUP, kDirectionKeys[d]));
        }
    }
    bool action = false, pen = false;
    for (const auto& [id, pad] : pads_) {
        // Uses the kind fixed at press time, so toggling the cursor while A is held does not
        // change what its release ends.
        action |= pad.south == Press::kActionKey;
        pen |= pad.south == Press::kTap;
    }
    if (action != actionSent_) {
        actionSent_ = action;
        out.push_back(Post(action ? WM_KEYDOWN : WM_KEYUP, VK_RETURN));
    }
    if (pen != penSent_) {
        penSent_ = pen;
        // Both the down and the up are placed at the cursor's current pixel, so a cursor moved
        // during a tap lifts the pen somewhere else.
        out.push_back(
            Post(pen ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, ClientPoint(CursorX(), CursorY())));
    }
}

void Gamepad::MoveCursorTo(double x, double y, std::vector<HostAction>& out) {
    int oldX = CursorX(), oldY = CursorY();
    // Just short of the far edge, so the pixel under it stays inside the client area.
    cursorX_ = std::clamp(x, 0.0, platform::kClientWidth - 1e-6);
    cursorY_ = std::clamp(y, 0.0, platform::kClientHeight - 1e-6);
    // A redraw is requested only when the whole-pixel position changes, not for sub-pixel drift.
    if (CursorX() != oldX || CursorY() != oldY) {
        out.push_back(Redraw());
    }
}

void Gamepad::Nudge(Direction d, std::vector<HostAction>& out) {
    double dx = d == kLeft ? -1 : d == kRight ? 1 : 0;
    double dy = d == kUp ? -1 : d == kDown ? 1 : 0;
    // Starts from the whole pixel, so any fractional part of the position is dropped.
    MoveCursorTo(CursorX() + dx, CursorY() + dy, out);
}

void Gamepad::Button(Pad& pad, int button, bool down, std::vector<HostAction>& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: {
            Direction d = button == SDL_CONTROLLER_BUTTON_DPAD_LEFT    ? kLeft
                          : button == SDL_CONTROLLER_BUTTON_DPAD_UP    ? kUp
                          : button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? kRight
                                                                       : kDown;
            // Only a fresh press nudges, not a repeated down. Press and release both restart the
            // hold time, so Advance's delay counts from the press.
            if (down && !pad.dpad[d] && cursorShown_) {
                Nudge(d, out);
            }
            pad.dpad[d] = down;
            pad.dpadHeldMs[d] = 0;
            break;
        }
        case SDL_CONTROLLER_BUTTON_A:
            // A second down while already pressed leaves the kind unchanged.
            if (down && pad.south == Press::kNone) {
                pad.south = cursorShown_ ? Press::kTap : Press::kActionKey;
            } else if (!down) {
                pad.south = Press::kNone;
            }
            break;
        case SDL_CONTROLLER_BUTTON_Y:
        case SDL_CONTROLLER_BUTTON_BACK:
            if (down) {
                // Toggles on press only; the Sync after the switch releases or restores the
                // direction keys.
                cursorShown_ = !cursorShown_;
                out.push_back(Redraw());
            }
            break;
        default:
            break;
    }
    Sync(out);
}

void Gamepad::Axis(Pad& pad, int axis, int value) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad.stickX = value;
        pad.stickDirX = StickDirection(pad.stickDirX, value);
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad.stickY = value;
        pad.stickDirY = StickDirection(pad.stickDirY, value);
    }
}

std::vector<HostAction> Gamepad::Translate(const SDL_Event& event) {
    std::vector<HostAction> out;
    switch (event.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // operator[] creates a Pad for a controller seen for the first time, so no added event
            // is needed.
            Button(pads_[event.cbutton.which], event.cbutton.button,
                   event.type == SDL_CONTROLLERBUTTONDOWN, out);
            break;
        case SDL_CONTROLLERAXISMOTION:
            Axis(pads_[event.caxis.which], event.caxis.axis, event.caxis.value);
            Sync(out);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Syncing after the erase posts releases for whatever only that pad held.
            if (pads_.erase(event.cdevice.which) != 0) {
                Sync(out);
                if (pads_.empty() && cursorShown_) {
                    cursorShown_ = false;  // no pad left to move it
                    out.push_back(Redraw());
                }
            }
            break;
        default:
            break;
    }
    return out;
}

std::vector<HostAction> Gamepad::ReleaseAll() {
    std::vector<HostAction> out;
    for (auto& [id, pad] : pads_) {
        // The pads stay in the map, so their later events keep working.
        pad = Pad{};
    }
    Sync(out);
    return out;
}

std::vector<HostAction> Gamepad::Advance(std::uint64_t nowMs) {
    std::vector<HostAction> out;
    // The first call only records the clock, and a clock that does not rise gives a zero step.
    std::uint64_t stepMs = advanced_ && nowMs > lastAdvanceMs_ ? nowMs - lastAdvanceMs_ : 0;
    // Example: a 300 ms gap moves the cursor as if only 50 ms had passed.
    stepMs = std::min(stepMs, kLongestStepMs);
    advanced_ = true;
    lastAdvanceMs_ = nowMs;
    // The clock is recorded even while the cursor is hidden, so showing it later does not cause a
    // jump.
    if (!cursorShown_ || stepMs == 0) {
        return out;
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
            // Example: held for 230 ms with a 50 ms step, the hold reaches 280 and counting starts
            // from 250. The share is 30 / 50 = 0.6, so this step moves at 60 pixels per second.
            std::uint64_t from = std::max(before, kDpadHoldDelayMs);
            if (pad.dpadHeldMs[d] <= from) {
                continue;
            }
            double share = double(pad.dpadHeldMs[d] - from) / double(stepMs);
            double v = kDpadCursorSpeed * share;
            vx += d == kLeft ? -v : d == kRight ? v : 0;
            vy += d == kUp ? -v : d == kDown ? v : 0;
        }
    }
    // Several pads, or the stick plus the d-pad, together never exceed the stick's top speed.
    vx = std::clamp(vx, -kStickCursorSpeed, kStickCursorSpeed);
    vy = std::clamp(vy, -kStickCursorSpeed, kStickCursorSpeed);
    double seconds = double(stepMs) / 1000.0;
    MoveCursorTo(cursorX_ + vx * seconds, cursorY_ + vy * seconds, out);
    return out;
}

}  // namespace sdl
