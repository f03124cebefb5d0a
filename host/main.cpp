// The process entry on the desktop: host options, backend choice, then the game's WinMain.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/shell.h"
#include "host/device_lookup.h"
#include "host/help_card.h"
#include "host/options.h"
#include "host/os.h"
#include "host/recorder.h"
#include "host/runner.h"
#include "host/script_player.h"
#include "host/startup_clock.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
// The desktop's window: SDL2 on Linux, the Win32 API itself on Windows.
#ifdef _WIN32
#include "platform/win32/win32_backend.h"
namespace desktop = win32;
#else
#include "platform/sdl/sdl_backend.h"
namespace desktop = sdl;
#endif

#ifndef REDIZOR_VERSION
// These fallbacks apply when the build defines neither macro. An empty installed data folder makes
// the lookup skip that candidate.
#define REDIZOR_VERSION "0.0.0"
#endif
#ifndef REDIZOR_INSTALLED_DATA_DIR
#define REDIZOR_INSTALLED_DATA_DIR ""
#endif

namespace {

// This check is stricter than the lookup's marker test: the path must be a directory. An empty
// path fails before stat is called.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// Exit codes: 0 after help or version; 2 for bad options, no device folder, a bad script or an
// unwritable recording; 1 when the desktop backend cannot install. Otherwise main returns the
// headless run's or WinMain's result.
int main(int argc, char** argv) {
    host::PrepareProcess();
    host::Options options;
    std::string error;
    if (!host::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "redizor: %s\nTry 'redizor --help'.\n", error.c_str());
        return 2;
    }
    // Help wins over version when both are given, and neither one needs a device folder.
    if (options.help) {
        std::fputs(host::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("redizor %s\n", REDIZOR_VERSION);
        return 0;
    }
    // A folder given with --device skips the marker test. Either way it must be a directory.
    std::string device = options.deviceDir;
    if (device.empty()) {
        device = host::FindDeviceFolder(host::CurrentPlaces(REDIZOR_INSTALLED_DATA_DIR));
    }
    if (!IsFolder(device)) {
        // When the search found nothing, the path is empty and " at " is left out. A given DIR
        // that is not a folder prints " at DIR".
        std::fprintf(stderr,
                     "redizor: no device folder found%s%s (give one with --device DIR or "
                     "REDIZOR_DEVICE)\n",
                     device.empty() ? "" : " at ", device.c_str());
        return 2;
    }
    // A script is read whole before anything starts: a bad line stops the run before any
    // file is written.
    std::vector<host::ScriptEvent> script;
    if (!options.script.empty() && !host::ReadScriptFile(options.script, script, error)) {
        std::fprintf(stderr, "redizor: %s\n", error.c_str());
        return 2;
    }
    host::StartupClock startupClock;
    if (startupClock.Start()) {
        platform::AddObserver(&startupClock);
    }
    // The observers are locals of main, so the addresses given to AddObserver stay valid until
    // main returns.
    host::Recorder recorder;
    if (!options.record.empty()) {
        if (!recorder.Open(options.record)) {
            std::fprintf(stderr, "redizor: cannot write the recording '%s'\n",
                         options.record.c_str());
            return 2;
        }
        platform::AddObserver(&recorder);
    }
    // The headless run returns here, so the player below and the desktop backend are never set up.
    if (options.headless) {
        host::RunnerConfig config;
        config.deviceDir = device;
        config.passMs = options.passMs;
        config.passes = options.passes;
        config.traceFile = options.trace;
        config.screenshotDir = options.screenshotDir.empty() ? "." : options.screenshotDir;
        config.screenshotAt = options.screenshotAt;
        config.script = std::move(script);
        return host::RunHeadless(config);
    }
    // A script given to the desktop window is played into it, pass by pass.
    host::ScriptPlayer player(std::move(script), /*playTimers=*/false);
    if (!options.script.empty()) {
        platform::AddObserver(&player);
    }
    {
        desktop::Config config;
        config.deviceDir = device;
        config.scale = options.scale;
        config.fullscreen = options.fullscreen;
        config.framesPerSecond = options.framesPerSecond;
        config.helpText = host::HelpCardText();
        if (!desktop::Install(config)) {
            return 1;
        }
    }
    // WinMain gets an empty, writable command line, so the host's own options never reach the
    // game.
    static WCHAR commandLine[] = u"";
    return WinMain(nullptr, nullptr, commandLine, SW_SHOW);
}
