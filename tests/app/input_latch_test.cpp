// Key and stylus messages only set the latch: a direction is held from its press to its release,
// the action key stays pressed until the game uses it, the pen keeps its last touch or release.
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "app/input.h"
#include "app/shell.h"
#include "platform/window.h"

namespace {

// up, down, left, right, enter, pen down, pen x, pen y
using Latch = std::array<INT, 8>;

Latch Now() {
    return {g_keyUp, g_keyDown, g_keyLeft, g_keyRight, g_keyEnter, g_penDown, g_penX, g_penY};
}

void Send(UINT message, WPARAM wParam, LPARAM lParam) {
    EXPECT_EQ(WndProc(nullptr, message, wParam, lParam), 0);
}

TEST(InputLatchTest, EachMessageChangesOnlyWhatItLatches) {
    EXPECT_EQ(Now(), Latch{}) << "all clear at start";
    const std::tuple<UINT, WPARAM, LPARAM, Latch> steps[] = {
        {WM_KEYDOWN, VK_UP, 0, {1, 0, 0, 0, 0, 0, 0, 0}},
        {WM_KEYDOWN, VK_DOWN, 0, {1, 1, 0, 0, 0, 0, 0, 0}},
        {WM_KEYUP, VK_UP, 0, {0, 1, 0, 0, 0, 0, 0, 0}},
        {WM_KEYDOWN, VK_LEFT, 0, {0, 1, 1, 0, 0, 0, 0, 0}},
        {WM_KEYDOWN, VK_RIGHT, 0, {0, 1, 1, 1, 0, 0, 0, 0}},
        {WM_KEYUP, VK_DOWN, 0, {0, 0, 1, 1, 0, 0, 0, 0}},
        {WM_KEYUP, VK_LEFT, 0, {0, 0, 0, 1, 0, 0, 0, 0}},
        {WM_KEYDOWN, VK_RETURN, 0, {0, 0, 0, 1, 1, 0, 0, 0}},
        {WM_KEYUP, VK_RETURN, 0, {0, 0, 0, 1, 1, 0, 0, 0}},  // kept until the game uses it
        {WM_KEYUP, VK_RIGHT, 0, {0, 0, 0, 0, 1, 0, 0, 0}},
        {WM_LBUTTONDOWN, 0, MAKELPARAM(10, 20), {0, 0, 0, 0, 1, 1, 10, 20}},
        {WM_LBUTTONUP, 0, MAKELPARAM(200, 250), {0, 0, 0, 0, 1, 0, 200, 250}},
        {WM_LBUTTONDOWN, 0, MAKELPARAM(65535, 40000), {0, 0, 0, 0, 1, 1, 65535, 40000}},
    };
    for (const auto& [message, key, point, want] : steps) {
        Send(message, key, point);
        EXPECT_EQ(Now(), want) << "message " << message << " key " << key;
    }
    // With some flags set and others clear, no other key sets one nor clears one.
    Send(WM_KEYDOWN, VK_UP, 0);
    Send(WM_KEYDOWN, VK_LEFT, 0);
    const Latch before = Now();
    for (WPARAM key : {0u, 12u, 14u, 32u, 36u, 41u, 65u, 255u, 0x10000u + VK_UP}) {
        Send(WM_KEYDOWN, key, 0);
        Send(WM_KEYUP, key, 0);
        EXPECT_EQ(Now(), before) << "key " << key;
    }
}

}  // namespace
