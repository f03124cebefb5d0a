// Game controller events as the handheld's keys and stylus, without a display: each case is a
// sequence of controller events and clock steps with what each must produce.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/gamepad.h"
#include "platform/window.h"

namespace {

using Kind = sdl::HostAction::Kind;

// Two distinct instance ids: every builder below defaults to kPad, so only the cases about a
// second pad name kOtherPad.
constexpr SDL_JoystickID kPad = 3;
constexpr SDL_JoystickID kOtherPad = 9;

// One step of a case: an event, or the clock moving on to a time.
struct Step {
    // The test reads `event` only when both flags are false; it checks isAdvance before
    // releaseAll, and reads nowMs only for an advance.
    SDL_Event event{};
    bool isAdvance = false;
    bool releaseAll = false;
    std::uint64_t nowMs = 0;
};

// Fills `which`, `button` and `state` to agree with the event type, so Translate sees a consistent
// SDL button event; the button is narrowed to the Uint8 field SDL keeps it in.
Step Button(SDL_GameControllerButton button, bool down, SDL_JoystickID pad = kPad) {
    Step s;
    s.event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    s.event.cbutton.which = pad;
    s.event.cbutton.button = Uint8(button);
    s.event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return s;
}
Step Press(SDL_GameControllerButton b, SDL_JoystickID pad = kPad) {
    return Button(b, true, pad);
}
Step Lift(SDL_GameControllerButton b, SDL_JoystickID pad = kPad) {
    return Button(b, false, pad);
}
// The value is narrowed to Sint16; every value the cases pass lies in -32768..32767, so none
// wraps.
Step Axis(SDL_GameControllerAxis axis, int value, SDL_JoystickID pad = kPad) {
    Step s;
    s.event.type = SDL_CONTROLLERAXISMOTION;
    s.event.caxis.which = pad;
    s.event.caxis.axis = Uint8(axis);
    s.event.caxis.value = Sint16(value);
    return s;
}
// A removal carries only the instance id, which is how Translate can tell which pad's holdings to
// let go.
Step Removed(SDL_JoystickID pad = kPad) {
    Step s;
    s.event.type = SDL_CONTROLLERDEVICEREMOVED;
    s.event.cdevice.which = pad;
    return s;
}
// The time is absolute, in milliseconds, and goes straight to Advance: At(300) after At(0) is 300
// ms later, not a step of 300.
Step At(std::uint64_t ms) {
    Step s;
    s.isAdvance = true;
    s.nowMs = ms;
    return s;
}
// Runs ReleaseAll instead of translating an event, which is how the gamepad learns that the window
// lost focus.
Step FocusLost() {
    Step s;
    s.releaseAll = true;
    return s;
}

// The test compares all four fields for every action, so a kRedraw expectation also requires the
// action's message, wParam and lParam to be zero.
struct Expect {
    Kind kind;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
// A key post with the virtual key in wParam and an lParam of zero.
Expect Down(WPARAM vk) {
    return {Kind::kPost, WM_KEYDOWN, vk};
}
Expect Up(WPARAM vk) {
    return {Kind::kPost, WM_KEYUP, vk};
}
// MAKELPARAM puts x in the low word and y in the high word, as a stylus position in lParam.
Expect PenDown(int x, int y) {
    return {Kind::kPost, WM_LBUTTONDOWN, 0, MAKELPARAM(x, y)};
}
Expect PenUp(int x, int y) {
    return {Kind::kPost, WM_LBUTTONUP, 0, MAKELPARAM(x, y)};
}
Expect Redraw() {
    return {Kind::kRedraw};
}

// Windows virtual-key codes for the four directions and the action key, which the expectations
// compare against wParam.
constexpr WPARAM L = VK_LEFT, U = VK_UP, R = VK_RIGHT, D = VK_DOWN, ACTION = VK_RETURN;
constexpr auto kA = SDL_CONTROLLER_BUTTON_A, kY = SDL_CONTROLLER_BUTTON_Y;
constexpr auto kDLeft = SDL_CONTROLLER_BUTTON_DPAD_LEFT, kDUp = SDL_CONTROLLER_BUTTON_DPAD_UP,
               kDRight = SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kDDown = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
constexpr auto kX = SDL_CONTROLLER_AXIS_LEFTX, kYAxis = SDL_CONTROLLER_AXIS_LEFTY;
// The cursor starts in the middle of the client area.
constexpr int kMidX = 120, kMidY = 146;

// Each step is paired with the exact actions it must return, in order; an empty list means the
// step must return nothing.
struct Case {
    const char* name;
    std::vector<std::pair<Step, std::vector<Expect>>> steps;
};

// Fifty-millisecond clock steps from `from` to `to` (both included), expecting nothing.
void Quietly(std::vector<std::pair<Step, std::vector<Expect>>>& steps, std::uint64_t from,
             std::uint64_t to) {
    // Both ends are included, so from 50 to 250 gives steps at 50, 100, 150, 200 and 250; if `to`
    // is not on the 50 ms grid from `from`, the last step falls short of it.
    for (std::uint64_t t = from; t <= to; t += 50) {
        steps.push_back({At(t), {}});
    }
}

// The first cases are plain tables; the last four are built step by step because they use loops
// and the gamepad's own constants.
std::vector<Case> Cases() {
    std::vector<Case> cases = {
        {"the d-pad is the direction keys",
         {{Press(kDLeft), {Down(L)}},
          {Lift(kDLeft), {Up(L)}},
          {Press(kDUp), {Down(U)}},
          {Lift(kDUp), {Up(U)}},
          {Press(kDRight), {Down(R)}},
          {Lift(kDRight), {Up(R)}},
          {Press(kDDown), {Down(D)}},
          {Lift(kDDown), {Up(D)}}}},
        {"the south button is the action key, pressed once however long it is held",
         {{Press(kA), {Down(ACTION)}}, {At(0), {}}, {At(500), {}}, {Lift(kA), {Up(ACTION)}}}},
        {"the other buttons are not the handheld's",
         {{Press(SDL_CONTROLLER_BUTTON_B), {}},
          {Press(SDL_CONTROLLER_BUTTON_X), {}},
          {Press(SDL_CONTROLLER_BUTTON_START), {}},
          {Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), {}},
          {Lift(SDL_CONTROLLER_BUTTON_B), {}}}},
        {"the stick presses past one threshold and releases only under a lower one",
         {{Axis(kX, 15999), {}},
          {Axis(kX, 16000), {Down(R)}},
          {Axis(kX, 12000), {}},
          {Axis(kX, 16500), {}},
          {Axis(kX, 9000), {}},
          {Axis(kX, 8999), {Up(R)}},
          {Axis(kX, 15000), {}},
          {Axis(kX, 20000), {Down(R)}},
          {Axis(kX, 0), {Up(R)}}}},
        {"the stick's four directions, and a flick straight across the middle",
         {{Axis(kX, -20000), {Down(L)}},
          {Axis(kX, 20000), {Up(L), Down(R)}},
          {Axis(kX, 0), {Up(R)}},
          {Axis(kYAxis, -32768), {Down(U)}},
          {Axis(kYAxis, 32767), {Up(U), Down(D)}},
          {Axis(kYAxis, -9000), {Up(D)}}}},
        {"the stick and the d-pad on one direction: one press, released when both let go",
         {{Press(kDRight), {Down(R)}},
          {Axis(kX, 30000), {}},
          {Lift(kDRight), {}},
          {Axis(kX, 0), {Up(R)}}}},
        {"the right stick and the triggers move nothing",
         {{Axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000), {}},
          {Axis(SDL_CONTROLLER_AXIS_RIGHTY, -30000), {}},
          {Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), {}}}},
        {"two pads holding one key: released when the second lets go",
         {{Press(kDLeft), {Down(L)}},
          {Press(kDLeft, kOtherPad), {}},
          {Lift(kDLeft), {}},
          {Press(kA, kOtherPad), {Down(ACTION)}},
          {Lift(kDLeft, kOtherPad), {Up(L)}},
          {Lift(kA, kOtherPad), {Up(ACTION)}}}},
        {"a pad going away lets go of what it held; its late releases are nothing",
         {{Press(kDRight), {Down(R)}},
          {Axis(kYAxis, 20000), {Down(D)}},
          {Press(kA), {Down(ACTION)}},
          {Removed(), {Up(R), Up(D), Up(ACTION)}},
          {Lift(kDRight), {}},
          {Lift(kA), {}}}},
        {"a pad going away leaves what another pad holds",
         {{Press(kDUp), {Down(U)}}, {Press(kDUp, kOtherPad), {}}, {Removed(), {}}}},
        {"a pad never heard from going away changes nothing",
         {{Press(kDUp), {Down(U)}}, {Removed(kOtherPad), {}}}},
        {"losing focus lets go of everything held",
         {{Press(kDLeft), {Down(L)}},
          {Axis(kYAxis, -20000), {Down(U)}},
          {Press(kA), {Down(ACTION)}},
          {FocusLost(), {Up(L), Up(U), Up(ACTION)}},
          {Lift(kDLeft), {}},
          {Press(kDLeft), {Down(L)}}}},
        {"Y shows the cursor and holds the direction keys back; Y again gives them back",
         {{Press(kDRight), {Down(R)}},
          {Press(kY), {Redraw(), Up(R)}},
          {Lift(kY), {}},
          {Axis(kYAxis, 30000), {}},
          {Press(kY), {Redraw(), Down(R), Down(D)}}}},
        {"Back toggles the cursor too",
         {{Press(SDL_CONTROLLER_BUTTON_BACK), {Redraw()}},
          {Press(kA), {PenDown(kMidX, kMidY)}},
          {Lift(kA), {PenUp(kMidX, kMidY)}},
          {Press(SDL_CONTROLLER_BUTTON_BACK), {Redraw()}},
          {Press(kA), {Down(ACTION)}}}},
        {"a press ends as it began, whatever the cursor did meanwhile",
         {{Press(kA), {Down(ACTION)}},
          {Press(kY), {Redraw()}},
          {Lift(kA), {Up(ACTION)}},
          {Press(kA), {PenDown(kMidX, kMidY)}},
          {Press(kY), {Redraw()}},
          {Lift(kA), {PenUp(kMidX, kMidY)}}}},
        {"the last pad going away hides the cursor and lifts its tap",
         {{Press(kY), {Redraw()}},
          {Press(kA), {PenDown(kMidX, kMidY)}},
          {Removed(), {PenUp(kMidX, kMidY), Redraw()}},
          {Press(kA, kOtherPad), {Down(ACTION)}}}},
    };

    // The d-pad nudges the cursor one pixel per press; held, it waits, then moves steadily.
    Case nudge{"the d-pad nudges the cursor, then moves it steadily when held", {}};
    // Y shows the cursor, so from here on the d-pad moves the cursor and posts no keys.
    nudge.steps.push_back({Press(kY), {Redraw()}});
    // Gives the pad a time of 0 before the press, so the hold delay is counted from a known clock.
    nudge.steps.push_back({At(0), {}});
    // A press moves the cursor one pixel at once, which shows as a redraw and no key post.
    nudge.steps.push_back({Press(kDRight), {Redraw()}});
    // While the d-pad is held through the hold delay, clock steps move nothing.
    Quietly(nudge.steps, 50, sdl::Gamepad::kDpadHoldDelayMs);
    nudge.steps.push_back({At(300), {Redraw()}});  // 50 ms past the delay at 100 px/s: 5 px
    nudge.steps.push_back({Lift(kDRight), {}});
    nudge.steps.push_back({At(350), {}});
    // Down then left, each pressed once, nudge one pixel each: +1 in y, and -1 in x.
    nudge.steps.push_back({Press(kDDown), {Redraw()}});
    nudge.steps.push_back({Lift(kDDown), {}});
    nudge.steps.push_back({Press(kDLeft), {Redraw()}});
    nudge.steps.push_back({Lift(kDLeft), {}});
    // Traced: x = 120 + 1 (nudge) + 5 (held) - 1 (left nudge) = 125, and y = 146 + 1 = 147.
    nudge.steps.push_back({Press(kA), {PenDown(kMidX + 1 + 5 - 1, kMidY + 1)}});
    cases.push_back(nudge);

    Case stick{"the stick steers the cursor in proportion, none inside its dead zone", {}};
    stick.steps.push_back({Press(kY), {Redraw()}});
    stick.steps.push_back({At(1000), {}});
    stick.steps.push_back({Axis(kX, 32767), {}});   // no key: the cursor has the stick
    // 200 px/s for 50 ms is 10 px, so the cursor is now at x = 130.
    stick.steps.push_back({At(1050), {Redraw()}});  // full speed: 200 px/s for 50 ms
    // A tilt exactly at the dead-zone value still counts as inside it: the next clock step brings
    // no redraw.
    stick.steps.push_back({Axis(kX, sdl::Gamepad::kCursorDeadZone), {}});
    stick.steps.push_back({At(1100), {}});
    // Full tilt up moves 10 px up over the next 50 ms step, to y = 136.
    stick.steps.push_back({Axis(kYAxis, -32768), {}});
    stick.steps.push_back({At(1150), {Redraw()}});
    stick.steps.push_back({Axis(kYAxis, 0), {}});
    stick.steps.push_back({At(1200), {}});
    // Traced: (120 + 10, 146 - 10) = (130, 136), where the tap lands.
    stick.steps.push_back({Press(kA), {PenDown(kMidX + 10, kMidY - 10)}});
    cases.push_back(stick);

    Case late{"a late clock step moves the cursor only one step's worth", {}};
    late.steps.push_back({Press(kY), {Redraw()}});
    late.steps.push_back({At(0), {}});
    late.steps.push_back({Axis(kX, 32767), {}});
    // A 60-second gap moves the cursor 10 px, the same as one 50 ms step at full speed, not 12000
    // px.
    late.steps.push_back({At(60000), {Redraw()}});
    late.steps.push_back({Axis(kX, 0), {}});
    late.steps.push_back({Press(kA), {PenDown(kMidX + 10, kMidY)}});
    cases.push_back(late);

    Case corner{"the cursor stops at the client area's edges", {}};
    corner.steps.push_back({Press(kY), {Redraw()}});
    corner.steps.push_back({At(0), {}});
    corner.steps.push_back({Axis(kX, -32768), {}});
    corner.steps.push_back({Axis(kYAxis, -32768), {}});
    // x reaches 0 after 12 steps (120 / 10), but y needs 15 steps (146 / 10 is 14.6), so every
    // step still redraws.
    for (std::uint64_t t = 50; t <= 750; t += 50) {
        corner.steps.push_back({At(t), {Redraw()}});  // 10 px a step: 15 steps to the top
    }
    // At the corner nothing moves, so there is no redraw.
    corner.steps.push_back({At(800), {}});
    corner.steps.push_back({Press(kA), {PenDown(0, 0)}});
    corner.steps.push_back({Lift(kA), {PenUp(0, 0)}});
    corner.steps.push_back({Axis(kX, 32767), {}});
    corner.steps.push_back({Axis(kYAxis, 32767), {}});
    // Back from (0, 0), x needs 24 steps to reach 239 and y needs 30 to reach 292; y keeps every
    // step redrawing.
    for (std::uint64_t t = 850; t <= 2300; t += 50) {
        corner.steps.push_back({At(t), {Redraw()}});  // 30 steps to the bottom
    }
    // At the bottom-right corner the cursor can move no farther, so there is no redraw.
    corner.steps.push_back({At(2350), {}});
    // (239, 292) is as far right and down as the cursor can reach.
    corner.steps.push_back({Press(kA), {PenDown(239, 292)}});
    cases.push_back(corner);
    return cases;
}

// Each case gets a new Gamepad, so no held key or cursor state carries from one case into the
// next.
TEST(Gamepad, ControllerEventsBecomeTheHandheldsKeysAndStylus) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        sdl::Gamepad pad;
        int n = 0;
        for (const auto& [step, want] : c.steps) {
            SCOPED_TRACE(testing::Message() << "step " << n++);
            // An advance is checked before releaseAll, and only a plain step is translated as an
            // SDL event.
            std::vector<sdl::HostAction> got = step.isAdvance    ? pad.Advance(step.nowMs)
                                               : step.releaseAll ? pad.ReleaseAll()
                                                                 : pad.Translate(step.event);
            // ASSERT returns from the whole test, so a count that does not match stops the
            // remaining cases too.
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                // Kinds are compared as ints, so a mismatch prints as a number.
                EXPECT_EQ(int(got[i].kind), int(want[i].kind)) << "action " << i;
                EXPECT_EQ(got[i].message, want[i].message) << "action " << i;
                EXPECT_EQ(got[i].wParam, want[i].wParam) << "action " << i;
                EXPECT_EQ(got[i].lParam, want[i].lParam) << "action " << i;
            }
        }
    }
}

TEST(Gamepad, OtherEventsAreNotTheControllers) {
    sdl::Gamepad pad;
    // Keyboard, mouse, quit, raw joystick and controller-added events must all translate to no
    // actions.
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_QUIT),
                        Uint32(SDL_JOYBUTTONDOWN), Uint32(SDL_CONTROLLERDEVICEADDED)}) {
        SDL_Event e{};
        e.type = type;
        EXPECT_TRUE(pad.Translate(e).empty()) << type;
    }
}

}  // namespace
