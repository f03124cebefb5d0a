// Plays the game's cues: one at a time, without blocking, each cutting off the one before.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace win32 {

class CuePlayer {
public:
    CuePlayer() = default;
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;
    ~CuePlayer() { Stop(); }

    // Stops the cue playing, then starts the WAV file at hostPath; an empty path, or a file
    // that cannot be read, leaves silence.
    void Play(const std::string& hostPath);
    void Stop();

private:
    // Cues are a dozen short files played again and again: each is read once, and its bytes
    // stay put while the system plays from them.
    std::map<std::string, std::vector<char>> cache_;
};

}  // namespace win32
