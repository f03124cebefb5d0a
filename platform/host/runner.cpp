/*
 * Runs the game headless against a script of input events. It writes one JSON line per main-loop
 * pass to an optional trace file and saves screenshots after chosen passes. A Session object is
 * hooked into the loop's start and into each pass's end. At the start of each pass it posts the
 * script events due by that pass and notes the game's screen state. At each pass's end it writes
 * what was presented, which cues played and the last message dispatched, then clears the log for
 * the next pass.
 */
#include "platform/host/runner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/record.h"
#include "platform/headless/headless.h"
#include "platform/host.h"
#include "platform/host/script_player.h"
#include "platform/window.h"

namespace host {

namespace {

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// The height argument of each PresentImage call, read back from the copies it made: a plain
// copy is one 293-row block; a reveal is 300 strips.
std::vector<int> PresentHeights(const std::vector<platform::BlitRecord>& blits) {
    std::vector<int> heights;
    // Example: block heights 293, then 300 strips of height 4, then 293 give [293, 4, 293]. Only
    // the first strip of a reveal is read.
    for (std::size_t i = 0; i < blits.size();) {
        if (blits[i].height == 293) {
            heights.push_back(293);
            ++i;
        } else {
            heights.push_back(blits[i].height);
            i += 300;
        }
    }
    return heights;
}

// Keeps the text from the last backslash on, backslash included. For example, "\Sounds\hit.wav"
// gives "\hit.wav".
std::string CueName(const std::string& devicePath) {
    std::size_t slash = devicePath.find_last_of('\\');
    return slash == std::string::npos ? devicePath : devicePath.substr(slash);
}

class Session {
public:
    explicit Session(const RunnerConfig& c) : config(c) {}

    bool Open() {
        // With no trace file the stream is never opened and tests false, so every trace write
        // below is skipped.
        if (!config.traceFile.empty()) {
            trace.open(config.traceFile);
            if (!trace) {
                std::fprintf(stderr, "redizor: cannot write the trace '%s'\n",
                             config.traceFile.c_str());
                return false;
            }
        }
        return true;
    }

    void LoopStarting() {
        if (trace) {
            trace << "{\"trace\": 1, \"passMs\": " << config.passMs
                  << ", \"state\": " << GameStateJson() << "}\n";
        }
        // Records made before the loop began are discarded, so pass 0's line covers only pass 0.
        headless::Log().Clear();
        BeginPass(0);
    }

    void PassEnded(long pass) {
        platform::Record& log = headless::Log();
        if (trace) {
            // t is the clock when the pass began, and handler is the screen state seen after that
            // pass's script events were posted.
            trace << "{\"pass\": " << pass << ", \"t\": " << passStart
                  << ", \"handler\": " << handler << ", \"presents\": [";
            std::vector<int> heights = PresentHeights(log.windowBlits);
            for (std::size_t i = 0; i < heights.size(); ++i) {
                trace << (i ? ", " : "") << heights[i];
            }
            trace << "], \"cues\": [";
            for (std::size_t i = 0; i < log.cues.size(); ++i) {
                trace << (i ? ", " : "") << JsonString(CueName(log.cues[i]));
            }
            trace << "], \"msg\": ";
            if (log.dispatched.empty()) {
                trace << "null";
            } else {
                const platform::DispatchRecord& m = log.dispatched.back();
                trace << "{\"message\": " << m.message << ", \"wParam\": " << m.wParam
                      << ", \"lParam\": " << m.lParam << "}";
            }
            trace << ", \"state\": " << GameStateJson() << "}\n";
        }
        // binary_search needs shots sorted, which RunHeadless ensures before the run starts.
        if (std::binary_search(shots.begin(), shots.end(), pass)) {
            std::string file = config.screenshotDir + "/pass" + std::to_string(pass) + ".png";
            if (!headless::SaveScreenshot(file)) {
                std::fprintf(stderr, "redizor: cannot write '%s'\n", file.c_str());
            }
        }
        // Clearing here means each trace line holds only its own pass's blits, cues and messages.
        log.Clear();
        BeginPass(pass + 1);
    }

    RunnerConfig config;
    std::vector<long> shots;

private:
    void BeginPass(long pass) {
        passStart = headless::Now();
        // Events are posted in script order and stop at the first event whose pass is still to
        // come. With passes 0, 2, 1, the event for pass 1 is posted only at pass 2.
        while (next < config.script.size() && config.script[next].pass <= pass) {
            PostScriptEvent(config.script[next++]);
        }
        handler = GameScreenState();
    }

    std::ofstream trace;
    // The index of the first script event not yet posted.
    std::size_t next = 0;
    DWORD passStart = 0;
    int handler = 0;
};

}  // namespace

int RunHeadless(const RunnerConfig& config) {
    Session session(config);
    session.shots = config.screenshotAt;
    std::sort(session.shots.begin(), session.shots.end());
    if (!session.Open()) {
        // Returns 2 when the trace file cannot be written; otherwise the result is WinMain's.
        return 2;
    }
    headless::Config hc;
    hc.deviceDir = config.deviceDir;
    hc.passMs = static_cast<DWORD>(config.passMs);
    hc.maxPasses = config.passes;
    // A headless run cannot be closed by hand: a script that never closes the window (a
    // recording cut short by a crash, say) ends one pass after its last event.
    bool scriptCloses =
        std::any_of(config.script.begin(), config.script.end(),
                    [](const ScriptEvent& e) { return e.verb == ScriptEvent::Verb::kClose; });
    if (hc.maxPasses < 0 && !config.script.empty() && !scriptCloses) {
        long last = 0;
        for (const ScriptEvent& e : config.script) {
            last = std::max(last, e.pass);
        }
        // Example: events at passes 3 and 7 with no close give a limit of 8 passes.
        hc.maxPasses = last + 1;
    }
    // Automatic ticks are turned off when the script carries its own timer events, so each
    // recorded tick is posted once and not twice.
    hc.automaticTimer =
        std::none_of(config.script.begin(), config.script.end(),
                     [](const ScriptEvent& e) { return e.verb == ScriptEvent::Verb::kTimer; });
    headless::Install(hc);
    // The hooks capture session by reference, which stays valid because WinMain returns before
    // this function does.
    headless::SetLoopStartHook([&] { session.LoopStarting(); });
    headless::SetPassHook([&](long pass) { session.PassEnded(pass); });
    static WCHAR commandLine[] = u"";
    return WinMain(nullptr, nullptr, commandLine, SW_SHOW);
}

}  // namespace host
