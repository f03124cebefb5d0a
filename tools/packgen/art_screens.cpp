// The screens around the round: title, options, intro page, ending, ranking, loading.
#include <algorithm>
#include <cmath>
#include <string>

#include "screens/intro.h"
#include "screens/options.h"
#include "screens/ranking.h"
#include "screens/title.h"
#include "tools/packgen/art.h"

namespace packgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

TextStyle Lettering(double size, Rgb colour, bool bold = true) {
    TextStyle st;
    st.size = size;
    st.bold = bold;
    st.colour = colour;
    return st;
}

// A wooden plank sign that exactly covers a title area, whose bounds are exclusive, with its
// word centred on it.
void DrawSign(Canvas& c, const TitleArea& area, const char* word) {
    int x0 = 0, y0 = area.top + 1, x1 = area.right - 1, y1 = area.bottom - 1;
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    c.rect(x0, y0, w, h, ramp::kWood.at(1));
    for (int y = y0 + 1; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            double t = 0.55 + 0.12 * std::sin(x * 0.7 + y * 2.1) * 0.5 - 0.25 * (y - y0) / h;
            if (y == y0 + 1) {
                t = 0.85;
            }
            c.set(x, y, ramp::kWood.dither(t, x, y));
        }
    }
    c.set(x1 - 2, y0 + h / 2, ramp::kGrey.at(9));  // a nail
    TextStyle st = Lettering(12, {255, 250, 230});
    st.shadow = 1;
    st.shadowColour = Colour(ramp::kWood.at(0));
    DrawTextIn(c, x0, y0, w - 2, h, word, st);
}

}  // namespace

Canvas DrawTitle() {
    Canvas c(240, 293);
    DrawSky(c, 0, 0, 240, 160, 0.0, 0.95);
    DrawSun(c, 200, 122, 16);
    DrawCloud(c, 40, 30, 11, 2);
    DrawCloud(c, 200, 50, 9, 4);
    DrawIsland(c, 30, 160, 70, 14, 8);
    DrawSea(c, 0, 160, 240, 133, 0.8, 0.3);
    // The sun's glitter on the water.
    for (int y = 162; y < 196; y += 3) {
        int half = 14 - (y - 162) / 4;
        for (int x = 200 - half; x < 200 + half; ++x) {
            if (std::sin(x * 0.9 + y * 2.3) > 0.2) {
                c.set(x, y, ramp::kYellow.at(7));
            }
        }
    }
    // Mast with its truck; the flag sprite waves from it at (109, 16).
    c.rect(107, 14, 2, 150, ramp::kWood.at(3));
    c.rect(107, 14, 1, 150, ramp::kWood.at(6));
    c.ball(107.5, 13, 2.5, 2.5, ramp::kGold, 0.4, 1.0);
    // A sail.
    std::vector<Point> sail = {{110, 52}, {110, 150}, {165, 150}};
    c.polygon(sail, ramp::kPaper.at(6));
    c.paint(110, 52, 56, 99, [&](int x, int y) {
        std::uint8_t cur = c.get(x, y);
        if (cur != ramp::kPaper.at(6)) {
            return cur;
        }
        double t = 0.55 + 0.4 * (1.0 - (x - 110) / 55.0) * 0.6 + ((y / 12) % 2 ? 0.05 : 0.0);
        return ramp::kPaper.dither(t, x, y);
    });
    c.line(110, 52, 165, 150, ramp::kWood.at(2));
    DrawBoat(c, 48, 148, 2.4, true);
    // Waves lapping the hull.
    for (int x = 0; x < 240; ++x) {
        int crest = 196 + int(2.5 * std::sin(x * 0.2));
        for (int y = crest; y < crest + 3; ++y) {
            c.set(x, y, y == crest ? ramp::kGrey.at(15) : ramp::kSea.at(20));
        }
    }
    // Big lettering.
    TextStyle big = Lettering(44, Colour(ramp::kGold.at(10)));
    big.outlineWidth = 2;
    big.outlineColour = Colour(ramp::kNavy.at(0));
    big.shadow = 3;
    big.shadowColour = Colour(ramp::kNavy.at(1));
    DrawTextIn(c, 0, 64, 240, 44, "Redizor", big);
    TextStyle sub = Lettering(12, {255, 255, 255});
    sub.outlineWidth = 1;
    sub.outlineColour = Colour(ramp::kNavy.at(1));
    DrawTextIn(c, 0, 112, 240, 14, "a fishing game", sub);
    // A golden fish leaping on the right.
    Canvas fish = DrawFishStrip(5);
    c.blit(fish, 0, 0, 38, 23, 180, 232, true);
    Canvas fish2 = DrawFishStrip(1);
    c.blit(fish2, 44 * 2, 0, 44, 34, 120, 250, true);
    // The three stylus areas, lettered exactly where they react.
    DrawSign(c, TITLE_START_AREA, "Start");
    DrawSign(c, TITLE_EXIT_AREA, "Exit");
    DrawSign(c, TITLE_MENU_AREA, "Menu");
    return c;
}

Canvas DrawTitleFlag() {
    Canvas c(132, 31);
    for (int f = 0; f < 3; ++f) {
        double phase = f * 2 * kPi / 3;
        for (int x = 0; x < 42; ++x) {
            double amp = 3.0 * x / 42.0;
            double off = amp * std::sin(2 * kPi * x / 26.0 - phase);
            double slope = std::cos(2 * kPi * x / 26.0 - phase) * amp;
            int top = int(std::lround(3 + off + x * 0.05));
            int bottom = int(std::lround(24 + off - x * 0.08));
            for (int y = top; y <= bottom; ++y) {
                double t = 0.6 + 0.18 * slope - 0.1 * (y - top) / 20.0;
                // A white fish emblem on red.
                double fx = (x - 19) / 9.0, fy = (y - off - 13.5) / 4.5;
                bool body = fx * fx + fy * fy < 1.0;
                bool tail = x >= 6 && x < 11 && std::fabs(y - off - 13.5) < (11 - x) * 0.9;
                std::uint8_t col = (body || tail) ? ramp::kGrey.dither(0.85 + 0.1 * slope, x, y)
                                                  : ramp::kRed.dither(t, x, y);
                if (body && std::hypot(x - 24.0, y - off - 12.5) < 1.2) {
                    col = ramp::kNavy.at(0);
                }
                c.set(44 * f + x, y, col);
            }
        }
        c.outline(44 * f, 0, 44, 31, ramp::kRed.at(0));
    }
    c.set(0, 0, kKey);
    return c;
}

namespace {

struct Board {
    int x, y, w, h;
};

constexpr Board kGroundBoard{8, 48, 224, 114}, kDifficultyBoard{80, 170, 120, 99};

struct MenuLine {
    const char* id;
    const char* label;
    MenuArea area;
    int hx, hy, hw, hh;  // highlight picture rectangle
};

const MenuLine kMenuLines[] = {
    {"pacific", "Pacific", MENU_PACIFIC_LINE, 15, 87, 210, 23},
    {"south", "South Seas", MENU_SOUTH_LINE, 15, 111, 210, 23},
    {"amazon", "Amazon", MENU_AMAZON_LINE, 15, 136, 210, 23},
    {"easy", "Easy", MENU_EASY_LINE, 90, 200, 120, 23},
    {"normal", "Normal", MENU_NORMAL_LINE, 90, 224, 120, 23},
    {"hard", "Hard", MENU_HARD_LINE, 90, 248, 120, 23},
};

// A button exactly over a menu area, whose end values belong to it.
void DrawMenuButton(Canvas& c, const MenuArea& a, const char* label, const Ramp& r, bool pressed) {
    DrawButton(c, a.left, a.top, a.right - a.left + 1, a.bottom - a.top + 1, label, r, pressed, 11);
}

}  // namespace

Canvas DrawMenu(const char* lit) {
    std::string on = lit ? lit : "";
    Canvas c(240, 293);
    DrawSea(c, 0, 0, 240, 293, 0.7, 0.2);
    Rng rng(31);
    for (int k = 0; k < 30; ++k) {
        double bx = rng.range(0, 240), by = rng.range(0, 293);
        c.ellipse(bx, by, 1.2, 1.2, ramp::kSea.at(18));
    }
    // Title banner.
    DrawPanel(c, 40, 6, 160, 34, ramp::kWood, 6);
    TextStyle title = Lettering(22, Colour(ramp::kGold.at(11)));
    title.shadow = 1;
    title.shadowColour = Colour(ramp::kWood.at(0));
    DrawTextIn(c, 40, 6, 160, 34, "Options", title);
    // Two parchment boards: fishing grounds and difficulty.
    for (const Board& b : {kGroundBoard, kDifficultyBoard}) {
        DrawPanel(c, b.x, b.y, b.w, b.h, ramp::kPaper, 6);
    }
    TextStyle head = Lettering(12, Colour(ramp::kWood.at(1)));
    DrawTextIn(c, 8, 54, 224, 16, "Fishing ground", head);
    DrawTextIn(c, 80, 175, 120, 16, "Difficulty", head);
    c.rect(40, 72, 160, 1, ramp::kPaper.at(2));
    c.rect(100, 192, 80, 1, ramp::kPaper.at(2));
    for (const MenuLine& m : kMenuLines) {
        bool lit = on == m.id;
        if (lit) {
            // A glowing band inside the highlight picture, inset so it never reaches the
            // neighbouring pictures' rectangles, and inside its board's rim, centred on it.
            const Board& p = m.area.top > 170 ? kDifficultyBoard : kGroundBoard;
            const int mid2 = 2 * p.x + p.w - 1;  // twice the board's middle column
            int bx = std::max(m.hx + 3, mid2 - std::min(m.hx + m.hw - 4, p.x + p.w - 3));
            int bw = mid2 - 2 * bx + 1, by = m.hy + 2;
            int bh = std::min(m.hy + m.hh - 3, p.y + p.h - 3) - by + 1;
            c.roundRect(bx, by, bw, bh, 6, ramp::kGold.at(3));
            c.paint(bx + 1, by + 1, bw - 2, bh - 2, [&](int x, int y) {
                std::uint8_t cur = c.get(x, y);
                if (cur != ramp::kGold.at(3)) {
                    return cur;
                }
                return ramp::kGold.dither(0.85 - 0.35 * (y - by) / bh, x, y);
            });
        }
        // The pill that marks the exact area of the line.
        const MenuArea& a = m.area;
        int w = a.right - a.left + 1, h = a.bottom - a.top + 1;
        c.roundRect(a.left, a.top, w, h, 4, lit ? ramp::kRed.at(4) : ramp::kNavy.at(5));
        c.roundRect(a.left + 1, a.top + 1, w - 2, h - 2, 3,
                    lit ? ramp::kRed.at(6) : ramp::kSky.at(13));
        TextStyle st = Lettering(12, lit ? Rgb{255, 255, 240} : Colour(ramp::kNavy.at(1)));
        DrawTextIn(c, a.left, a.top, w, h, m.label, st);
        if (lit) {
            // A small fish pointing at the chosen line.
            double cy = a.top + h / 2.0;
            c.polygon({{a.left - 9.0, cy - 3}, {a.left - 3.0, cy}, {a.left - 9.0, cy + 3}},
                      ramp::kRed.at(7));
            c.ellipse(a.left - 11.0, cy, 3.5, 2.5, ramp::kRed.at(7));
        }
    }
    // Whatever is chosen here, Go sends this edition's trips to the South Seas on easy: a note
    // beside the difficulty board says so.
    DrawPanel(c, 4, 182, 72, 76, ramp::kPaper, 5);
    TextStyle note = Lettering(10, Colour(ramp::kNavy.at(1)), false);
    const char* noteLines[] = {"In this edition", "every trip", "starts in the", "South Seas,",
                               "on Easy."};
    for (int i = 0; i < 5; ++i) {
        DrawText(c, 40 - Advance(noteLines[i], note) / 2, 196 + 13 * i, noteLines[i], note);
    }
    // Buttons, exactly over their stylus areas.
    DrawMenuButton(c, MENU_BACK_BUTTON, "Back", ramp::kWood, on == "back");
    DrawMenuButton(c, MENU_GO_BUTTON, "Go", ramp::kGreen, on == "go");
    return c;
}

namespace {

// A button exactly over an intro button, whose bounds are exclusive.
void DrawIntroButton(Canvas& c, const IntroButton& b, const char* label, const Ramp& r) {
    DrawButton(c, b.left + 1, INTRO_BUTTON_ROW_TOP + 1, b.right - b.left - 1,
               INTRO_BUTTON_ROW_BOTTOM - INTRO_BUTTON_ROW_TOP - 1, label, r, false, 11);
}

}  // namespace

Canvas DrawIntroPage() {
    Canvas c(240, 293);
    DrawSky(c, 0, 0, 240, 293, 0.3, 0.9);
    // Title.
    TextStyle title = Lettering(16, Colour(ramp::kNavy.at(1)));
    DrawTextLeft(c, 8, 6, 20, "Today's angler", title);
    // Portrait frame: a seaside view behind the angler.
    c.roundRect(46, 46, 108, 118, 4, ramp::kWood.at(2));
    c.rect(48, 48, 104, 114, ramp::kWood.at(7));
    DrawSky(c, 50, 50, 100, 70, 0.2, 0.85);
    DrawCloud(c, 78, 70, 6, 13);
    DrawSea(c, 50, 120, 100, 40, 0.85, 0.5);
    DrawIsland(c, 130, 120, 30, 6, 5);
    // Profile card slot (the card itself is a picture of its own).
    c.roundRect(148, 28, 88, 79, 5, ramp::kNavy.at(2));
    // Story window with its rim; the favourites strip covers its upper rows.
    DrawPanel(c, 1, 166, 238, 77, ramp::kPaper, 5);
    c.rect(4, 170, 232, 70, ramp::kPaper.at(6));
    // Buttons, exactly over their stylus areas.
    DrawIntroButton(c, INTRO_BACK_BUTTON, "Back", ramp::kWood);
    DrawIntroButton(c, INTRO_START_BUTTON, "Start", ramp::kGreen);
    TextStyle hint = Lettering(10, Colour(ramp::kNavy.at(2)), false);
    DrawTextIn(c, 0, 250, 240, 14, "Tap Start to cast off", hint);
    return c;
}

Canvas DrawEndScreen() {
    Canvas c(240, 293);
    // Dusk: warm sky, a red sun sinking, the boat coming home.
    c.paint(0, 0, 240, 160, [](int x, int y) {
        double f = std::clamp(y / 159.0 + (Bayer(x, y) - 0.5) * 0.07, 0.0, 1.0);
        Rgb top{56, 30, 110}, mid{204, 92, 124}, low{255, 196, 90};
        return Nearest(f < 0.5 ? Mix(top, mid, f * 2) : Mix(mid, low, (f - 0.5) * 2));
    });
    c.ball(120, 160, 30, 30, ramp::kRed, 0.55, 0.95);
    DrawSea(c, 0, 160, 240, 133, 0.55, 0.1);
    // The sun's path on the water: short strokes narrowing towards the viewer.
    Rng rng(4);
    for (int y = 163; y < 250; y += 2 + (y - 160) / 25) {
        int half = 34 - (y - 160) / 3;
        for (int k = 0; k < 4; ++k) {
            int x = 120 + int(rng.range(-half, half)), len = 3 + rng.pick(6);
            c.rect(x - len / 2, y, len, 1, ramp::kGold.at(9 - k % 3));
        }
    }
    DrawBoat(c, 36, 178, 1.6, false);
    for (int x = 30; x < 130; ++x) {
        int crest = 208 + int(1.5 * std::sin(x * 0.3));
        c.rect(x, crest, 1, 2, ramp::kSea.at(8));
        c.set(x, crest - 1, ramp::kGold.at(6));
    }
    TextStyle big = Lettering(30, Colour(ramp::kGold.at(11)));
    big.outlineWidth = 2;
    big.outlineColour = Colour(ramp::kPurple.at(0));
    DrawTextIn(c, 0, 40, 240, 40, "Time's up!", big);
    TextStyle sub = Lettering(12, {255, 255, 255});
    sub.outlineWidth = 1;
    sub.outlineColour = Colour(ramp::kPurple.at(0));
    DrawTextIn(c, 0, 90, 240, 16, "The energy is gone.", sub);
    DrawTextIn(c, 0, 108, 240, 16, "Let's see the ranking...", sub);
    return c;
}

Canvas DrawGroundBackdrop(int ground) {
    Canvas c(240, 293);
    // The South Seas picture is also the loading screen, the first thing a player sees: it
    // carries the game's name, not a ground's.
    const char* name = ground == 1 ? "Pacific" : (ground == 2 ? "Redizor" : "Amazon");
    if (ground == 3) {
        // A jungle river: green banks, brown water.
        DrawSky(c, 0, 0, 240, 110, 0.15, 0.8);
        for (int x = 0; x < 240; ++x) {
            int top = 70 + int(12 * std::sin(x * 0.05) + 6 * std::sin(x * 0.17));
            for (int y = top; y < 150; ++y) {
                double t = 0.2 + 0.4 * std::sin(x * 0.4 + y * 0.3) * 0.5 + 0.15 * (y - top) / 80.0;
                c.set(x, y, ramp::kGreen.dither(t + 0.2, x, y));
            }
        }
        c.paint(0, 150, 240, 143, [](int x, int y) {
            double t = 0.55 - 0.3 * (y - 150) / 143.0 + 0.05 * std::sin(x * 0.3 + y * 0.7);
            return ramp::kHair.dither(t + 0.2, x, y);
        });
        for (int k = 0; k < 5; ++k) {
            DrawPalm(c, 20 + k * 50, 100 + (k % 2) * 8, 40, (k % 2 ? 0.3 : -0.3));
        }
    } else {
        DrawSky(c, 0, 0, 240, 150, 0.0, 0.9);
        DrawCloud(c, 60, 40, 12, ground * 3);
        DrawCloud(c, 180, 70, 9, ground * 5);
        if (ground == 2) {
            DrawSun(c, 190, 34, 13);
            DrawIsland(c, 80, 150, 100, 22, 17);
        }
        DrawSea(c, 0, 150, 240, 143, ground == 1 ? 0.6 : 0.8, ground == 1 ? 0.05 : 0.25);
        if (ground == 1) {
            // Big ocean swells.
            for (int row = 0; row < 6; ++row) {
                int base = 165 + row * 22;
                for (int x = 0; x < 240; ++x) {
                    int crest = base + int(4 * std::sin(x * 0.08 + row * 1.7));
                    c.set(x, crest, ramp::kSea.at(19 - row));
                    c.set(x, crest + 1, ramp::kSea.at(17 - row));
                }
            }
        }
    }
    TextStyle st = Lettering(24, {255, 255, 255});
    st.outlineWidth = 2;
    st.outlineColour = Colour(ramp::kNavy.at(0));
    DrawTextIn(c, 0, 20, 240, 30, name, st);
    if (ground == 2) {
        // The empty trough of the loading bar, seen between and beyond its cells.
        c.rect(62, 199, 116, 9, ramp::kInk.at(4));
    }
    return c;
}

Canvas DrawRankingScreen() {
    Canvas c(240, 293);
    DrawSea(c, 0, 0, 240, 293, 0.65, 0.2);
    DrawPanel(c, 6, 8, 228, 282, ramp::kPaper, 8);
    TextStyle title = Lettering(24, Colour(ramp::kGold.at(10)));
    title.outlineWidth = 1;
    title.outlineColour = Colour(ramp::kWood.at(0));
    DrawTextIn(c, 6, 16, 228, 36, "Ranking", title);
    // Medal fish either side of the title.
    Canvas fish = DrawFishStrip(5);
    c.blit(fish, 0, 0, 38, 23, 22, 22, true);
    c.blit(fish, 76, 0, 38, 23, 180, 22, true);
    TextStyle head = Lettering(11, Colour(ramp::kWood.at(1)));
    DrawTextLeft(c, 100, 76, 14, "Name", head);
    DrawTextLeft(c, 165, 76, 14, "Score", head);
    DrawTextLeft(c, 56, 76, 14, "Rank", head);
    c.rect(52, 91, 172, 1, ramp::kWood.at(4));
    TextStyle num = Lettering(10, Colour(ramp::kNavy.at(1)));
    for (int i = 0; i < 10; ++i) {
        // The game writes row i's name and score with their top at y and their baseline 9
        // pixels lower (its font's ascent); capitals reach 7 pixels above the baseline.
        int y = 95 + 18 * i;
        int baseline = y + 9;
        // A light band per row, centred on the game's capitals, descenders inside it.
        std::uint8_t band = i % 2 ? ramp::kPaper.at(6) : ramp::kPaper.at(7);
        c.rect(52, y - 3, 172, 18, band);
        const Ramp& medal = i == 0 ? ramp::kGold : (i == 1 ? ramp::kGrey : ramp::kWood);
        if (i < 3) {
            c.ball(72, baseline - 3, 6, 6, medal, 0.45, 1.0);
        }
        std::string label = std::to_string(i + 1) + ".";
        num.colour = i < 3 ? Colour(ramp::kGrey.at(0)) : Colour(ramp::kNavy.at(1));
        // The rank on the names' baseline, centred on the medal.
        InkBox ink = MeasureText(label, num);
        DrawText(c, 72 - (ink.x0 + ink.x1) / 2, baseline, label, num);
    }
    // A fishing rod leaning in the margin beside the list.
    c.thickLine(24, 262, 40, 100, 2, ramp::kWood.at(4));
    c.ellipse(27, 230, 4, 4, ramp::kGrey.at(8));
    c.line(40, 100, 44, 150, ramp::kGrey.at(12));
    c.ball(44, 154, 3, 4, ramp::kRed, 0.4, 1.0);
    // A button inside the back area, clear of its edges, below the last row.
    DrawButton(c, 2, RANKING_BACK_AREA.top + 4, RANKING_BACK_AREA.right - 4, 17, "Back",
               ramp::kWood, false, 11);
    return c;
}

Canvas DrawLoadPanel() {
    Canvas c(120, 125, ramp::kInk.at(4));
    // Panel, drawn at (62, 100): a wooden board with the word and a small boat.
    DrawPanel(c, 0, 0, 116, 99, ramp::kWood, 8);
    c.rect(6, 8, 104, 60, ramp::kSky.at(10));
    DrawSky(c, 6, 8, 104, 44, 0.2, 0.9);
    DrawSea(c, 6, 52, 104, 16, 0.8, 0.5);
    DrawBoat(c, 40, 40, 0.7, true);
    c.frame(6, 8, 104, 60, ramp::kWood.at(1));
    TextStyle st = Lettering(14, Colour(ramp::kGold.at(11)));
    st.shadow = 1;
    st.shadowColour = Colour(ramp::kWood.at(0));
    DrawTextIn(c, 0, 70, 116, 18, "Loading...", st);
    // The upper rim of the bar housing.
    c.rect(0, 94, 116, 5, ramp::kWood.at(1));
    c.rect(2, 95, 112, 1, ramp::kWood.at(4));
    // Seven cells of 15 x 9 at x 17k, row 99: lit segments that fill the bar.
    for (int k = 0; k < 7; ++k) {
        c.paint(17 * k, 99, 15, 9, [&](int x, int y) {
            double t =
                0.9 - 0.1 * std::fabs(y - 101.5) - (x == 17 * k || x == 17 * k + 14 ? 0.3 : 0);
            return ramp::kGreen.dither(t, x, y);
        });
        c.rect(17 * k + 2, 100, 10, 1, ramp::kGreen.at(11));
    }
    // Bar frame, drawn at (62, 208): the lower rim and a note.
    c.rect(0, 108, 116, 17, ramp::kWood.at(1));
    DrawPanel(c, 0, 108, 116, 17, ramp::kWood, 3);
    TextStyle small = Lettering(10, {255, 240, 210}, false);
    DrawTextIn(c, 0, 108, 116, 17, "baiting the hooks", small);
    return c;
}

}  // namespace packgen
