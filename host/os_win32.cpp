#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/os.h"
#include "platform/win32/wide_text.h"

namespace host {

namespace {

constexpr const char* kFontFileName = "DejaVuSans.ttf";  // shipped beside the program

// A program of the windows subsystem starts without standard output; started from a console,
// it writes to that console (--help, errors), unless its output already goes somewhere.
void UseParentConsole() {
    bool hasOutput = GetStdHandle(STD_OUTPUT_HANDLE) != nullptr &&
                     GetStdHandle(STD_OUTPUT_HANDLE) != INVALID_HANDLE_VALUE;
    if (!hasOutput && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
}

}  // namespace

std::string UserDataHome() {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    return appData != nullptr && *appData != 0 ? win32::Utf8(appData) : std::string();
}

std::string ExecutableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD n;
    while ((n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    std::string exe = win32::Utf8(path.substr(0, n));
    return exe.substr(0, exe.find_last_of("\\/"));
}

void PrepareProcess() {
    UseParentConsole();
    // Windows has no DejaVu Sans of its own: the lettering's face comes with the program.
    const char* chosen = std::getenv("REDIZOR_FONT");
    if (chosen == nullptr || *chosen == '\0') {
        _putenv_s("REDIZOR_FONT", (ExecutableFolder() + "\\" + kFontFileName).c_str());
    }
}

}  // namespace host
