// The Windows virtual-key codes the backend looks at, as plain numbers: the files that map them
// to the handheld's keys see our platform headers, whose names windows.h would clash with.
// native_window.cpp checks each against windows.h.
#pragma once

namespace win32::keys {

constexpr int kReturn = 0x0D;
constexpr int kSpace = 0x20;
constexpr int kLeft = 0x25;
constexpr int kUp = 0x26;
constexpr int kRight = 0x27;
constexpr int kDown = 0x28;
constexpr int kF11 = 0x7A;
// The host's own keys.
constexpr int kTab = 0x09;
constexpr int kPause = 0x13;
constexpr int kM = 0x4D;
constexpr int kP = 0x50;
constexpr int kF1 = 0x70;

}  // namespace win32::keys
