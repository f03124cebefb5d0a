// What the page's keys, mouse, touches and pad buttons become for the game.
#include "platform/web/web_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window.h"

namespace {

using web::Post;
using web::WebInput;

constexpr double kScale = 3;  // the canvas shown at three CSS pixels per game pixel
// 240 x 3 = 720 by 293 x 3 = 879 CSS pixels: the canvas's displayed size given to every pointer
// call.
constexpr double kWidth = 240 * kScale;
constexpr double kHeight = 293 * kScale;

// Renders posts as "down 37;" for keys (wParam) or "pen-down 10,20;" for the pen (x,y from
// lParam), each ending with a semicolon, so no posts give the empty string.
std::string Describe(const std::vector<Post>& posts) {
    std::string s;
    for (const Post& p : posts) {
        s += p.message == WM_KEYDOWN       ? "down "
             : p.message == WM_KEYUP       ? "up "
             : p.message == WM_LBUTTONDOWN ? "pen-down "
             : p.message == WM_LBUTTONUP   ? "pen-up "
                                           : "? ";
        if (p.message == WM_KEYDOWN || p.message == WM_KEYUP) {
            s += std::to_string(p.wParam);
        } else {
            s += std::to_string(LOWORD(p.lParam)) + "," + std::to_string(HIWORD(p.lParam));
        }
        s += ";";
    }
    return s;
}

// key is the DOM key name; ours is what Key must return, telling the page whether to leave the
// event alone.
struct KeyStep {
    const char* key;
    bool down;
    bool repeat;
    bool ours;  // the page must not act on it too
};

// posted is the expected Describe string for all the case's steps together.
struct KeyCase {
    const char* name;
    std::vector<KeyStep> steps;
    std::string posted;
};

TEST(WebInput, KeysBecomeTheHandheldsDpadAndActionKey) {
    const KeyCase cases[] = {
        {"each arrow",
         {{"ArrowLeft", true, false, true},
          {"ArrowUp", true, false, true},
          {"ArrowRight", true, false, true},
          {"ArrowDown", true, false, true}},
         "down 37;down 38;down 39;down 40;"},
        {"Enter, Space and the old Spacebar name all strike",
         {{"Enter", true, false, true}, {" ", true, false, true}, {"Spacebar", true, false, true}},
         "down 13;down 13;down 13;"},
        {"a held key repeats as further presses, and is released once",
         {{"ArrowRight", true, false, true},
          {"ArrowRight", true, true, true},
          {"ArrowRight", true, true, true},
          {"ArrowRight", false, false, true}},
         "down 39;down 39;down 39;up 39;"},
        {"a release with no press on the page posts nothing",
         {{"ArrowLeft", false, false, true}},
         ""},
        {"a repeat whose first press went elsewhere is not a press",
         {{"Enter", true, true, true}},
         ""},
        {"other keys are the page's", {{"a", true, false, false}, {"F5", true, false, false}}, ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh WebInput per case, so keys held in one case are not held in the next.
        WebInput input;
        std::vector<Post> posts;
        for (const KeyStep& step : c.steps) {
            EXPECT_EQ(input.Key(step.key, step.down, step.repeat, posts), step.ours) << step.key;
        }
        EXPECT_EQ(Describe(posts), c.posted);
    }
}

TEST(WebInput, PenPositionsAreClientPixelsHeldInsideTheScreen) {
    struct Case {
        const char* name;
        double x, y;
        int clientX, clientY;
    };
    const Case cases[] = {
        {"top-left corner", 0, 0, 0, 0},
        {"inside a scaled pixel", 10 * kScale + 2.9, 225 * kScale + 0.1, 10, 225},
        {"last pixel", kWidth - 0.5, kHeight - 0.5, 239, 292},
        {"right of and below the canvas", kWidth + 40, kHeight + 3, 239, 292},
        {"left of and above it", -7, -0.5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LPARAM p = web::ClientPointFromCss(c.x, c.y, kWidth, kHeight);
        EXPECT_EQ(LOWORD(p), c.clientX);
        EXPECT_EQ(HIWORD(p), c.clientY);
    }
    // A canvas not laid out yet (no size) gives the corner rather than a division by zero.
    EXPECT_EQ(web::ClientPointFromCss(50, 50, 0, 0), MAKELPARAM(0, 0));
}

TEST(WebInput, OnePointerIsTheStylusAtATime) {
    WebInput input;
    std::vector<Post> posts;
    input.PenUp(WebInput::kMousePointer, 0, 0, kWidth, kHeight, posts);  // never pressed
    // Finger 4 at CSS (30, 60) becomes client (10, 20) at scale 3.
    input.PenDown(4, 30, 60, kWidth, kHeight, posts);                    // finger 4: the pen
    // Ignored while finger 4 holds the pen, as is the mouse press two lines on.
    input.PenDown(5, 300, 300, kWidth, kHeight, posts);                  // a second finger
    input.PenUp(5, 300, 300, kWidth, kHeight, posts);
    input.PenDown(WebInput::kMousePointer, 90, 90, kWidth, kHeight, posts);
    input.PenUp(4, 33, 66, kWidth, kHeight, posts);  // released where it has moved to
    // The mouse press that was ignored left nothing held, so this press posts (90 / 3, 93 / 3) =
    // (30, 31).
    input.PenDown(WebInput::kMousePointer, 90, 93, kWidth, kHeight, posts);
    EXPECT_EQ(Describe(posts), "pen-down 10,20;pen-up 11,22;pen-down 30,31;");
}

TEST(WebInput, PadButtonsPressAndReleaseTheirKeysOnce) {
    WebInput input;
    std::vector<Post> posts;
    input.PadButton(VK_LEFT, true, posts);
    input.PadButton(VK_LEFT, true, posts);  // a second finger on the same button
    input.PadButton(VK_RETURN, true, posts);
    // Two presses and two releases of one button post one down and one up.
    input.PadButton(VK_LEFT, false, posts);
    input.PadButton(VK_LEFT, false, posts);
    input.PadButton(VK_UP, false, posts);  // never pressed
    EXPECT_EQ(Describe(posts), "down 37;down 13;up 37;");
}

TEST(WebInput, LosingThePageLetsGoOfEverythingHeld) {
    WebInput input;
    std::vector<Post> posts;
    input.Key("ArrowDown", true, false, posts);
    input.PadButton(VK_RETURN, true, posts);
    input.PenDown(WebInput::kMousePointer, 3 * kScale, 4 * kScale, kWidth, kHeight, posts);
    posts.clear();
    input.ReleaseAll(posts);
    // Releases come as keys, then pad buttons, then the pen at its last position, (3, 4).
    EXPECT_EQ(Describe(posts), "up 40;up 13;pen-up 3,4;");
    // Nothing is held twice: the releases that come later post nothing.
    posts.clear();
    input.Key("ArrowDown", false, false, posts);
    input.PadButton(VK_RETURN, false, posts);
    input.PenUp(WebInput::kMousePointer, 0, 0, kWidth, kHeight, posts);
    input.ReleaseAll(posts);
    EXPECT_EQ(Describe(posts), "");
}

}  // namespace
