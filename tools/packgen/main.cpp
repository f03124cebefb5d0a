// redizor-pack: draws every picture and synthesises every cue of the game into a device folder.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/packgen/icon_files.h"
#include "tools/packgen/pack.h"

namespace {

// Returns 1, which main passes on as the exit status for any malformed command line, apart from
// the 2 it uses when writing fails.
int Usage() {
    std::fprintf(stderr,
                 "usage: redizor-pack --out DIR [--icons DIR] [--web-icons DIR]\n"
                 "       redizor-pack --contact-sheet FILE.png [--scale N]\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, sheet, icons, webIcons;
    int scale = 1;
    // Each option takes the following argument; an unknown word, or an option in last place with
    // no value, ends with usage. A repeated option keeps its last value. --scale goes through
    // atoi, so a non-number becomes 0, which WriteContactSheet rejects.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--icons" && i + 1 < argc) {
            icons = argv[++i];
        } else if (a == "--web-icons" && i + 1 < argc) {
            webIcons = argv[++i];
        } else if (a == "--contact-sheet" && i + 1 < argc) {
            sheet = argv[++i];
        } else if (a == "--scale" && i + 1 < argc) {
            scale = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    // Exactly one of --out and --contact-sheet must be given, and the icon folders need --out:
    // "--contact-sheet a.png --icons d" is refused.
    if (out.empty() == sheet.empty() || ((!icons.empty() || !webIcons.empty()) && out.empty())) {
        return Usage();
    }
    std::string error;
    // The && chain stops at the first failing step, so error holds that step's message and no
    // later step runs.
    bool ok = out.empty() ? packgen::WriteContactSheet(sheet, scale, &error)
                          : packgen::WritePack(out, &error) &&
                                (icons.empty() || packgen::WriteIconTheme(icons, &error)) &&
                                (webIcons.empty() || packgen::WriteWebIcons(webIcons, &error));
    if (!ok) {
        std::fprintf(stderr, "redizor-pack: %s\n", error.c_str());
        return 2;
    }
    return 0;
}
