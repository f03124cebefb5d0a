// The small services that only pass through to the backend: time, memory, message boxes,
// sound and the shell.
#include <cstdlib>

#include "platform/core/backend.h"
#include "platform/core/cue_paths.h"
#include "platform/core/gdi_objects.h"
#include "platform/core/observer.h"
#include "platform/core/utf.h"
#include "platform/dialog.h"
#include "platform/memory.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/timer.h"

// Presenting first makes what the game drew before sleeping visible during the wait.
void Sleep(DWORD ms) {
    platform::PresentPendingDrawing();
    platform::CurrentBackend().Sleep(ms);
}

DWORD GetTickCount() {
    return platform::CurrentBackend().Now();
}

// calloc gives zero-filled memory, as freshly committed pages are. A request for zero bytes yields
// null.
LPVOID VirtualAlloc(LPVOID address, std::size_t size, DWORD allocationType, DWORD protect) {
    (void)address, (void)allocationType, (void)protect;
    if (size == 0) {
        return nullptr;
    }
    return std::calloc(size, 1);
}

// Only memory from VirtualAlloc may be passed here, since it is handed to free.
BOOL VirtualFree(LPVOID address, std::size_t size, DWORD freeType) {
    (void)size, (void)freeType;
    if (address == nullptr) {
        return FALSE;
    }
    std::free(address);
    return TRUE;
}

// Observers learn of the box before the backend shows it. The result is always IDOK, whatever
// buttons type asks for.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    (void)owner, (void)type;
    std::string t = platform::ToUtf8(text);
    std::string c = platform::ToUtf8(caption);
    platform::Notify(&platform::Observer::MessageBoxShown, t, c);
    platform::CurrentBackend().ShowMessageBox(t, c);
    return IDOK;
}

// The observers and the backend are told even when the cue has no host file. In that case the
// empty host path goes to PlayCue, and the call reports FALSE.
BOOL sndPlaySoundW(LPCWSTR path, UINT flags) {
    (void)flags;  // every cue is one-shot and cuts off the one playing
    const platform::CuePath& cue = platform::ResolveCuePath(path);
    platform::Notify(&platform::Observer::CuePlayed, cue.devicePath);
    platform::CurrentBackend().PlayCue(cue.hostPath);
    return cue.hostPath.empty() ? FALSE : TRUE;
}

BOOL SHFullScreen(HWND window, DWORD state) {
    (void)window, (void)state;
    return TRUE;  // the host window already shows the whole client area
}

// Observers come first, then the backend's shutdown, then the exit.
void ExitProcess(UINT exitCode) {
    platform::Notify(&platform::Observer::ProcessEnding, static_cast<int>(exitCode));
    platform::CurrentBackend().Shutdown(static_cast<int>(exitCode));
    std::exit(static_cast<int>(exitCode));
}
