/*
 * Polls up to four XInput controllers through an XInputGetState loaded at run time, and reports
 * each difference from the last reading through a callback. Each slot's Seen record holds its last
 * buttons and left-stick axes, and is updated after the comparison. Connected slots are read at
 * most every 8 ms and empty slots at most once a second. A failed read of a connected slot reports
 * its removal.
 */
#include "platform/win32/gamepads.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <xinput.h>

#include <algorithm>
#include <utility>

namespace win32 {

namespace {

using GetStateFn = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);

constexpr std::uint64_t kPollMs = 8;
constexpr std::uint64_t kSearchMs = 1000;  // a look at an empty slot costs the system dearly

constexpr std::pair<WORD, PadKey> kButtons[] = {
    {XINPUT_GAMEPAD_DPAD_LEFT, PadKey::kLeft},   {XINPUT_GAMEPAD_DPAD_UP, PadKey::kUp},
    {XINPUT_GAMEPAD_DPAD_RIGHT, PadKey::kRight}, {XINPUT_GAMEPAD_DPAD_DOWN, PadKey::kDown},
    {XINPUT_GAMEPAD_A, PadKey::kSouth},          {XINPUT_GAMEPAD_Y, PadKey::kNorth},
    {XINPUT_GAMEPAD_BACK, PadKey::kBack},
};

}  // namespace

Gamepads::Gamepads() {
    // The first library that exports XInputGetState is kept. With neither, getState_ stays null
    // and Poll reports nothing.
    for (const wchar_t* name : {L"xinput1_4.dll", L"xinput9_1_0.dll"}) {
        if (HMODULE library = LoadLibraryW(name)) {
            getState_ = reinterpret_cast<void*>(GetProcAddress(library, "XInputGetState"));
            if (getState_ != nullptr) {
                return;
            }
        }
    }
}

void Gamepads::Poll(std::uint64_t nowMs, const std::function<void(const PadChange&)>& changed) {
    if (getState_ == nullptr || (polled_ && nowMs - lastPollMs_ < kPollMs)) {
        return;
    }
    // Example: a first call at 1000 searches every slot, a call at 1005 returns early, one at 1008
    // reads only connected slots, and one at 2000 tries the empty slots again.
    bool search = !polled_ || nowMs - lastSearchMs_ >= kSearchMs;
    polled_ = true;
    lastPollMs_ = nowMs;
    if (search) {
        lastSearchMs_ = nowMs;
    }
    auto getState = reinterpret_cast<GetStateFn>(getState_);
    for (int pad = 0; pad < kPads; ++pad) {
        Seen& seen = seen_[pad];
        if (!seen.connected && !search) {
            continue;
        }
        XINPUT_STATE state{};
        if (getState(static_cast<DWORD>(pad), &state) != ERROR_SUCCESS) {
            if (seen.connected) {
                // Resetting to defaults means a pad plugged back in reports every held button and
                // every off-centre axis afresh.
                seen = Seen{};
                changed({PadChange::Kind::kRemoved, pad});
            }
            continue;
        }
        seen.connected = true;
        const XINPUT_GAMEPAD& g = state.Gamepad;
        for (auto [mask, key] : kButtons) {
            bool down = (g.wButtons & mask) != 0;
            if (down != ((seen.buttons & mask) != 0)) {
                changed({PadChange::Kind::kButton, pad, key, down});
            }
        }
        seen.buttons = g.wButtons;
        // XInput's stick points up for positive values; the input state's, down.
        int x = g.sThumbLX, y = std::min(32767, -static_cast<int>(g.sThumbLY));
        // Only axes that differ are reported. y was negated above, and full down, -32768, is held
        // to 32767 instead of 32768.
        if (x != seen.x) {
            changed({PadChange::Kind::kStick, pad, PadKey::kLeft, false, false, x});
        }
        if (y != seen.y) {
            changed({PadChange::Kind::kStick, pad, PadKey::kLeft, false, true, y});
        }
        seen.x = x;
        seen.y = y;
    }
}

}  // namespace win32
