/*
 * Builds the game's device folder and a contact sheet of its pictures. A static catalogue of
 * picture specs, each with a draw callback, is rendered and checked against the size the game
 * reads, then encoded as .dc8 files beside the synthesised .mc8 cues, the program icon files and a
 * sample ranking. WritePack creates the folders first, then writes the registry, pictures, cues,
 * icons and ranking in that order, stopping at the first failure with a message in *error.
 * WriteContactSheet redraws the same catalogue, packs it into labelled rows and saves one scaled
 * RGB PNG through stb_image_write.
 */
#include "tools/packgen/pack.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "tools/packgen/art.h"
#include "tools/packgen/files.h"
#include "tools/packgen/icon_files.h"
#include "tools/packgen/sound.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace packgen {

namespace fs = std::filesystem;

// Built once, on the first call, by an immediately invoked lambda. Its order is the order
// WritePack writes and the contact sheet lays out.
const std::vector<PictureSpec>& Pictures() {
    static const std::vector<PictureSpec> list = [] {
        std::vector<PictureSpec> v = {
            {"load.dc8", 120, 125, false, DrawLoadPanel},
            {"n_set_scr.dc8", 240, 293, false, [] { return DrawGroundBackdrop(2); }},
            {"p_set_scr.dc8", 240, 293, false, [] { return DrawGroundBackdrop(1); }},
            {"j_set_scr.dc8", 240, 293, false, [] { return DrawGroundBackdrop(3); }},
            {"start.dc8", 240, 293, false, DrawTitle},
            {"start_flag.dc8", 132, 31, true, DrawTitleFlag},
            {"menu.dc8", 240, 293, false, [] { return DrawMenu(""); }},
            {"menu_pacific.dc8", 210, 23, false,
             [] { return DrawMenu("pacific").crop(15, 87, 210, 23); }},
            {"menu_south.dc8", 210, 23, false,
             [] { return DrawMenu("south").crop(15, 111, 210, 23); }},
            {"menu_amazon.dc8", 210, 23, false,
             [] { return DrawMenu("amazon").crop(15, 136, 210, 23); }},
            {"menu_easy.dc8", 120, 23, false,
             [] { return DrawMenu("easy").crop(90, 200, 120, 23); }},
            {"menu_normal.dc8", 120, 23, false,
             [] { return DrawMenu("normal").crop(90, 224, 120, 23); }},
            {"menu_hard.dc8", 120, 23, false,
             [] { return DrawMenu("hard").crop(90, 248, 120, 23); }},
            {"menu_go.dc8", 60, 23, false, [] { return DrawMenu("go").crop(180, 268, 60, 23); }},
            {"menu_back.dc8", 90, 23, false, [] { return DrawMenu("back").crop(0, 267, 90, 23); }},
            {"intro.dc8", 240, 293, false, DrawIntroPage},
            {"intro_p.dc8", 88, 54, true, DrawIntroP},
            {"intro_p2.dc8", 172, 40, true, DrawIntroP2},
            {"intro_j.dc8", 200, 110, true, DrawIntroJ},
            {"intro_n.dc8", 400, 110, true, DrawIntroN},
            {"profile.dc8", 252, 75, true, DrawProfile},
            {"favorite.dc8", 192, 72, true, DrawFavorite},
            {"story.dc8", 232, 334, true, DrawStory},
            {"end.dc8", 240, 293, false, DrawEndScreen},
            {"ranking.dc8", 240, 293, false, DrawRankingScreen},
            {"eng_bar.dc8", 170, 6, false, DrawEnergyBar},
            {"bar_case.dc8", 180, 10, true, DrawBarCase},
            {"n_back.dc8", 480, 293, false, DrawRoundBack},
            {"nn_fisherman.dc8", 188, 49, true, DrawFisherman},
            {"n_exit.dc8", 50, 25, true, DrawExitButton},
            {"n_number.dc8", 90, 11, true, DrawNumbers},
            {"n_rope.dc8", 6, 3, true, DrawRope},
            {"n_hook.dc8", 40, 20, true, DrawHook},
            {"n_spray.dc8", 55, 37, true, DrawSpray},
            {"n_eng_man.dc8", 42, 27, true, DrawEnergyMan},
            {"n_wave.dc8", 392, 30, true, DrawWave},
            {"n_bottom.dc8", 900, 53, true, DrawBottom},
            {"n_sheep.dc8", 108, 30, true, DrawBoatStrip},
            {"n_basket.dc8", 110, 60, true, [] { return DrawBasket(false); }},
            {"n_taken_basket.dc8", 220, 60, true, [] { return DrawBasket(true); }},
            {"n_dark.dc8", 240, 145, true, DrawDark},
            {"n_light.dc8", 50, 50, true, DrawLight},
        };
        // Sizes of the six swimming strips, indexed by k: n_fish3.dc8 is 256 x 36. Both arrays
        // must stay as long as the loop bound.
        const int swimW[6] = {252, 176, 176, 256, 148, 152};
        const int swimH[6] = {35, 34, 34, 36, 29, 23};
        for (int k = 0; k < 6; ++k) {
            // k is captured by value, so each spec draws its own strip when the callback runs
            // later.
            v.push_back({"n_fish" + std::to_string(k) + ".dc8", swimW[k], swimH[k], true,
                         [k] { return DrawFishStrip(k); }});
        }
        v.push_back({"n_shell_fish0.dc8", 284, 41, true, [] { return DrawShellStrip(0); }});
        v.push_back({"n_shell_fish1.dc8", 112, 30, true, [] { return DrawShellStrip(1); }});
        // The same for the eight caught-fish strips: n_taken_fish6.dc8 is 132 x 38.
        const int takenW[8] = {88, 56, 76, 76, 50, 58, 132, 44};
        const int takenH[8] = {68, 37, 36, 68, 34, 34, 38, 22};
        for (int k = 0; k < 8; ++k) {
            v.push_back({"n_taken_fish" + std::to_string(k) + ".dc8", takenW[k], takenH[k], true,
                         [k] { return DrawTakenStrip(k); }});
        }
        return v;
    }();
    return list;
}

Canvas Render(const PictureSpec& spec) {
    // The callback runs on every call and nothing is cached, so WritePack and the contact sheet
    // each draw every picture afresh.
    Canvas c = spec.draw();
    if (c.width() != spec.width || c.height() != spec.height) {
        std::fprintf(stderr, "redizor-pack: %s drawn %d x %d, the game reads %d x %d\n",
                     spec.file.c_str(), c.width(), c.height(), spec.width, spec.height);
        // Exit status 3, apart from main's 1 and 2. The process ends here, so files already
        // written stay and no *error is filled.
        std::exit(3);
    }
    if (spec.keyed) {
        // Set after drawing and only for keyed pictures, so whatever was drawn in that corner is
        // replaced; unkeyed pictures keep their corner.
        c.set(0, 0, kKey);  // the game takes a sprite's key from this corner
    }
    return c;
}

// The game's name box ends 10 pixels short of the padded name's width: up to six letters, the
// padding's four spaces are wider than that, and no letter is cut.
std::vector<std::uint8_t> SampleRanking() {
    return EncodeRanking({
        {u"Marina", u"48500"},
        {u"Tobias", u"31200"},
        {u"Oren", u"27650"},
        {u"Gisela", u"19800"},
        {u"Mira", u"15400"},
        {u"Kenji", u"12000"},
        {u"Pilar", u"9350"},
        {u"Bo", u"6100"},
        {u"Aino", u"3300"},
        {u"Ingrid", u"500"},
    });
}

bool WritePack(const std::string& dir, std::string* error) {
    const fs::path root(dir);
    // The game's files go under a Windows-style install path inside root; vorndc8 sits beside it
    // and takes the ranking.
    const fs::path install = root / "Program Files" / "Redizor";
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, and an existing folder is not
    // an error, so a pack can be written again over an old one.
    for (const fs::path& p : {install / "image", install / "sound", root / "vorndc8"}) {
        fs::create_directories(p, ec);
        if (ec) {
            *error = "cannot create " + p.string() + ": " + ec.message();
            return false;
        }
    }
    // Every file except the registry goes through put, so an empty result, such as IconPng's when
    // encoding fails, stops WritePack instead of leaving an empty file.
    auto put = [&](const fs::path& p, const std::vector<std::uint8_t>& bytes) {
        if (bytes.empty() || !WriteFile(p.string(), bytes)) {  // empty: it failed to encode
            *error = "cannot write " + p.string();
            return false;
        }
        return true;
    };
    if (!WriteFile((root / "registry.txt").string(), RegistryText())) {
        *error = "cannot write the registry";
        return false;
    }
    // A picture of the wrong size ends the process inside Render, after the files before it are
    // written.
    for (const PictureSpec& spec : Pictures()) {
        if (!put(install / "image" / spec.file, EncodeDc8(Render(spec)))) {
            return false;
        }
    }
    for (const std::string& cue : CueNames()) {
        if (!put(install / "sound" / cue, EncodeWav(SynthCue(cue), kSampleRate))) {
            return false;
        }
    }
    // The program's icon sits with the game's own files, as an icon group and as the PNG the
    // desktop window shows.
    if (!put(install / kProgramIconFile, ProgramIcon()) ||
        !put(install / kWindowIconFile, IconPng(kWindowIconSize))) {
        return false;
    }
    // The ranking comes last, and its success is WritePack's result.
    return put(root / "vorndc8" / "score.uc2", SampleRanking());
}

bool WriteContactSheet(const std::string& file, int scale, std::string* error) {
    // The bound keeps the scaled sheet finite: at 8 a sheet up to 1000 wide becomes up to 8000
    // pixels wide.
    if (scale < 1 || scale > 8) {
        *error = "the scale must be 1 to 8";
        return false;
    }
    // Lay the pictures out in rows, each under its label, at most `maxWidth` wide.
    struct Placed {
        const PictureSpec* spec;
        Canvas canvas;
        int x, y;
    };
    // pad is the gap around every slot, label the height of the name band above each picture.
    const int pad = 6, label = 14, maxWidth = 1000;
    std::vector<Placed> placed;
    int x = pad, y = pad, rowHeight = 0, sheetW = 0;
    for (const PictureSpec& spec : Pictures()) {
        Canvas c = Render(spec);
        // Every slot is at least 60 wide, so a tiny picture such as the 6 x 3 rope still leaves
        // room for its label.
        int w = std::max(c.width(), 60);
        // A new row starts only when the slot would pass maxWidth and the row already holds a
        // picture, so a picture wider than the limit sits alone in its row and widens the sheet.
        if (x + w + pad > maxWidth && x > pad) {
            x = pad;
            y += rowHeight + pad;
            rowHeight = 0;
        }
        // spec points into the static catalogue, so the pointer stays valid; the canvas is moved
        // in so it is not copied.
        placed.push_back({&spec, std::move(c), x, y});
        x += w + pad;
        sheetW = std::max(sheetW, x);
        // The row is as tall as its tallest picture plus its label band.
        rowHeight = std::max(rowHeight, label + spec.height);
    }
    int sheetH = y + rowHeight + pad;
    // The labels are drawn on a palette canvas filled with grey, so background and text go through
    // the same Palette lookup as the pictures.
    Canvas labels(sheetW, sheetH, ramp::kGrey.at(3));
    TextStyle st;
    st.size = 10;
    st.colour = {255, 255, 255};
    for (const Placed& p : placed) {
        DrawText(labels, p.x, p.y + 10, p.spec->file, st);
    }
    const int W = sheetW * scale, H = sheetH * scale;
    // The size is computed in size_t, since W * H * 3 can grow large at higher scales.
    std::vector<unsigned char> rgb(std::size_t(W) * H * 3);
    // Fills one sheet pixel as a scale x scale block: at scale 2, pixel (3, 1) fills columns 6 to
    // 7 of rows 2 to 3.
    auto plot = [&](int px, int py, Rgb c) {
        for (int j = 0; j < scale; ++j) {
            for (int i = 0; i < scale; ++i) {
                std::size_t o = (std::size_t(py * scale + j) * W + std::size_t(px * scale + i)) * 3;
                rgb[o] = std::uint8_t(c.r);
                rgb[o + 1] = std::uint8_t(c.g);
                rgb[o + 2] = std::uint8_t(c.b);
            }
        }
    };
    // The background and labels are painted first, and the pictures are painted over them.
    for (int py = 0; py < sheetH; ++py) {
        for (int px = 0; px < sheetW; ++px) {
            plot(px, py, Palette()[labels.get(px, py)]);
        }
    }
    for (const Placed& p : placed) {
        for (int py = 0; py < p.canvas.height(); ++py) {
            for (int px = 0; px < p.canvas.width(); ++px) {
                std::uint8_t v = p.canvas.get(px, py);
                Rgb c = Palette()[v];
                // Key pixels of keyed pictures become a checkerboard of 4-pixel squares: (5, 2)
                // gives (1 + 0) % 2 = 1, the darker grey. In unkeyed pictures kKey shows as its
                // palette colour.
                if (p.spec->keyed && v == kKey) {
                    bool light = ((px / 4) + (py / 4)) % 2 == 0;
                    c = light ? Rgb{200, 200, 200} : Rgb{160, 160, 160};
                }
                plot(p.x + px, p.y + label + py, c);
            }
        }
    }
    // Rows are W * 3 bytes apart with no padding; a zero return means the PNG was not written.
    if (!stbi_write_png(file.c_str(), W, H, 3, rgb.data(), W * 3)) {
        *error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace packgen
