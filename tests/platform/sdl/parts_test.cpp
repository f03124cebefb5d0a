// The desktop backend's parts that need no display: input, the single-instance channel (a
// local socket: what one copy sends, the other has at once) and cues (on SDL's dummy output).
// Input cases are scripts of steps split by '|': an input, then what it posts (+R -A: direction
// and action keys; +pen@X,Y: the stylus; redraw: the gamepad's cursor is to be drawn again;
// moving, still: what is held starts, stops moving it; fullscreen: the window's own toggle;
// muted, unmuted: the cues).
// Inputs: key+Return key-Space key*Up (down, up, repeat; altkey: with Alt), mouse+X,Y finger4-X,Y
// (at a client pixel; right, touchmouse: the right button, SDL's copy of a touch), pad+dpleft
// pad9-a (pad 3's, 9's buttons), x=16000 y= rx= (pad 3's sticks), unplug, blur (focus lost),
// t=300 (the clock in ms; t=50..750/50: at each of those times).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/input_state.h"
#include "platform/sdl/input.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/single_instance.h"
#include "platform/window.h"
#include "support/temp_device.h"
#include "tools/packgen/files.h"

namespace {

std::string g_posted;

void Record(UINT message, WPARAM wParam, LPARAM lParam) {
    g_posted += message == WM_KEYDOWN || message == WM_LBUTTONDOWN ? " +" : " -";
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        g_posted += "pen@" + std::to_string(LOWORD(lParam)) + "," + std::to_string(HIWORD(lParam));
    } else {
        g_posted += wParam == VK_RETURN ? 'A' : "LURD"[wParam - VK_LEFT];
    }
}

// One scripted input: an SDL event as the backend handles it, or a call it makes itself.
void Feed(platform::InputState& state, const std::string& in) {
    const std::size_t letters = in.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    const std::size_t op = in.find_first_of("+-*=", letters);
    const std::string kind = in.substr(0, letters);
    const std::string arg = op < in.size() ? in.substr(op + 1) : "";
    const int id = letters < op ? std::stoi(in.substr(letters, op - letters)) : 3;
    const bool down = op < in.size() && in[op] != '-';
    const double x = std::strtod(arg.c_str(), nullptr);
    const double y = std::strtod(arg.c_str() + arg.find(',') + 1, nullptr);
    SDL_Event e{};
    if (kind == "blur") {
        return state.ReleaseAll();
    } else if (kind == "t") {
        return state.Advance(std::stoull(arg));
    } else if (kind == "unplug") {
        e.type = SDL_CONTROLLERDEVICEREMOVED;
        e.cdevice.which = id;
    } else if (kind == "key" || kind == "altkey") {
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.repeat = in[op] == '*';
        e.key.keysym.mod = kind == "altkey" ? KMOD_LALT : KMOD_NONE;
        std::string name = arg;
        std::replace(name.begin(), name.end(), '_', ' ');
        e.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
        if (down && sdl::TogglesFullScreen(e.key)) {
            g_posted += " fullscreen";  // as the backend does, instead of feeding it
            return;
        }
    } else if (kind == "pad") {
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = id;
        e.cbutton.button = SDL_GameControllerGetButtonFromString(arg.c_str());
    } else if (in[op] == '=') {
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 3;
        e.caxis.axis =
            SDL_GameControllerGetAxisFromString(kind == "rx" ? "rightx" : ("left" + kind).c_str());
        e.caxis.value = static_cast<Sint16>(x);
    } else if (kind == "finger") {
        e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
        e.tfinger.fingerId = id;
        e.tfinger.x = static_cast<float>((x + 0.5) / 240);  // half a pixel in: no rounding down
        e.tfinger.y = static_cast<float>((y + 0.5) / 293);
    } else {
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = kind == "right" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
        e.button.which = kind == "touchmouse" ? SDL_TOUCH_MOUSEID : 0;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
    }
    sdl::FeedInput(e, state, {});  // a window showing the picture unscaled
}

const char* const kCases[][2] = {
    {"the arrows and Enter, Space or the keypad's Enter; no other key is the handheld's",
     "key+Left +L | key+Up +U | key+Right +R | key+Down +D | key+A | key+Escape | key-Left -L |"
     "key+Keypad_Enter +A | key-Keypad_Enter -A"},
    {"a held key repeats as further presses; Enter and Space are two presses of one key",
     "key+Return +A | key*Return +A | key+Space +A | key-Return -A | key-Space -A | key-Right |"
     "key*Right"},  // a release or repeat whose press the game never saw is nothing
    {"F11 and Alt+Enter are the window's full-screen toggle, pressed once",
     "key+F11 fullscreen | key*F11 | key-F11 | altkey+Return fullscreen | key-Return |"
     "altkey+Keypad_Enter fullscreen | altkey+Space +A"},
    {"one pointer is the stylus at a time, pressed on the picture only, released anywhere at the "
     "nearest client pixel",
     "mouse-0,0 | finger4+10,20 +pen@10,20 | finger5+100,100 | finger5-100,100 | mouse+30,30 |"
     "finger4-11,22 -pen@11,22 | right+1,1 | touchmouse+1,1 | mouse+30,31 +pen@30,31 |"
     "mouse-9,9 -pen@9,9 | finger+-3,-1 | mouse+-1,150 | finger+5000,nan | mouse-1,1 |"
     "finger+239,292 +pen@239,292 | finger-240,-7 -pen@239,0"},
    {"the d-pad is the direction keys, pressed apart from the keyboard's; south, the action key",
     "key+Right +R | pad+dpright +R | pad-dpright -R | key-Right -R | pad+dpleft +L | pad-dpleft "
     "-L |"
     "pad+dpup +U | pad-dpup -U | pad+dpdown +D | pad-dpdown -D | pad+b | pad+x | pad+a +A | t=0 |"
     "t=500 | pad+a | pad-a -A"},
    {"the left stick presses past one threshold and releases only under a lower one",
     "x=15999 | x=16000 +R | x=12000 | x=16500 | x=9000 | x=8999 -R | x=20000 +R | x=0 -R |"
     "rx=30000 | x=-16000 +L | x=-9000 | x=-8999 -L | x=-20000 +L | x=20000 -L +R | x=0 -R |"
     "y=-32768 +U | y=32767 -U +D | y=-9000 -D"},
    {"the stick and the d-pad, or two pads, on one direction: released when both let go",
     "pad+dpright +R | x=30000 | pad-dpright | pad9+dpright | x=0 | pad9+a +A | pad9-dpright -R |"
     "pad9-a -A"},
    {"a pad going away lets go of what it held and no more; its late releases are nothing",
     "pad+dpright +R | y=20000 +D | pad+a +A | pad9+dpup +U | unplug -R -D -A | pad-dpright |"
     "pad-a | unplug42 | pad9-dpup -U"},
    {"losing focus lets go of everything held, once",
     "key+Return +A | pad+dpleft +L | y=-20000 +U | pad+a +A | mouse+3,4 +pen@3,4 |"
     "blur -A -L -U -A -pen@3,4 | key-Return | pad-dpleft | mouse-3,4 | blur | pad+dpleft +L"},
    {"north shows the cursor and holds the direction keys back; north again gives them back",
     "pad+dpright +R | pad+y -R redraw moving | pad-y | y=30000 | pad+y +R +D redraw still"},
    {"Back toggles the cursor; south taps where it points, ends as it began, shares the stylus",
     "pad+back redraw | pad+a +pen@120,146 | pad+back redraw | pad-a -pen@120,146 | pad+a +A |"
     "pad+y redraw | pad-a -A | mouse+5,6 +pen@5,6 | pad+a | mouse-5,6 -pen@5,6 | pad-a"},
    {"the last pad going away hides the cursor and lifts its tap",
     "pad+y redraw | pad+a +pen@120,146 | unplug -pen@120,146 redraw | pad9+a +A"},
    {"the d-pad nudges the cursor a pixel, and moves it steadily once held past a delay",
     "pad+y redraw | t=0 | pad+dpright redraw moving | t=50..250/50 | t=300 redraw |"
     "pad-dpright still | t=350 | pad+dpright redraw moving | t=400 | pad-dpright still |"
     "pad+dpdown redraw moving | pad-dpdown still | pad+dpleft redraw moving | pad-dpleft still |"
     "pad+a +pen@126,147"},
    {"the stick steers the cursor, not inside its dead zone, a late step only a step's worth",
     "y=32767 +D | pad+y -D redraw moving | y=0 still | t=1000 | x=32767 moving | t=1050 redraw |"
     "x=8000 still | t=1100 | y=-32768 moving | t=61100 redraw | y=0 still | t=61200 |"
     "pad+a +pen@130,136"},
    {"Tab shows the cursor to the keyboard: arrows move it as the d-pad does, Enter or Space taps;"
     " Tab again gives the game its keys back",
     "key+Right +R | key+Tab -R redraw | key-Right | key+Left redraw moving | key*Left |"
     "key-Left still | t=0 | key+Down redraw moving | t=50..250/50 | t=300 redraw | key-Down still "
     "|"
     "key+Space +pen@119,152 | key+Return | key-Space -pen@119,152 | key-Return |"
     "key+Up redraw moving | key+Tab redraw still | key-Up | key+Left +L"},
    {"P or Pause pauses, letting go of what is held, and the game gets nothing until P again;"
     " P, M and F1 are never the game's",
     "key+Left +L | mouse+5,6 +pen@5,6 | key+P -L -pen@5,6 redraw | key+Right | mouse+7,7 |"
     "pad+a | key-P | key+Pause redraw | key-Right | key+M muted | key+F1 | key*F1 | key-M |"
     "key+M unmuted | key+Right +R"},
};

TEST(Input, HostEventsBecomeTheHandheldsKeysAndStylus) {
    for (const auto& [name, script] : kCases) {
        SCOPED_TRACE(name);
        platform::InputState state(Record);
        bool moving = false, muted = false;
        std::istringstream steps(script);
        for (std::string step; std::getline(steps, step, '|');) {
            std::istringstream words(step);
            std::string input, word, expected;
            for (words >> input; words >> word;) {
                expected += " " + word;
            }
            unsigned long t = 0, to = 0, by = 1;
            const bool range = std::sscanf(input.c_str(), "t=%lu..%lu/%lu", &t, &to, &by) == 3;
            for (t = range ? t : 0, to = range ? to : 0; t <= to; t += by) {
                g_posted.clear();
                Feed(state, range ? "t=" + std::to_string(t) : input);
                if (state.TakeRedraw()) {
                    g_posted += " redraw";
                }
                if (state.CursorMoving() != moving) {
                    moving = !moving;
                    g_posted += moving ? " moving" : " still";
                }
                if (state.Muted() != muted) {
                    muted = !muted;
                    g_posted += muted ? " muted" : " unmuted";
                }
                EXPECT_EQ(g_posted, expected) << input << " " << t;
            }
        }
    }
}

TEST(SingleInstance, ASecondCopyFindsTheFirstByTitleAndAsksItToComeToTheFront) {
    auto running = std::make_unique<sdl::SingleInstance>();
    sdl::SingleInstance starting, slow, silent;
    for (auto* copy : {running.get(), &starting, &slow, &silent}) {
        copy->SetScope("parts" + std::to_string(::getpid()));  // apart from other test runs
    }
    // A starting copy waits for the running one to greet it, which it does on its next pass.
    auto find = [&running](sdl::SingleInstance& copy, const char* title) {
        auto found =
            std::async(std::launch::async, [&] { return copy.ConnectToRunningCopy(title); });
        while (found.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
            EXPECT_FALSE(running->RaiseRequested());
        }
        return found.get();
    };
    ASSERT_TRUE(running->Listen("Redizor"));
    EXPECT_FALSE(starting.Listen("Redizor")) << "two copies cannot both hold the name";
    EXPECT_FALSE(find(starting, "Another game"));
    ASSERT_TRUE(find(starting, "Redizor"));
    starting.AskRunningCopyToRaise();
    EXPECT_TRUE(running->RaiseRequested());
    EXPECT_FALSE(running->RaiseRequested()) << "one request raises once";
    // A copy seen connecting before it asks is still heard; one that asks nothing raises nothing.
    ASSERT_TRUE(find(slow, "Redizor"));
    ASSERT_TRUE(find(silent, "Redizor"));
    EXPECT_FALSE(running->RaiseRequested());
    slow.AskRunningCopyToRaise();
    EXPECT_TRUE(running->RaiseRequested());
    EXPECT_FALSE(running->RaiseRequested());
    running.reset();  // the copy ends (or crashes): its name is free at once
    EXPECT_FALSE(silent.ConnectToRunningCopy("Redizor"));
    EXPECT_TRUE(silent.Listen("Redizor"));
    // Whoever holds the name without greeting (this copy never looks at its socket) is no
    // running copy to defer to: the start goes on to open its window.
    EXPECT_FALSE(starting.ConnectToRunningCopy("Redizor"));
}

// Rows: SDL_RENDER_DRIVER, a render node, the GL renderer once up, whether the GPU draws.
TEST(Renderer, TheGpuDrawsWhereADriverIsFoundAndNotOnASoftwareRasteriser) {
    const std::tuple<const char*, bool, const char*, bool> cases[] = {
        {nullptr, false, "", false},
        {"", true, "", true},
        {"software", true, "", false},
        {nullptr, true, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"", true, "softpipe", false},
        {nullptr, true, "Mesa Intel(R) UHD Graphics 620", true},
        {"opengl", false, "llvmpipe", true}};
    for (const auto& [asked, node, gl, accelerated] : cases) {
        EXPECT_EQ(sdl::UseAcceleratedRenderer(asked, node, gl), accelerated) << node << gl;
    }
}

TEST(Cues, ACueLongerThanHalfAMinuteOnceConvertedIsSilence) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    sdl::CuePlayer player;
    ASSERT_TRUE(player.Open());
    test::TempDevice folder;
    const struct {
        int rate, samples;
        bool plays;
    } cues[] = {{22050, 2205, true}, {1, 20, true}, {1, 100, false}};  // 0.1 s, 20 s, 100 s
    for (const auto& c : cues) {
        const std::string name = std::to_string(c.rate) + "x" + std::to_string(c.samples) + ".wav";
        folder.Write(name, packgen::EncodeWav(std::vector<std::int16_t>(c.samples), c.rate));
        player.Play(folder.path() + "/" + name);
        EXPECT_EQ(SDL_GetQueuedAudioSize(player.Device()) > 0, c.plays) << name;
    }
    player.Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
