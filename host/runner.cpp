#include "host/runner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/shell.h"
#include "app/state_json.h"
#include "host/script_player.h"
#include "platform/core/observer.h"
#include "platform/core/window_state.h"
#include "platform/headless/headless.h"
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

std::string CueName(const std::string& devicePath) {
    std::size_t slash = devicePath.find_last_of('\\');
    return slash == std::string::npos ? devicePath : devicePath.substr(slash);
}

// Writes the trace and the screenshots, and closes the window at the pass limit. The limit is
// hard: what is still queued (the timer's tick, a pile of a script's events on one pass) is
// dropped, so that the close is the next pass's message.
class Session : public platform::Observer {
public:
    explicit Session(const RunnerConfig& c) : config(c), shots(c.screenshotAt) {
        std::sort(shots.begin(), shots.end());
    }

    bool Open() {
        if (!config.traceFile.empty()) {
            trace.open(config.traceFile, std::ios::binary);  // the same bytes on every host
            if (!trace) {
                std::fprintf(stderr, "redizor: cannot write the trace '%s'\n",
                             config.traceFile.c_str());
                return false;
            }
        }
        return true;
    }

    void LoopStarting() override {
        if (trace) {
            line = "{\"trace\": 1, \"passMs\": ";
            AppendJsonNumber(line, config.passMs);
            line += ", \"state\": ";
            AppendGameStateJson(line);
            line += "}\n";
            trace.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
        BeginPass();
    }

    void Dispatching(const MSG& msg) override {
        dispatched = true;
        lastMessage = msg;
    }

    void Presented(const platform::Surface&, platform::PresentReason reason,
                   int copyRows) override {
        // One entry per picture put on the window: its copies' height (a whole frame, or the
        // reveal's strips); drawing text alone shows no picture.
        if (reason == platform::PresentReason::kFrame && copyRows > 0) {
            presents.push_back(copyRows);
        }
    }

    void CuePlayed(const std::string& devicePath) override { cues.push_back(devicePath); }

    void PassEnded() override {
        if (trace) {
            WriteTraceLine();
        }
        if (std::binary_search(shots.begin(), shots.end(), pass)) {
            std::string file = config.screenshotDir + "/pass" + std::to_string(pass) + ".png";
            if (!headless::SaveScreenshot(file)) {
                std::fprintf(stderr, "redizor: cannot write '%s'\n", file.c_str());
            }
        }
        ++pass;
        BeginPass();
        if (config.passes >= 0 && pass >= config.passes && !closeRequested) {
            closeRequested = true;
            platform::TheMessageQueue().clear();
            headless::Close();
        }
    }

private:
    void BeginPass() {
        passStart = headless::Now();
        handler = GameScreenState();
        presents.clear();
        cues.clear();
        dispatched = false;
    }

    // Built in one reused buffer and written at once: a long replay writes a line every pass.
    void WriteTraceLine() {
        line = "{\"pass\": ";
        AppendJsonNumber(line, pass);
        line += ", \"t\": ";
        AppendJsonNumber(line, passStart);
        line += ", \"handler\": ";
        AppendJsonNumber(line, handler);
        line += ", \"presents\": [";
        for (std::size_t i = 0; i < presents.size(); ++i) {
            line += i ? ", " : "";
            AppendJsonNumber(line, presents[i]);
        }
        line += "], \"cues\": [";
        for (std::size_t i = 0; i < cues.size(); ++i) {
            line += i ? ", " : "";
            line += JsonString(CueName(cues[i]));
        }
        line += "], \"msg\": ";
        if (!dispatched) {
            line += "null";
        } else {
            line += "{\"message\": ";
            AppendJsonNumber(line, lastMessage.message);
            line += ", \"wParam\": ";
            AppendJsonNumber(line, static_cast<long long>(lastMessage.wParam));
            line += ", \"lParam\": ";
            AppendJsonNumber(line, static_cast<long long>(lastMessage.lParam));
            line += "}";
        }
        line += ", \"state\": ";
        AppendGameStateJson(line);
        line += "}\n";
        trace.write(line.data(), static_cast<std::streamsize>(line.size()));
    }

    RunnerConfig config;
    std::vector<long> shots;
    std::ofstream trace;
    std::string line;
    long pass = 0;
    bool closeRequested = false;
    DWORD passStart = 0;
    int handler = 0;
    std::vector<int> presents;
    std::vector<std::string> cues;
    bool dispatched = false;
    MSG lastMessage{};
};

}  // namespace

int RunHeadless(const RunnerConfig& config) {
    RunnerConfig c = config;
    // A headless run cannot be closed by hand: a script that never closes the window (a
    // recording cut short by a crash, say) closes it one pass after its last event, behind
    // whatever is still queued then.
    bool scriptCloses = std::any_of(c.script.begin(), c.script.end(), [](const ScriptEvent& e) {
        return e.verb == ScriptEvent::Verb::kClose;
    });
    if (c.passes < 0 && !c.script.empty() && !scriptCloses) {
        ScriptEvent close;
        close.pass = c.script.back().pass + 1;  // the events are in pass order
        c.script.push_back(close);
    }
    Session session(c);
    if (!session.Open()) {
        return 2;
    }
    headless::Config hc;
    hc.deviceDir = c.deviceDir;
    hc.passMs = static_cast<DWORD>(c.passMs);
    // A script that ticks the timer itself replaces the clock's ticks.
    hc.automaticTimer = std::none_of(c.script.begin(), c.script.end(), [](const ScriptEvent& e) {
        return e.verb == ScriptEvent::Verb::kTimer;
    });
    headless::Install(hc);
    ScriptPlayer player(c.script, /*playTimers=*/true);
    platform::AddObserver(&player);
    platform::AddObserver(&session);
    static WCHAR commandLine[] = u"";
    return WinMain(nullptr, nullptr, commandLine, SW_SHOW);
}

}  // namespace host
