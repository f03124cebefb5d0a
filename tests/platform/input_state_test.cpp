// What the player holds, as the handheld's key and stylus messages: each case is a sequence of
// host inputs and clock steps with what each must post ("+R" right key down, "-A" action key
// up, "+pen x,y" stylus down at a client pixel) and "redraw" when the cursor must be drawn again.
#include "platform/core/input_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window.h"

namespace {

using platform::InputState;
using platform::PadAxis;
using platform::PadButton;
using Act = std::function<void(InputState&)>;

// Each step pairs an action with the text expected from that action alone; "" means nothing posted
// and no redraw.
struct Case {
    const char* name;
    std::vector<std::pair<Act, std::string>> steps;
};

// Stylus messages show client x,y from lParam's low and high words. Key messages show one letter
// for the five handheld keys and "?" for any other key or message.
std::string Describe(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        return std::string(message == WM_LBUTTONDOWN ? "+pen " : "-pen ") +
               std::to_string(LOWORD(lParam)) + "," + std::to_string(HIWORD(lParam));
    }
    const char* key = wParam == VK_LEFT     ? "L"
                      : wParam == VK_UP     ? "U"
                      : wParam == VK_RIGHT  ? "R"
                      : wParam == VK_DOWN   ? "D"
                      : wParam == VK_RETURN ? "A"
                                            : "?";
    return std::string(message == WM_KEYDOWN ? "+" : message == WM_KEYUP ? "-" : "?") + key;
}

// Host codes are arbitrary and distinct; Enter and Space both map to VK_RETURN, so they are two
// presses of one handheld key.
constexpr int kEnter = 100, kSpace = 101, kRightKey = 102;  // host key codes
constexpr int kPad = 3, kOtherPad = 9;
// The mouse's pointer id; other numbers in the cases are touch pointers.
constexpr std::int64_t kMouse = InputState::kMousePointer;
// The cursor starts in the middle of the client area.
constexpr int kMidX = 120, kMidY = 146;

Act Key(int code, UINT vk, bool down, bool repeat = false) {
    return [=](InputState& s) { s.Key(code, vk, down, repeat); };
}
// Coordinates are doubles: InputState truncates them (10.9 gives 10) and clamps them to the client
// area, with NaN giving 0.
Act Pen(std::int64_t pointer, bool down, double x, double y) {
    return [=](InputState& s) { s.Pen(pointer, down, x, y); };
}
Act Press(PadButton b, int pad = kPad) {
    return [=](InputState& s) { s.PadButtonChanged(pad, b, true); };
}
Act Lift(PadButton b, int pad = kPad) {
    return [=](InputState& s) { s.PadButtonChanged(pad, b, false); };
}
Act Stick(PadAxis axis, int value, int pad = kPad) {
    return [=](InputState& s) { s.PadStickMoved(pad, axis, value); };
}
Act Removed(int pad = kPad) {
    return [=](InputState& s) { s.PadRemoved(pad); };
}
// The cases pass increasing clock readings in milliseconds, not intervals.
Act At(std::uint64_t ms) {
    return [=](InputState& s) { s.Advance(ms); };
}
// ReleaseAll is what the backends call when the window loses focus.
Act FocusLost() {
    return [](InputState& s) { s.ReleaseAll(); };
}

// South is the action button and north toggles the cursor; the Y axis is kYAxis so it does not
// clash with kY.
constexpr auto kL = PadButton::kLeft, kU = PadButton::kUp, kR = PadButton::kRight,
               kD = PadButton::kDown, kA = PadButton::kSouth, kY = PadButton::kNorth;
constexpr auto kX = PadAxis::kX, kYAxis = PadAxis::kY;

std::string PenAt(char sign, int x, int y) {
    return std::string(1, sign) + "pen " + std::to_string(x) + "," + std::to_string(y);
}

std::vector<Case> Cases() {
    // Stick thresholds: 16000 presses and 15999 does not. Once pressed, only values under 9000
    // release it, so 12000 and 9000 hold and 8999 lets go. Opposite directions post the release
    // before the press ("-L +R").
    std::vector<Case> cases = {
        {"a held key repeats as further presses; Enter and Space are two presses of one key",
         {{Key(kEnter, VK_RETURN, true), "+A"},
          {Key(kEnter, VK_RETURN, true, true), "+A"},
          {Key(kSpace, VK_RETURN, true), "+A"},
          {Key(kEnter, VK_RETURN, false), "-A"},
          {Key(kSpace, VK_RETURN, false), "-A"}}},
        {"a release or repeat whose press the game never saw is nothing",
         {{Key(kRightKey, VK_RIGHT, false), ""}, {Key(kRightKey, VK_RIGHT, true, true), ""}}},
        {"the keyboard and a pad holding one key are separate presses",
         {{Key(kRightKey, VK_RIGHT, true), "+R"},
          {Press(kR), "+R"},
          {Lift(kR), "-R"},
          {Key(kRightKey, VK_RIGHT, false), "-R"}}},
        {"one pointer is the stylus at a time, released where it has moved to",
         {{Pen(kMouse, false, 0, 0), ""},
          {Pen(4, true, 10.9, 20.2), "+pen 10,20"},
          {Pen(5, true, 100, 100), ""},
          {Pen(5, false, 100, 100), ""},
          {Pen(kMouse, true, 30, 30), ""},
          {Pen(4, false, 11, 22), "-pen 11,22"},
          {Pen(kMouse, true, 30, 31), "+pen 30,31"}}},
        {"stylus positions are held inside the client area",
         {{Pen(kMouse, true, -3, -0.5), "+pen 0,0"},
          {Pen(kMouse, false, 240, 293), "-pen 239,292"},
          {Pen(kMouse, true, 5000, NAN), "+pen 239,0"}}},
        {"the d-pad is the direction keys",
         {{Press(kL), "+L"},
          {Lift(kL), "-L"},
          {Press(kU), "+U"},
          {Lift(kU), "-U"},
          {Press(kR), "+R"},
          {Lift(kR), "-R"},
          {Press(kD), "+D"},
          {Lift(kD), "-D"}}},
        {"the south button is the action key, pressed once however long it is held",
         {{Press(kA), "+A"}, {At(0), ""}, {At(500), ""}, {Press(kA), ""}, {Lift(kA), "-A"}}},
        {"the stick presses past one threshold and releases only under a lower one",
         {{Stick(kX, 15999), ""},
          {Stick(kX, 16000), "+R"},
          {Stick(kX, 12000), ""},
          {Stick(kX, 16500), ""},
          {Stick(kX, 9000), ""},
          {Stick(kX, 8999), "-R"},
          {Stick(kX, 15000), ""},
          {Stick(kX, 20000), "+R"},
          {Stick(kX, 0), "-R"}}},
        {"the stick's four directions, and a flick straight across the middle",
         {{Stick(kX, -20000), "+L"},
          {Stick(kX, 20000), "-L +R"},
          {Stick(kX, 0), "-R"},
          {Stick(kYAxis, -32768), "+U"},
          {Stick(kYAxis, 32767), "-U +D"},
          {Stick(kYAxis, -9000), "-D"}}},
        {"the stick and the d-pad on one direction: one press, released when both let go",
         {{Press(kR), "+R"}, {Stick(kX, 30000), ""}, {Lift(kR), ""}, {Stick(kX, 0), "-R"}}},
        {"two pads holding one key: released when the second lets go",
         {{Press(kL), "+L"},
          {Press(kL, kOtherPad), ""},
          {Lift(kL), ""},
          {Press(kA, kOtherPad), "+A"},
          {Lift(kL, kOtherPad), "-L"},
          {Lift(kA, kOtherPad), "-A"}}},
        {"a pad going away lets go of what it held; its late releases are nothing",
         {{Press(kR), "+R"},
          {Stick(kYAxis, 20000), "+D"},
          {Press(kA), "+A"},
          {Removed(), "-R -D -A"},
          {Lift(kR), ""},
          {Lift(kA), ""}}},
        {"a pad going away leaves what another pad holds; an unknown pad changes nothing",
         {{Press(kU), "+U"}, {Press(kU, kOtherPad), ""}, {Removed(), ""}, {Removed(42), ""}}},
        {"losing focus lets go of everything held, once",
         {{Key(kEnter, VK_RETURN, true), "+A"},
          {Press(kL), "+L"},
          {Stick(kYAxis, -20000), "+U"},
          {Press(kA), "+A"},
          {Pen(kMouse, true, 3, 4), "+pen 3,4"},
          {FocusLost(), "-A -L -U -A -pen 3,4"},
          {Key(kEnter, VK_RETURN, false), ""},
          {Lift(kL), ""},
          {Pen(kMouse, false, 3, 4), ""},
          {FocusLost(), ""},
          {Press(kL), "+L"}}},
        {"north shows the cursor and holds the direction keys back; north again gives them back",
         {{Press(kR), "+R"},
          {Press(kY), "-R redraw"},
          {Lift(kY), ""},
          {Stick(kYAxis, 30000), ""},
          {Press(kY), "+R +D redraw"}}},
        {"Back toggles the cursor too, and south taps where it points",
         {{Press(PadButton::kBack), "redraw"},
          {Press(kA), PenAt('+', kMidX, kMidY)},
          {Lift(kA), PenAt('-', kMidX, kMidY)},
          {Press(PadButton::kBack), "redraw"},
          {Press(kA), "+A"}}},
        {"a press ends as it began, whatever the cursor did meanwhile",
         {{Press(kA), "+A"},
          {Press(kY), "redraw"},
          {Lift(kA), "-A"},
          {Press(kA), PenAt('+', kMidX, kMidY)},
          {Press(kY), "redraw"},
          {Lift(kA), PenAt('-', kMidX, kMidY)}}},
        {"the cursor's tap and the mouse share the one stylus",
         {{Press(kY), "redraw"},
          {Pen(kMouse, true, 5, 6), "+pen 5,6"},
          {Press(kA), ""},
          {Pen(kMouse, false, 5, 6), "-pen 5,6"},
          {Lift(kA), ""}}},
        {"the last pad going away hides the cursor and lifts its tap",
         {{Press(kY), "redraw"},
          {Press(kA), PenAt('+', kMidX, kMidY)},
          {Removed(), PenAt('-', kMidX, kMidY) + " redraw"},
          {Press(kA, kOtherPad), "+A"}}},
    };

    // The d-pad nudges the cursor one pixel per press; held, it waits, then moves steadily.
    Case nudge{"the d-pad nudges the cursor, then moves it steadily when held",
               {{Press(kY), "redraw"}, {At(0), ""}, {Press(kR), "redraw"}}};
    // A held d-pad moves nothing for kDpadHoldDelayMs, so each 50 ms step until then posts no
    // redraw.
    for (std::uint64_t t = 50; t <= InputState::kDpadHoldDelayMs; t += 50) {
        nudge.steps.push_back({At(t), ""});
    }
    // The tap lands one pixel right for the first nudge, five for the held stretch and one back
    // left: kMidX + 5. It is also one down for the down nudge: kMidY + 1.
    nudge.steps.insert(nudge.steps.end(),
                       {{At(300), "redraw"},  // 50 ms past the delay at 100 px/s: 5 px
                        {Lift(kR), ""},
                        {At(350), ""},
                        {Press(kD), "redraw"},
                        {Lift(kD), ""},
                        {Press(kL), "redraw"},
                        {Lift(kL), ""},
                        {Press(kA), PenAt('+', kMidX + 1 + 5 - 1, kMidY + 1)}});
    cases.push_back(nudge);

    // A full stick moves the cursor 200 px/s, which is 10 px per 50 ms step. A value equal to
    // kCursorDeadZone counts as inside the dead zone and moves nothing. Right then up gives the
    // tap at kMidX + 10, kMidY - 10.
    cases.push_back({"the stick steers the cursor in proportion, none inside its dead zone",
                     {{Press(kY), "redraw"},
                      {At(1000), ""},
                      {Stick(kX, 32767), ""},  // no key: the cursor has the stick
                      {At(1050), "redraw"},    // full speed: 200 px/s for 50 ms
                      {Stick(kX, InputState::kCursorDeadZone), ""},
                      {At(1100), ""},
                      {Stick(kYAxis, -32768), ""},
                      {At(1150), "redraw"},
                      {Stick(kYAxis, 0), ""},
                      {At(1200), ""},
                      {Press(kA), PenAt('+', kMidX + 10, kMidY - 10)}}});
    // The 60-second clock step moves the cursor only 10 px, the same as one 50 ms step at full
    // speed.
    cases.push_back({"a late clock step moves the cursor only one step's worth",
                     {{Press(kY), "redraw"},
                      {At(0), ""},
                      {Stick(kX, 32767), ""},
                      {At(60000), "redraw"},
                      {Stick(kX, 0), ""},
                      {Press(kA), PenAt('+', kMidX + 10, kMidY)}}});

    // From (120, 146) at 10 px per step, x reaches 0 after 12 steps and y after 15. Each of those
    // steps redraws because y still moves. At 800 neither moves, so there is no redraw and the tap
    // lands at 0,0.
    Case corner{
        "the cursor stops at the client area's edges",
        {{Press(kY), "redraw"}, {At(0), ""}, {Stick(kX, -32768), ""}, {Stick(kYAxis, -32768), ""}}};
    for (std::uint64_t t = 50; t <= 750; t += 50) {
        corner.steps.push_back({At(t), "redraw"});  // 10 px a step: 15 steps to the top
    }
    corner.steps.insert(corner.steps.end(), {{At(800), ""},
                                             {Press(kA), "+pen 0,0"},
                                             {Lift(kA), "-pen 0,0"},
                                             {Stick(kX, 32767), ""},
                                             {Stick(kYAxis, 32767), ""}});
    // Back down and right: y needs 30 steps from 0 to the last row, 292, while x stops at 239
    // after 24. The step at 2350 moves neither.
    for (std::uint64_t t = 850; t <= 2300; t += 50) {
        corner.steps.push_back({At(t), "redraw"});  // 30 steps to the bottom
    }
    corner.steps.insert(corner.steps.end(), {{At(2350), ""}, {Press(kA), "+pen 239,292"}});
    cases.push_back(corner);
    return cases;
}

// Each case gets a new InputState, and each step starts with an empty record. A pending redraw,
// taken through TakeCursorRedraw, is appended after the step's messages.
TEST(InputState, HostInputBecomesTheHandheldsKeysAndStylus) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::string posted;
        InputState state([&](UINT message, WPARAM wParam, LPARAM lParam) {
            posted += (posted.empty() ? "" : " ") + Describe(message, wParam, lParam);
        });
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            posted.clear();
            c.steps[i].first(state);
            if (state.TakeCursorRedraw()) {
                posted += posted.empty() ? "redraw" : " redraw";
            }
            EXPECT_EQ(posted, c.steps[i].second) << "step " << i;
        }
    }
}

// CursorMoving holds only while the cursor is shown and something steers it: a stick outside the
// dead zone or a held d-pad. A stick moved while the cursor is hidden does not count.
TEST(InputState, TheCursorMovesOnlyWhileShownAndSteered) {
    InputState state([](UINT, WPARAM, LPARAM) {});
    state.PadStickMoved(kPad, kX, 32767);
    EXPECT_FALSE(state.CursorMoving()) << "hidden";
    state.PadButtonChanged(kPad, kY, true);
    EXPECT_TRUE(state.CursorMoving());
    // A stick value equal to kCursorDeadZone is inside the dead zone and stops the movement.
    state.PadStickMoved(kPad, kX, InputState::kCursorDeadZone);
    EXPECT_FALSE(state.CursorMoving()) << "in the dead zone";
    state.PadButtonChanged(kPad, kD, true);
    EXPECT_TRUE(state.CursorMoving()) << "a d-pad held";
}

}  // namespace
