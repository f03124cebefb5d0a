// What the program asks of the operating system it runs on, one file per system:
// os_posix.cpp (Linux) and os_win32.cpp (Windows), the build picks one.
#pragma once

#include <string>

namespace host {

// The player's own data folder: $XDG_DATA_HOME or ~/.local/share; %APPDATA% on Windows. Empty
// when there is none.
std::string UserDataHome();

// The folder holding the running program; empty when it cannot be told.
std::string ExecutableFolder();

// Readies the process before anything is read or printed (on Windows: the console it was
// started from, and the lettering's font shipped beside the program).
void PrepareProcess();

}  // namespace host
