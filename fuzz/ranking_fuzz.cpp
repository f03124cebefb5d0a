// Any file given as the ranking file: the list is drawn from as many whole records as it
// holds, never reading past them, never crashing, and the file is closed every time.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/input.h"
#include "app/shell.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "screens/ranking.h"

namespace {

constexpr INT LAST_LIST_PASS = 10;  // the next pass draws all ten lines

LRESULT QuietProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

int OpenFiles() {
    int n = 0;
    for (int fd = 0; fd < 1024; ++fd) {
        struct stat st;
        n += ::fstat(fd, &st) == 0;
    }
    return n;
}

std::string Setup() {
    char folder[] = "/tmp/redizor-fuzz-XXXXXX";
    std::string root = ::mkdtemp(folder);
    ::mkdir((root + "/vorndc8").c_str(), 0700);
    headless::Config config;
    config.deviceDir = root;
    config.quiet = true;
    headless::Install(config);
    WNDCLASSW cls{};
    cls.lpfnWndProc = QuietProc;
    cls.lpszClassName = u"fuzz";
    RegisterClassW(&cls);
    g_hWnd = CreateWindowExW(0, u"fuzz", u"Fuzz", WS_VISIBLE, 0, 0, 240, 293, nullptr, nullptr,
                             nullptr, nullptr);
    return root + "/vorndc8/score.uc2";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = Setup();
    static const int filesBefore = OpenFiles();
    FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    // Past the background: this pass reads the file and draws every line it can.
    g_penDown = 0;
    g_rankingDrawn = 1;
    g_rankingPass = LAST_LIST_PASS;
    RankingFrame();
    if (OpenFiles() != filesBefore) {
        __builtin_trap();  // the file was left open
    }
    return 0;
}
