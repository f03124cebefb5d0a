// What the player holds on a host's controls, as the handheld's key and stylus messages for the
// game's window. Plain C++: each windowed backend feeds it what its host reports (keys, mouse,
// fingers, game controllers, a page's on-screen pad), and it keeps what is held, so that every
// press the game sees is released once and only presses the game saw repeat or release.
//
// The stylus is one point: the first pointer down (mouse, finger or the gamepad's cursor)
// plays it until it is lifted. A game controller's d-pad and left stick are the direction keys,
// its south button the action key; the screens around the round want the stylus, so the north
// button or Back shows a cursor instead, which the stick and d-pad move and the south button
// taps with; while it is shown the direction keys stay up. Tab shows it for the keyboard too:
// the arrows then move it as the d-pad does, Enter or Space taps (showing or hiding it lets go
// of what the keyboard holds, whose keys change meaning).
//
// A few keys are the host's own and never the game's, so that a recorded session replays the
// same with or without them: P or Pause pauses (the backend waits as for an unfocused window,
// and the game's input is held back), M mutes the cues, F1 asks for the help, Tab toggles the
// cursor. Backends name keys by Win32 virtual-key code, so each keeps only its translation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/types.h"

namespace platform {

// A game controller's buttons the handheld has a use for, by their place on the pad (the d-pad
// first, in the order of the direction keys).
enum class PadButton { kLeft, kUp, kRight, kDown, kSouth, kNorth, kBack };
// The left stick's axes.
enum class PadAxis { kX, kY };

// The host's own keys by virtual-key code.
constexpr UINT kVkTab = 0x09, kVkPause = 0x13, kVkF1 = 0x70, kVkM = 'M', kVkP = 'P';
enum class HostKey { kNone, kPause, kMute, kHelp, kCursor };
HostKey HostKeyOf(UINT vk);

// Posts to the game's window, if it is open.
void PostToGameWindow(UINT message, WPARAM wParam, LPARAM lParam);

class InputState {
public:
    using Sink = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;
    // Told of a host key press once the state has taken it (to stop the cue, show the help).
    using HostKeySink = std::function<void(HostKey key)>;

    // Pointer ids of the stylus's players besides fingers (which bring their own).
    static constexpr std::int64_t kMousePointer = -1;
    static constexpr std::int64_t kCursorPointer = -2;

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

    explicit InputState(Sink sink = PostToGameWindow, HostKeySink hostKeys = {});

    // A host key (code: the host's own name for it) standing for the virtual key vk (the
    // handheld's, or one of the host's own) went down, repeated (the host's auto-repeat, which
    // the handheld delivers as further presses) or up.
    void Key(int code, UINT vk, bool down, bool repeat);

    // The stylus at (x, y) in client pixels: pressed only inside the client area, released
    // anywhere (held inside it).
    void Pen(std::int64_t pointer, bool down, double x, double y);

    // Game controllers, told apart by pad id; a pad is known from its first event.
    void PadButtonChanged(int pad, PadButton button, bool down);
    void PadStickMoved(int pad, PadAxis axis, int value);  // value: -32768 to 32767
    void PadRemoved(int pad);
    // Moves a shown cursor for the time since the last call.
    void Advance(std::uint64_t nowMs);

    // Lets go of everything held: its releases will not arrive (the window lost focus).
    void ReleaseAll();

    bool Paused() const { return paused_; }
    bool Muted() const { return muted_; }
    bool CursorShown() const { return cursorShown_; }
    int CursorX() const;
    int CursorY() const;
    // True while something held would move the shown cursor.
    bool CursorMoving() const;
    // True once after the cursor was shown, hidden or moved by a pixel, or the game paused or
    // resumed: the window must be drawn again, with the host's marks as they now are.
    bool TakeRedraw();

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

    void HostKeyPressed(HostKey key);
    void ToggleCursor();
    // Lets go of the keyboard's presses, the game's and the cursor's.
    void ReleaseKeys();
    void Nudge(Direction d);
    void MoveCursorTo(double x, double y);
    // Brings the keys and tap the game has had from the pads in line with what they now hold.
    void Sync();
    bool DirectionHeld(Direction d) const;

    Sink sink_;
    HostKeySink hostKeys_;
    std::map<int, UINT> keys_;  // host key code: handheld key, for the presses the game saw
    // The keyboard plays a pad of its own while the cursor is shown; its presses, by code.
    static constexpr int kKeyboardPad = -1;
    std::map<int, PadButton> cursorKeys_;
    bool penDown_ = false;
    std::int64_t penPointer_ = 0;
    LPARAM penPoint_ = 0;
    std::map<int, Pad> pads_;
    std::array<bool, kDirections> directionSent_{};
    bool actionSent_ = false;
    bool tapSent_ = false;
    bool cursorShown_ = false;
    bool paused_ = false;
    bool muted_ = false;
    double cursorX_, cursorY_;
    bool redraw_ = false;
    bool advanced_ = false;
    std::uint64_t lastAdvanceMs_ = 0;
};

}  // namespace platform
