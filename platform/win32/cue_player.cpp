/*
 * Plays WAV cues from memory: Play stops the current cue, reads each path's file only once into a
 * cached buffer, and hands that buffer to PlaySoundW.
 */
#include "platform/win32/cue_player.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace win32 {

void CuePlayer::Play(const std::string& hostPath) {
    Stop();
    if (hostPath.empty()) {
        return;
    }
    auto it = cache_.find(hostPath);
    if (it == cache_.end()) {
        std::ifstream in(hostPath, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        // Map nodes never move on insert, so a buffer still playing is not disturbed. A file that
        // cannot be read is cached empty, so it is never read again and stays silent.
        it = cache_.emplace(hostPath, std::move(bytes)).first;
    }
    if (!it->second.empty()) {
        // Asynchronous and without a default sound: a cue the system cannot play stays silent.
        PlaySoundW(reinterpret_cast<LPCWSTR>(it->second.data()), nullptr,
                   SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    }
}

void CuePlayer::Stop() {
    PlaySoundW(nullptr, nullptr, 0);
}

}  // namespace win32
