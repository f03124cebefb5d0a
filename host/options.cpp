/*
 * Turns the command line into Options and supplies the usage text. Each argument must match an
 * option exactly. A long option takes its value inline after '=' or from the next argument, and
 * numbers are range-checked. The first bad argument stops parsing and leaves a message in error. A
 * repeated option overwrites the earlier value, except --screenshot-at, whose lists are appended.
 */
#include "host/options.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace host {

namespace {

// The largest pass number taken: 2^40, or what a 32-bit long holds (Windows).
constexpr long kMostPasses =
    static_cast<long>(std::min<long long>(1LL << 40, std::numeric_limits<long>::max()));

// The empty check is needed because strtol consumes nothing on an empty string, so end would
// already sit on the terminator and 0 would pass. strtol allows leading spaces and a sign, but
// trailing text such as "12x" fails, and out is left unchanged on failure.
bool ParseLong(const std::string& text, long min, long max, long& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < min || v > max) {
        return false;
    }
    out = v;
    return true;
}

// Each comma-separated item must be a pass number from 0 to kMostPasses. "5,,9" fails on its empty
// item, yet "5,9," passes because getline yields no trailing empty item. Items read before a
// failure stay in out.
bool ParseList(const std::string& text, std::vector<long>& out) {
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        long v = 0;
        if (!ParseLong(item, 0, kMostPasses, v)) {
            return false;
        }
        out.push_back(v);
    }
    return !out.empty();
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        std::size_t eq = arg.find('=');
        // Only arguments starting with "--" are split, at the first '='. "--scale=3" gives
        // "--scale" and "3", and "--device=a=b" gives the value "a=b". "-h=1" stays whole and is
        // rejected as unknown. A flag such as "--headless=x" drops its value.
        bool hasInlineValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
        if (hasInlineValue) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Takes the inline value if there is one; otherwise it consumes the next argument by
        // advancing i, whatever it looks like. So "--device --headless" uses "--headless" as the
        // folder.
        auto next = [&](std::string& out) {
            if (hasInlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // An out-of-range or malformed value gives, for example, "--fps: not a number from 1 to
        // 1000: 0".
        auto number = [&](long min, long max, long& out) {
            std::string text;
            if (!next(text)) {
                return false;
            }
            if (!ParseLong(text, min, max, out)) {
                error = arg + ": not a number from " + std::to_string(min) + " to " +
                        std::to_string(max) + ": " + text;
                return false;
            }
            return true;
        };
        long n = 0;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--device") {
            if (!next(o.deviceDir)) {
                return false;
            }
        } else if (arg == "--scale") {
            if (!number(1, 16, n)) {
                return false;
            }
            o.scale = static_cast<int>(n);
        } else if (arg == "--fps") {
            if (!number(1, 1000, n)) {
                return false;
            }
            o.framesPerSecond = static_cast<int>(n);
        } else if (arg == "--passes") {
            // The pass count is parsed straight into the long field, so no narrowing is needed
            // here, unlike the int options.
            if (!number(0, kMostPasses, o.passes)) {
                return false;
            }
        } else if (arg == "--pass-ms") {
            if (!number(1, 60000, n)) {
                return false;
            }
            o.passMs = static_cast<int>(n);
        } else if (arg == "--script") {
            if (!next(o.script)) {
                return false;
            }
        } else if (arg == "--record") {
            if (!next(o.record)) {
                return false;
            }
        } else if (arg == "--trace") {
            if (!next(o.trace)) {
                return false;
            }
        } else if (arg == "--screenshot-dir") {
            if (!next(o.screenshotDir)) {
                return false;
            }
        } else if (arg == "--screenshot-at") {
            std::string list;
            if (!next(list)) {
                return false;
            }
            if (!ParseList(list, o.screenshotAt)) {
                error = "--screenshot-at: expected pass numbers separated by commas: " + list;
                return false;
            }
        } else {
            // Anything unmatched, positional arguments included, stops parsing.
            error = "unknown option: " + arg;
            return false;
        }
    }
    return true;
}

// The text is fixed. The --scale line is split across two literals, which join into one printed
// line.
std::string UsageText() {
    return "Usage: redizor [options]\n"
           "\n"
           "A fishing game for a 240 x 293 handheld screen.\n"
           "\n"
           "Options:\n"
           "  --device DIR        folder that stands in for the handheld's file system\n"
           "                      (default: the data pack made by the build)\n"
           "  --scale N           window scale factor, 1-16 (default: largest that fits, at least "
           "2)\n"
           "  --fullscreen        start in full screen\n"
           "  --fps N             frames per second shown (default 25, the handheld's pace)\n"
           "  --record FILE       write every key, stylus and timer message as a script\n"
           "                      that --headless --script FILE replays\n"
           "  --headless          run without a window or sound, on a virtual clock\n"
           "  --passes N          headless: close the window after N main-loop passes\n"
           "  --pass-ms M         headless: virtual milliseconds per pass (default 40)\n"
           "  --script FILE       input events, one '<pass> <verb> [args]' a line; in the\n"
           "                      window they are played live (its own timer ticks)\n"
           "  --trace FILE        headless: write the state after every pass as JSON lines\n"
           "  --screenshot-dir DIR --screenshot-at P1,P2,...\n"
           "                      headless: write the screen after those passes as PNG files\n"
           "  --version           print the version and exit\n"
           "  --help              print this text and exit\n"
           "\n"
           "Keys: arrow keys move the boat and the hook, Enter or Space strikes;\n"
           "the mouse is the stylus; F11 or Alt+Enter toggles full screen.\n"
           "P (or Pause) pauses and resumes, M mutes and unmutes the sound, F1 shows\n"
           "the keys and the goal. Tab shows or hides a stylus cursor: the arrow keys\n"
           "then move it (a pixel per press, steadily when held) and Enter or Space taps\n"
           "where it points, so every screen can be played from the keyboard. These keys\n"
           "are the window's own: --record never writes them.\n"
           "\n"
           "Gamepad: d-pad or left stick move the boat and the hook, the south button (A)\n"
           "strikes. The north button (Y) or Back shows or hides a stylus cursor: the stick\n"
           "and d-pad then move it instead (the d-pad a pixel per press, steadily when\n"
           "held) and A taps where it points. Pads may be plugged in and out while playing.\n"
           "\n"
           "The game waits while its window is unfocused or minimised.\n";
}

}  // namespace host
