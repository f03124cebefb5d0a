/*
 * Parses, formats and posts input-script events through one table, kVerbs, which ties each verb to
 * its name, argument count, argument bound and window message. ParseScript and ReadScriptFile turn
 * text into events ordered by pass. FormatEvent writes the line that ParseScript reads back.
 * EventForMessage maps a dispatched message to an event for recording, and PostScriptEvent posts
 * an event's message to the game window.
 */
#include "host/script.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/window_state.h"
#include "platform/window.h"

namespace host {

namespace {

// Each verb, its arguments and the window message it stands for: one argument is the
// message's wParam, two are the stylus point in its lParam.
struct VerbInfo {
    const char* name;
    ScriptEvent::Verb verb;
    int args;
    long max;  // largest value an argument may take
    UINT message;
};

// The last entry, close, is what InfoOf falls back to.
const VerbInfo kVerbs[] = {
    {"keydown", ScriptEvent::Verb::kKeyDown, 1, 0xFFFF, WM_KEYDOWN},
    {"keyup", ScriptEvent::Verb::kKeyUp, 1, 0xFFFF, WM_KEYUP},
    {"pendown", ScriptEvent::Verb::kPenDown, 2, 0xFFFF, WM_LBUTTONDOWN},
    {"penup", ScriptEvent::Verb::kPenUp, 2, 0xFFFF, WM_LBUTTONUP},
    {"timer", ScriptEvent::Verb::kTimer, 1, 0x7FFFFFFF, WM_TIMER},
    {"close", ScriptEvent::Verb::kClose, 0, 0, WM_CLOSE},
};

const VerbInfo& InfoOf(ScriptEvent::Verb verb) {
    for (const VerbInfo& v : kVerbs) {
        if (v.verb == verb) {
            return v;
        }
    }
    return kVerbs[std::size(kVerbs) - 1];  // every verb is listed: never reached
}

// Accepts only unsigned decimal digits, at most 12 of them so strtoll cannot overflow, and no more
// than max; e.g. "70000" fails for a key (max 0xFFFF = 65535), and "-1" fails for any verb.
bool Number(const std::string& token, long max, long& out) {
    if (token.empty() || token.size() > 12 ||
        token.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    long long v = std::strtoll(token.c_str(), nullptr, 10);
    if (v > max) {
        return false;
    }
    out = static_cast<long>(v);
    return true;
}

// A script's bytes as a message shows them: anything but printable ASCII escaped, so that no
// control sequence reaches the terminal and a NUL (\x00) does not cut the message short.
std::string Escaped(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c > 0x7E) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
    std::vector<ScriptEvent> parsed;
    std::istringstream in(text);
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        // Everything from the first '#' on is dropped, even mid-line: "3 keydown 13 # enter"
        // yields three tokens.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) {
            tokens.push_back(w);
        }
        if (tokens.empty()) {
            continue;
        }
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        ScriptEvent event;
        // Passes are bounded by 0x7FFFFFFF, so a pass fits a 32-bit signed value on every host.
        if (!Number(tokens[0], 0x7FFFFFFF, event.pass)) {
            return fail("expected a pass number, found '" + Escaped(tokens[0]) + "'");
        }
        if (tokens.size() < 2) {
            return fail("expected a verb after the pass number");
        }
        const VerbInfo* info = nullptr;
        for (const VerbInfo& v : kVerbs) {
            if (tokens[1] == v.name) {
                info = &v;
            }
        }
        if (info == nullptr) {
            return fail("unknown verb '" + Escaped(tokens[1]) + "'");
        }
        // The count must match exactly: "5 close 1" fails, since close takes no argument.
        if (static_cast<int>(tokens.size()) != 2 + info->args) {
            return fail("'" + tokens[1] + "' takes " + std::to_string(info->args) + " argument(s)");
        }
        event.verb = info->verb;
        // Arguments fill a and then b, so for pendown the first token is x and the second is y.
        long* args[] = {&event.a, &event.b};
        for (int i = 0; i < info->args; ++i) {
            if (!Number(tokens[2 + i], info->max, *args[i])) {
                return fail("bad argument '" + Escaped(tokens[2 + i]) + "'");
            }
        }
        parsed.push_back(event);
    }
    // A stable sort keeps file order among events of one pass. A failing line returns before
    // events is assigned, which leaves the caller's vector untouched.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptEvent& x, const ScriptEvent& y) { return x.pass < y.pass; });
    events = std::move(parsed);
    return true;
}

bool ReadScriptFile(const std::string& path, std::vector<ScriptEvent>& events, std::string& error) {
    // A failed stat is not an error here; the open below reports a missing file.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = "the script '" + path + "' is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script '" + path + "'";
        return false;
    }
    // Read in pieces up to the bound, so that a pipe is bounded as well as a file.
    std::string text;
    char piece[1 << 16];
    // The loop runs once more for the last, partial piece: read reports failure, but gcount still
    // counts its bytes. The bound is checked after each 64 KiB piece, so at most one piece past
    // kMaxScriptBytes is ever held.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxScriptBytes) {
            error = "the script '" + path + "' is larger than " +
                    std::to_string(kMaxScriptBytes >> 20) + " MiB";
            return false;
        }
    }
    if (!ParseScript(text, events, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string FormatEvent(const ScriptEvent& e) {
    const VerbInfo& v = InfoOf(e.verb);
    // Only as many arguments as the verb takes are written; e.g. pass 3, pendown, x 10, y 20 gives
    // "3 pendown 10 20".
    std::string line = std::to_string(e.pass) + " " + v.name;
    if (v.args >= 1) {
        line += " " + std::to_string(e.a);
    }
    if (v.args >= 2) {
        line += " " + std::to_string(e.b);
    }
    return line;
}

bool EventForMessage(const MSG& msg, ScriptEvent& event) {
    for (const VerbInfo& v : kVerbs) {
        if (v.message != msg.message) {
            continue;
        }
        event.verb = v.verb;
        // Both arguments are cleared first, so a close or key event carries no stale value in b.
        event.a = event.b = 0;
        if (v.args == 1) {
            event.a = static_cast<long>(msg.wParam);
        } else if (v.args == 2) {
            // lParam holds x in its low 16 bits and y in its high 16 bits, and each half is read
            // as signed.
            event.a = static_cast<short>(msg.lParam & 0xFFFF);
            event.b = static_cast<short>((msg.lParam >> 16) & 0xFFFF);
        }
        return true;
    }
    return false;
}

void PostScriptEvent(const ScriptEvent& e) {
    HWND window = platform::GameWindow();
    if (window == nullptr) {
        return;
    }
    const VerbInfo& v = InfoOf(e.verb);
    WPARAM wParam = v.args == 1 ? static_cast<WPARAM>(e.a) : 0;
    // Only a two-argument verb packs a point into lParam; every other verb sends zero.
    LPARAM lParam = v.args == 2 ? MAKELPARAM(static_cast<WORD>(e.a), static_cast<WORD>(e.b)) : 0;
    PostMessageW(window, v.message, wParam, lParam);
}

}  // namespace host
