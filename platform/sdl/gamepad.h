// Game controllers as the handheld's controls: the d-pad and the left stick are the direction
// keys, the south button (A) the action key. The screens around the round want the stylus, so
// the north button (Y) or Back shows a cursor instead, which the stick and d-pad move and the
// south button taps with; while it is shown the direction keys stay up.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/sdl/input.h"

namespace sdl {

class Gamepad {
public:
    // The stick turns a direction key on past kStickPress and off again only under
    // kStickRelease, so a stick resting near one threshold does not chatter.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 9000;
    // The cursor ignores a stick this close to the middle, and moves at most this fast.
    static constexpr int kCursorDeadZone = 8000;
    static constexpr double kStickCursorSpeed = 200;  // client pixels per second
    // A d-pad press nudges the cursor one pixel; held past the delay it moves steadily.
    static constexpr double kDpadCursorSpeed = 100;
    static constexpr std::uint64_t kDpadHoldDelayMs = 250;
    // A late Advance moves the cursor as if only this long had passed, not in one leap.
    static constexpr std::uint64_t kLongestStepMs = 50;

    Gamepad();

    // Messages for a controller event (button, axis, removal); nothing for other events.
    // A cursor shown, hidden or nudged adds a redraw.
    std::vector<HostAction> Translate(const SDL_Event& event);
    // Moves a shown cursor for the time since the last call; a redraw when it moved a pixel.
    std::vector<HostAction> Advance(std::uint64_t nowMs);
    // Lets go of everything held on every pad: their releases will not arrive (the window
    // lost focus).
    std::vector<HostAction> ReleaseAll();

    bool CursorShown() const { return cursorShown_; }
    int CursorX() const;
    int CursorY() const;
    // True while something held would move the shown cursor.
    bool CursorMoving() const;

private:
    enum Direction { kLeft, kUp, kRight, kDown, kDirections };
    // What a south-button press began as; its release ends the same thing.
    enum class Press { kNone, kActionKey, kTap };
    struct Pad {
        std::array<bool, kDirections> dpad{};
        std::array<std::uint64_t, kDirections> dpadHeldMs{};
        int stickX = 0, stickY = 0;        // raw axis values
        int stickDirX = 0, stickDirY = 0;  // -1, 0 or 1, after the thresholds
        Press south = Press::kNone;
    };

    void Button(Pad& pad, int button, bool down, std::vector<HostAction>& out);
    void Axis(Pad& pad, int axis, int value);
    void Nudge(Direction d, std::vector<HostAction>& out);
    void MoveCursorTo(double x, double y, std::vector<HostAction>& out);
    // Brings the messages the game has seen in line with what the pads now hold.
    void Sync(std::vector<HostAction>& out);
    bool DirectionHeld(Direction d) const;

    std::map<SDL_JoystickID, Pad> pads_;
    std::array<bool, kDirections> directionSent_{};
    bool actionSent_ = false;
    bool penSent_ = false;
    bool cursorShown_ = false;
    double cursorX_, cursorY_;
    bool advanced_ = false;
    std::uint64_t lastAdvanceMs_ = 0;
};

}  // namespace sdl
