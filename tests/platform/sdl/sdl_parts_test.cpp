// The SDL backend's parts that need no display: the single-instance channel, cue playback (on
// SDL's dummy audio driver) and the icon file.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/single_instance.h"
#include "platform/sdl/window_icon.h"

namespace {

// ---- single instance ----

// Unique per test process, so parallel test runs do not find each other (nor the window
// tests' own listener when every test runs in one process).
std::string Scope() {
    return "parts" + std::to_string(::getpid());
}

// RaiseRequested is polled up to 100 times with 1 ms sleeps between polls. A request therefore has
// at least about 100 ms to arrive, and after that a false result counts as none.
bool RaiseArrives(sdl::SingleInstance& running) {
    for (int i = 0; i < 100; ++i) {
        if (running.RaiseRequested()) {
            return true;
        }
        ::usleep(1000);
    }
    return false;
}

TEST(SingleInstance, ASecondCopyFindsTheFirstAndAsksItToComeToTheFront) {
    sdl::SingleInstance running, starting;
    running.SetScope(Scope());
    starting.SetScope(Scope());
    // The listener holds the name under this scope, so a connection with a different title finds
    // nothing.
    ASSERT_TRUE(running.Listen("Redizor"));

    EXPECT_FALSE(starting.ConnectToRunningCopy("Another game"));
    ASSERT_TRUE(starting.ConnectToRunningCopy("Redizor"));
    starting.AskRunningCopyToRaise();
    EXPECT_TRUE(RaiseArrives(running));
    // Reading the request clears it, so a second read straight after must be false.
    EXPECT_FALSE(running.RaiseRequested()) << "one request raises once";

    // A copy that connects and goes away without asking raises nothing.
    {
        // silent is destroyed at the closing brace, dropping its connection without a request.
        // RaiseArrives then polls its whole time and must return false.
        sdl::SingleInstance silent;
        silent.SetScope(Scope());
        ASSERT_TRUE(silent.ConnectToRunningCopy("Redizor"));
    }
    EXPECT_FALSE(RaiseArrives(running));
}

TEST(SingleInstance, TheNameIsHeldOnlyWhileTheCopyRuns) {
    auto copy = std::make_unique<sdl::SingleInstance>();
    copy->SetScope(Scope());
    ASSERT_TRUE(copy->Listen("Redizor"));
    sdl::SingleInstance other;
    other.SetScope(Scope());
    EXPECT_FALSE(other.Listen("Redizor")) << "two copies cannot both hold the name";

    copy.reset();  // the copy ends (or crashes): nothing is left behind
    // Once the listener is destroyed, connecting fails and the name is free for another Listen.
    EXPECT_FALSE(other.ConnectToRunningCopy("Redizor"));
    EXPECT_TRUE(other.Listen("Redizor"));
}

TEST(SingleInstance, NamesAreAbstractPerUserAndScopeAndFitAnAddress) {
    sdl::SingleInstance a, b;
    b.SetScope("elsewhere");
    std::string name = a.AddressName("Redizor");
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name[0], '\0') << "abstract namespace: no file on disk";
    // The name contains the user's ID, and scope and title each change it too. Copies for
    // different users, scopes or titles therefore never meet.
    EXPECT_NE(name.find(std::to_string(::getuid())), std::string::npos);
    EXPECT_NE(a.AddressName("Redizor"), b.AddressName("Redizor"));
    EXPECT_NE(a.AddressName("Redizor"), a.AddressName("Other"));

    std::string longTitle(300, 'x');
    a.SetScope(Scope());
    // 108 bytes is the size of sun_path in a Linux sockaddr_un. A 300-character title must yield a
    // name that fits and still works for both Listen and Connect.
    EXPECT_LE(a.AddressName(longTitle).size(), 108u);
    ASSERT_TRUE(a.Listen(longTitle));
    sdl::SingleInstance c;
    c.SetScope(Scope());
    EXPECT_TRUE(c.ConnectToRunningCopy(longTitle));
}

// ---- cues ----

struct Wav {
    int rate;
    int bits;
    int channels;
    // frames counts sample frames, one sample per channel, so a cue lasts frames / rate seconds.
    // For example, 2205 frames at 11025 Hz is 0.2 s.
    int frames;
};

// The header written is the plain 44-byte PCM layout, followed by constant samples: byte 192 for
// 8-bit cues, which are unsigned, and bytes 0x40 for 16-bit cues.
void WriteWav(const std::string& path, const Wav& w) {
    std::vector<unsigned char> data(static_cast<std::size_t>(w.frames) * w.channels * (w.bits / 8),
                                    w.bits == 8 ? 192 : 0x40);
    auto u32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<char*>(&v), 2); };
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    // The RIFF size counts everything after its own field: the 36 bytes of WAVE tag, fmt chunk and
    // data chunk header, plus the samples.
    u32(f, 36 + static_cast<std::uint32_t>(data.size()));
    f.write("WAVEfmt ", 8);
    // An fmt chunk of length 16 with format tag 1 marks plain PCM.
    u32(f, 16);
    u16(f, 1);
    u16(f, static_cast<std::uint16_t>(w.channels));
    u32(f, static_cast<std::uint32_t>(w.rate));
    // The byte rate is the rate times the block size: 11025 Hz, 8-bit mono gives 11025 bytes a
    // second.
    u32(f, static_cast<std::uint32_t>(w.rate * w.channels * w.bits / 8));
    u16(f, static_cast<std::uint16_t>(w.channels * w.bits / 8));
    u16(f, static_cast<std::uint16_t>(w.bits));
    f.write("data", 4);
    u32(f, static_cast<std::uint32_t>(data.size()));
    f.write(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

class CuePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy driver plays nothing but keeps the real queueing behaviour.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            GTEST_SKIP() << "SDL audio did not start: " << SDL_GetError();
        }
        if (!player_.Open()) {
            // The dummy driver has one device; the window tests' backend may hold it when
            // every test runs in one process (ctest runs each in its own).
            GTEST_SKIP() << "no audio device free: " << SDL_GetError();
        }
        // Held still so what is queued stays queued while the test looks at it.
        SDL_PauseAudioDevice(player_.Device(), 1);
        // mkdtemp replaces the XXXXXX in place, so folder_ receives the path of a fresh folder for
        // each test.
        char folder[] = "/tmp/redizor-cues-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        folder_ = folder;
    }
    // Files are removed before the folder because rmdir only removes an empty directory. folder_
    // stays empty if SetUp skipped before creating it.
    void TearDown() override {
        player_.Close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        for (const std::string& f : files_) {
            std::remove(f.c_str());
        }
        if (!folder_.empty()) {
            ::rmdir(folder_.c_str());
        }
    }
    std::string Make(const std::string& name, const Wav& w) {
        std::string path = folder_ + "/" + name;
        WriteWav(path, w);
        files_.push_back(path);
        return path;
    }
    std::string MakeRaw(const std::string& name, const std::string& bytes) {
        std::string path = folder_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        files_.push_back(path);
        return path;
    }
    // What a cue of this many frames at this rate takes in the device's format.
    double DeviceBytes(const Wav& w) const {
        const SDL_AudioSpec& f = player_.Format();
        // The frame count is scaled by the rate ratio, then multiplied by the device's bytes per
        // frame. On a 48000 Hz stereo 16-bit device, 2205 frames at 11025 Hz become 9600 frames,
        // or 38400 bytes.
        return static_cast<double>(w.frames) * f.freq / w.rate * f.channels *
               SDL_AUDIO_BITSIZE(f.format) / 8;
    }
    // SDL_GetQueuedAudioSize reports the bytes still waiting in the device queue, which the paused
    // device does not drain.
    Uint32 Queued() const { return SDL_GetQueuedAudioSize(player_.Device()); }

    sdl::CuePlayer player_;
    std::string folder_;
    std::vector<std::string> files_;
};

TEST_F(CuePlayerTest, CuesAreConvertedToTheDeviceFormat) {
    const Wav cases[] = {
        {11025, 8, 1, 2205},  // the handheld's usual cue: 8-bit mono at a low rate
        {22050, 16, 1, 2205},
        {44100, 16, 2, 8820},
        {8000, 8, 2, 800},
    };
    int n = 0;
    for (const Wav& w : cases) {
        SCOPED_TRACE(testing::Message()
                     << w.rate << " Hz, " << w.bits << " bit, " << w.channels << " channel(s)");
        player_.Play(Make("cue" + std::to_string(n++) + ".mc8", w));
        double expected = DeviceBytes(w);
        // The 2 percent margin allows for rounding in conversion. Only the latest cue is measured,
        // since each Play replaces what was queued.
        EXPECT_NEAR(Queued(), expected, expected * 0.02);
    }
}

TEST_F(CuePlayerTest, EachCueCutsOffTheOnePlaying) {
    std::string longCue = Make("long.mc8", {11025, 8, 1, 11025});
    Wav shortWav{11025, 8, 1, 1102};
    std::string shortCue = Make("short.mc8", shortWav);
    player_.Play(longCue);
    // The long cue has ten times the short one's frames, 11025 against 1102, so more than five
    // times its bytes shows the long cue was queued first.
    ASSERT_GT(Queued(), DeviceBytes(shortWav) * 5);
    player_.Play(shortCue);
    // The short cue replaced the long one instead of queuing behind it.
    EXPECT_NEAR(Queued(), DeviceBytes(shortWav), DeviceBytes(shortWav) * 0.02);
    player_.Play(shortCue);  // played again (from the cache): still one cue's worth
    EXPECT_NEAR(Queued(), DeviceBytes(shortWav), DeviceBytes(shortWav) * 0.02);
}

TEST_F(CuePlayerTest, MissingOrBrokenCuesLeaveSilence) {
    std::string good = Make("good.mc8", {11025, 8, 1, 5000});
    const std::pair<const char*, std::string> cases[] = {
        {"no file on the device (empty path)", ""},
        {"a path that does not exist", folder_ + "/missing.mc8"},
        {"not a wave file", MakeRaw("junk.mc8", "this is not audio at all, just some text")},
        {"a wave header cut short", MakeRaw("cut.mc8", std::string("RIFF\x24\0\0\0WAVEfmt ", 16))},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        // The good cue is queued first in every case so the check after shows a failed Play also
        // stops what was playing.
        player_.Play(good);
        ASSERT_GT(Queued(), 0u);
        player_.Play(path);
        EXPECT_EQ(Queued(), 0u) << "the playing cue must stop";
    }
}

TEST(CuePlayer, WithoutADeviceCuesAreSilentlyIgnored) {
    sdl::CuePlayer player;  // never opened: no audio on this host
    EXPECT_FALSE(player.IsOpen());
    // Play on a never-opened player must return quietly, both for a missing file and for an empty
    // path.
    player.Play("/nonexistent.mc8");
    player.Play("");
}

// ---- window icon ----

TEST(WindowIcon, MissingBrokenOrOversizedPicturesKeepTheDefault) {
    // The process ID in the base name keeps parallel runs from sharing files.
    std::string base =
        (std::filesystem::temp_directory_path() / ("redizor-icon-" + std::to_string(::getpid())))
            .string();
    // A 1100 by 1 RGBA row with every byte at 255 is a valid picture, so its rejection tests only
    // the width.
    std::vector<std::uint8_t> wide(1100 * 4, 255);
    ASSERT_TRUE(stbi_write_png((base + "-wide.png").c_str(), 1100, 1, 4, wide.data(), 1100 * 4));
    std::ofstream(base + "-cut.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18);
    const std::pair<const char*, std::string> cases[] = {
        {"no file on the device (empty path)", ""},
        {"a path that does not exist", base + "-missing.png"},
        {"a folder", std::filesystem::temp_directory_path().string()},
        {"a PNG cut short in its header", base + "-cut.png"},
        {"a picture wider than any icon", base + "-wide.png"},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        // Every case, including an existing folder that is not a file, must make LoadWindowIcon
        // return false.
        EXPECT_FALSE(sdl::LoadWindowIcon(path));
    }
    std::remove((base + "-wide.png").c_str());
    std::remove((base + "-cut.png").c_str());
}

}  // namespace
