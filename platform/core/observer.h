// Lets the program around the game watch what the game does, whatever the backend: the main
// loop's passes and messages, the frames it shows, its cues, files, message boxes and text.
// Whatever watches the game subscribes here, the headless backend's virtual clock included.
// Each event is told from the one place where it happens, to every observer in the order they
// were added.
#pragma once

#include <string>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/surface.h"
#include "platform/gdi.h"
#include "platform/window.h"

namespace platform {

class Observer {
public:
    virtual ~Observer() = default;
    // UpdateWindow: the main loop is about to run its first pass (pass 0).
    virtual void LoopStarting() {}
    // DispatchMessageW, before the window procedure sees the message.
    virtual void Dispatching(const MSG& msg) { (void)msg; }
    // A main-loop pass has ended (after a dispatch, or a PeekMessageW that found nothing).
    virtual void PassEnded() {}
    // The window's surface was handed to the backend to show. copyRows is the height of the
    // copies that drew it: the client height for a whole frame, a strip's height for a step of
    // the interleaved reveal, 0 when only text was drawn.
    virtual void Presented(const Surface& surface, PresentReason reason, int copyRows) {
        (void)surface, (void)reason, (void)copyRows;
    }
    // sndPlaySoundW, with the device path as the game named it (UTF-8).
    virtual void CuePlayed(const std::string& devicePath) { (void)devicePath; }
    // CreateFileW: whether the device file could be opened.
    virtual void FileOpened(const std::string& devicePath, bool opened) {
        (void)devicePath, (void)opened;
    }
    virtual void MessageBoxShown(const std::string& text, const std::string& caption) {
        (void)text, (void)caption;
    }
    // DrawTextW on the window, the text as drawn (unprintable units already replaced).
    virtual void TextDrawn(const std::string& text, const RECT& rect) { (void)text, (void)rect; }
    // ExitProcess, before the backend lets go of its devices.
    virtual void ProcessEnding(int exitCode) { (void)exitCode; }
};

// Each observer must outlive the main loop or be removed first.
void AddObserver(Observer* observer);
void RemoveObserver(Observer* observer);
const std::vector<Observer*>& Observers();

// Tells every observer of an event: Notify(&Observer::CuePlayed, path). By index, so that an
// observer may add another while it is told.
template <typename Event, typename... Args>
void Notify(Event event, const Args&... args) {
    const std::vector<Observer*>& observers = Observers();
    for (std::size_t i = 0; i < observers.size(); ++i) {
        (observers[i]->*event)(args...);
    }
}

}  // namespace platform
