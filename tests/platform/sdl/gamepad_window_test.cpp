// Game controllers through the backend's real event pump: synthetic SDL controller events in,
// the messages the window procedure receives out, and the stylus cursor as the window shows it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/core/window_state.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/window.h"
#include "window_session.h"

namespace {

using namespace sdltest;

// Every event Push makes carries this id, and Settle removes this same pad afterwards.
constexpr SDL_JoystickID kPad = 77;

// Push turns this into one SDL event: `value` is 1 or 0 for a press or a lift and the stick
// position for an axis; removal and focus loss use neither `code` nor `value`.
struct PadInput {
    enum class What { kButton, kAxis, kRemoved, kFocusLost } what;
    int code = 0;  // button or axis
    int value = 0;
};
PadInput Press(SDL_GameControllerButton b) {
    return {PadInput::What::kButton, b, 1};
}
PadInput Lift(SDL_GameControllerButton b) {
    return {PadInput::What::kButton, b, 0};
}
PadInput Stick(SDL_GameControllerAxis axis, int value) {
    return {PadInput::What::kAxis, axis, value};
}
PadInput Unplugged() {
    return {PadInput::What::kRemoved};
}
PadInput FocusLost() {
    return {PadInput::What::kFocusLost};
}

// Only queues the event through the session's helpers; Collect and Passes later drive it through
// the backend's event pump.
void Push(const PadInput& in) {
    switch (in.what) {
        case PadInput::What::kButton:
            PushPadButton(kPad, SDL_GameControllerButton(in.code), in.value != 0);
            break;
        case PadInput::What::kAxis:
            PushPadAxis(kPad, SDL_GameControllerAxis(in.code), in.value);
            break;
        case PadInput::What::kRemoved:
            PushPadDevice(SDL_CONTROLLERDEVICEREMOVED, kPad);
            break;
        case PadInput::What::kFocusLost:
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            break;
    }
}

// Leaves the window focused and every pad let go, for the next test in this process.
void Settle() {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushPadDevice(SDL_CONTROLLERDEVICEREMOVED, kPad);
    Passes(3);
    platform::TheMessageQueue().clear();
    g_seen.clear();
}

TEST(SdlGamepad, ButtonsAndStickArriveAsTheHandheldsKeys) {
    REQUIRE_WINDOW();
    struct Case {
        const char* name;
        std::vector<PadInput> inputs;
        std::vector<std::pair<UINT, WPARAM>> messages;
    };
    const Case cases[] = {
        {"d-pad, south button and left stick; other buttons and the right stick are not the "
         "handheld's",
         {Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Lift(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
          Press(SDL_CONTROLLER_BUTTON_B), Stick(SDL_CONTROLLER_AXIS_RIGHTX, 30000),
          Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Lift(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
          Press(SDL_CONTROLLER_BUTTON_A), Lift(SDL_CONTROLLER_BUTTON_A),
          Stick(SDL_CONTROLLER_AXIS_LEFTX, 20000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 0),
          Stick(SDL_CONTROLLER_AXIS_LEFTY, -20000), Stick(SDL_CONTROLLER_AXIS_LEFTY, 0)},
         {{WM_KEYDOWN, 37},
          {WM_KEYUP, 37},
          {WM_KEYDOWN, 40},
          {WM_KEYUP, 40},
          {WM_KEYDOWN, 13},
          {WM_KEYUP, 13},
          {WM_KEYDOWN, 39},
          {WM_KEYUP, 39},
          {WM_KEYDOWN, 38},
          {WM_KEYUP, 38}}},
        {"unplugging the pad lets go of what it held",
         {Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Press(SDL_CONTROLLER_BUTTON_A), Unplugged()},
         {{WM_KEYDOWN, 37}, {WM_KEYDOWN, 13}, {WM_KEYUP, 37}, {WM_KEYUP, 13}}},
        {"losing the focus lets go of what the pad held",
         {Stick(SDL_CONTROLLER_AXIS_LEFTY, 25000), FocusLost()},
         {{WM_KEYDOWN, 40}, {WM_KEYUP, 40}}},
    };
    // A pad plugged in: SDL names a device index, which has no real device behind it here.
    PushPadDevice(SDL_CONTROLLERDEVICEADDED, 0);
    // The pad from the added event stays across cases, because Settle only removes kPad and its
    // release messages are then discarded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const PadInput& in : c.inputs) {
            Push(in);
        }
        // Collect gathers the expected number of key messages; the two extra passes after it give
        // any surplus key message time to show up in g_seen.
        std::vector<MSG> got = Collect(c.messages.size(), IsKey);
        Passes(2);
        std::size_t keys = 0;
        for (const MSG& m : g_seen) {
            keys += IsKey(m.message);
        }
        EXPECT_EQ(keys, c.messages.size()) << "and nothing more";
        ASSERT_EQ(got.size(), c.messages.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].message, c.messages[i].first) << "message " << i;
            EXPECT_EQ(got[i].wParam, c.messages[i].second) << "message " << i;
            // Every key message must be addressed to the session's window.
            EXPECT_EQ(got[i].hwnd, session.window);
        }
        Settle();
    }
}

TEST(SdlGamepad, TheStylusCursorIsDrawnOverTheFrameAndTapsWhereItPoints) {
    REQUIRE_WINDOW();
    Picture picture = MakePicture();  // red left half
    PresentFrame(session.window, picture);
    g_seen.clear();

    // A press and lift of Y shows the cursor, so the stick and d-pad move it instead of posting
    // keys.
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_Y, true);
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_Y, false);
    // Full tilt up and left until the cursor rests in the top-left corner, at (0, 0).
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    // Passes run for 1.5 s of steady-clock time rather than a fixed number of passes, giving the
    // full tilt time to bring the cursor to rest at the corner.
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1500)) {
        Pass();
    }
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    // Then a pixel per d-pad press: to (30, 40).
    for (int i = 0; i < 70; ++i) {
        auto button = i < 30 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        PushPadButton(kPad, button, true);
        PushPadButton(kPad, button, false);
    }
    // The events are pumped before the frame is presented again, so the shown picture has the
    // cursor where it now rests.
    Passes(3);
    PresentFrame(session.window, picture);

    // ShownPixel reads what the window displays, while surface.At below reads the game's own
    // picture, which must stay without the cursor.
    EXPECT_EQ(ShownPixel(30, 40), 0x000000u) << "the arrow's tip, outlined in black";
    EXPECT_EQ(ShownPixel(31, 42), 0xFFFFFFu) << "its white inside";
    EXPECT_EQ(ShownPixel(29, 40), 0xFF0000u) << "the frame left of the tip";
    EXPECT_EQ(ShownPixel(45, 40), 0xFF0000u) << "the frame right of it";
    EXPECT_EQ(platform::GameWindow()->surface.At(30, 40), 0xFF0000u)
        << "the cursor is not drawn into the game's picture";

    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_A, true);
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_A, false);
    ExpectTapAt(30, 40);
    // g_seen was cleared before Y was pressed, so no message since then may be a key.
    for (const MSG& m : g_seen) {
        EXPECT_FALSE(IsKey(m.message)) << "the stick and d-pad moved the cursor, not the boat";
    }

    // Y again hides the cursor; after two passes the shown pixel is the frame's red again.
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_Y, true);
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_Y, false);
    Passes(2);
    EXPECT_EQ(ShownPixel(30, 40), 0xFF0000u) << "hidden again: the frame alone";
    FreePicture(picture);
    Settle();
}

}  // namespace
