#include "platform/sdl/sdl_audio.h"

#include <climits>
#include <new>

namespace sdl {

namespace {

// The handheld's cues are low-rate mono; 22050 Hz mono keeps them as they were meant.
constexpr int kRate = 22050;
constexpr Uint8 kChannels = 1;
constexpr Uint16 kBufferSamples = 1024;
// The handheld's cues last a second or two. A file claiming a rate of a few hertz would grow
// to gigabytes once converted: anything longer than this is not a cue and plays as silence.
constexpr double kLongestCueSeconds = 30;

// The whole cue in one go: an audio stream would hold back its tail at rate changes.
std::vector<Uint8> Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length,
                           const SDL_AudioSpec& to) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, to.format, to.channels,
                          to.freq) < 0) {
        return {};
    }
    const double bytesPerSecond = double(to.freq) * to.channels * SDL_AUDIO_BITSIZE(to.format) / 8;
    // SDL converts in place, in a buffer len_mult times the input whose length is an int.
    const std::size_t room = std::size_t(length) * std::size_t(cvt.len_mult);
    if (length * cvt.len_ratio > kLongestCueSeconds * bytesPerSecond || room > INT_MAX) {
        return {};
    }
    std::vector<Uint8> out(data, data + length);
    if (cvt.needed == 0) {
        return out;
    }
    out.resize(room);
    cvt.buf = out.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
        return {};
    }
    out.resize(static_cast<std::size_t>(cvt.len_cvt));
    return out;
}

}  // namespace

bool CuePlayer::Open() {
    Close();
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kBufferSamples;
    // No changes allowed: SDL adapts to the hardware, and cues are converted once to this.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &format_, 0);
    if (device_ == 0) {
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void CuePlayer::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    cache_.clear();
}

const std::vector<Uint8>& CuePlayer::Decoded(const std::string& hostPath) {
    auto found = cache_.find(hostPath);
    if (found != cache_.end()) {
        return found->second;
    }
    std::vector<Uint8>& cue = cache_[hostPath];
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(hostPath.c_str(), &spec, &data, &length) != nullptr) {
        try {
            cue = Convert(spec, data, length, format_);
        } catch (const std::bad_alloc&) {
            cue.clear();  // a cue there is no memory for is silence, not the end of the game
        }
        SDL_FreeWAV(data);
    }
    return cue;
}

void CuePlayer::Play(const std::string& hostPath) {
    if (device_ == 0) {
        return;
    }
    SDL_ClearQueuedAudio(device_);
    if (hostPath.empty()) {
        return;
    }
    const std::vector<Uint8>& cue = Decoded(hostPath);
    if (!cue.empty()) {
        SDL_QueueAudio(device_, cue.data(), static_cast<Uint32>(cue.size()));
    }
}

}  // namespace sdl
