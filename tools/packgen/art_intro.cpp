// The intro page's pieces: three anglers' portraits, profile cards, favourites and stories.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tools/packgen/art.h"

namespace packgen {

namespace {

// kWink closes only the eye on the right-hand side (side 1 in DrawHead); the left eye stays open.
enum class Eyes { kOpen, kClosed, kWink };

// Defaults give an open-eyed, smiling, bare-headed face. `laugh` is checked before `smile`, so a
// laughing face ignores `smile`. When `scarf` is set, the head covering is the scarf, not the
// peaked cap, but `cap` still adds the temple hair.
struct Face {
    Ramp hair;
    bool cap = false;  // a peaked cap in `capRamp`
    Ramp capRamp = ramp::kRed;
    bool longHair = false;
    bool scarf = false;  // a headscarf in `capRamp` instead of a peaked cap
    bool beard = false;
    bool smile = true;
    bool laugh = false;
    Eyes eyes = Eyes::kOpen;
};

// A head centred at (cx, cy) with half-size (rx, ry).
void DrawHead(Canvas& c, double cx, double cy, double rx, double ry, const Face& f) {
    // Long hair is drawn before the face so the face ball covers its middle, leaving only a rim
    // around the head and the two locks below it.
    if (f.longHair) {
        // Hair behind the head, falling in two locks onto the shoulders.
        c.ball(cx, cy - ry * 0.1, rx * 1.22, ry * 1.02, f.hair, 0.2, 0.75);
        c.ball(cx - rx * 0.95, cy + ry * 0.65, rx * 0.38, ry * 0.8, f.hair, 0.2, 0.7);
        c.ball(cx + rx * 0.95, cy + ry * 0.65, rx * 0.38, ry * 0.8, f.hair, 0.2, 0.7);
    }
    // Ears, then the face.
    c.ball(cx - rx, cy + 1, rx * 0.2, ry * 0.22, ramp::kSkin, 0.3, 0.8);
    c.ball(cx + rx, cy + 1, rx * 0.2, ry * 0.22, ramp::kSkin, 0.3, 0.8);
    c.ball(cx, cy, rx, ry, ramp::kSkin, 0.4, 1.0);
    // The beard fills an ellipse from 0.1 ry below the centre to 1.15 ry. It leaves a gap where
    // |dx| < 0.35 and 0.2 < dy < 0.45. The mouth row lies inside that gap: my = cy + 0.48 ry gives
    // dy = 0.48 / 1.15 ≈ 0.42.
    if (f.beard) {
        for (int y = int(cy + ry * 0.1); y <= int(cy + ry * 1.15); ++y) {
            for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
                double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / (ry * 1.15);
                if (dx * dx + dy * dy <= 1.0 && !(std::fabs(dx) < 0.35 && dy < 0.45 && dy > 0.2)) {
                    c.set(x, y, ramp::kGrey.dither(0.78 + 0.15 * std::sin(x * 1.3 + y), x, y));
                }
            }
        }
    }
    // Hair fringe or cap; under a peaked cap the hair shows at the temples.
    if (f.cap) {
        // The temple tufts reach from cy - 0.54 ry to cy - 0.06 ry. The crown drawn next covers
        // everything above cy - 0.35 ry, so only their lower part shows beside the cap.
        for (int side = -1; side <= 1; side += 2) {
            c.ball(cx + side * rx * 0.86, cy - ry * 0.3, rx * 0.2, ry * 0.24, f.hair, 0.25, 0.7);
        }
    }
    // Fills the upper half of an ellipse centred on the crown line cy - 0.35 ry, 1.05 rx wide and
    // 0.8 ry high. The ramp value falls from 0.8 at the left edge (dx = -1) to 0.4 at the right
    // (dx = 1).
    if (f.cap || f.scarf) {
        for (int y = int(cy - ry * 1.1); y <= int(cy - ry * 0.35); ++y) {
            for (int x = int(cx - rx * 1.05); x <= int(cx + rx * 1.05); ++x) {
                double dx = (x + 0.5 - cx) / (rx * 1.05),
                       dy = (y + 0.5 - (cy - ry * 0.35)) / (ry * 0.8);
                if (dx * dx + dy * dy <= 1.0) {
                    c.set(x, y, f.capRamp.dither(0.7 - 0.4 * (dx + 1) / 2 + 0.1, x, y));
                }
            }
        }
        if (f.scarf) {
            // The knot and its two ends at the side of the head.
            c.ball(cx + rx * 0.95, cy - ry * 0.45, rx * 0.22, ry * 0.16, f.capRamp, 0.4, 0.9);
            c.thickLine(cx + rx * 1.0, cy - ry * 0.4, cx + rx * 1.35, cy - ry * 0.05, 3,
                        f.capRamp.at(4));
            c.thickLine(cx + rx * 1.0, cy - ry * 0.4, cx + rx * 1.2, cy + ry * 0.1, 3,
                        f.capRamp.at(3));
            for (int k = 0; k < 5; ++k) {  // white dots on the cloth
                c.set(int(cx - rx * 0.6 + k * rx * 0.3), int(cy - ry * (0.7 + 0.1 * (k & 1))),
                      ramp::kGrey.at(15));
            }
        } else {
            // The brim starts at cx - 1.1 rx and is 2.6 rx wide, so it ends at cx + 1.5 rx and
            // juts out on the right. It is at least 2 pixels thick.
            c.rect(int(cx - rx * 1.1), int(cy - ry * 0.38), int(rx * 2.6),
                   int(std::max(2.0, ry * 0.12)), f.capRamp.at(2));
            c.ball(cx, cy - ry * 0.8, rx * 0.25, ry * 0.15, ramp::kGold, 0.6, 1.0);  // badge
        }
    } else {
        // Fringe pixels lie inside the head ellipse and above a wavy line, dy < -0.45 + 0.12
        // sin(0.9 x). Where |dx| > 0.8 the line drops by 0.5, so the hair comes further down at
        // the sides.
        for (int y = int(cy - ry * 1.08); y <= int(cy - ry * 0.3); ++y) {
            for (int x = int(cx - rx * 1.05); x <= int(cx + rx * 1.05); ++x) {
                double dx = (x + 0.5 - cx) / (rx * 1.05), dy = (y + 0.5 - cy) / (ry * 1.08);
                double fringe = -0.45 + 0.12 * std::sin(x * 0.9);
                if (dx * dx + dy * dy <= 1.0 && dy < fringe + (std::fabs(dx) > 0.8 ? 0.5 : 0)) {
                    c.set(x, y, f.hair.dither(0.55 + 0.3 * std::sin(x * 0.7) * 0.5, x, y));
                }
            }
        }
    }
    // Eyes.
    double ey = cy - ry * 0.05, ex = rx * 0.4;
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * ex;
        // side 1 is x = cx + ex, so a wink closes the right eye.
        bool closed = f.eyes == Eyes::kClosed || (f.eyes == Eyes::kWink && side == 1);
        if (closed) {
            // A closed eye is a one-pixel-high dash about a third of rx wide.
            c.rect(int(x - rx * 0.15), int(ey), int(rx * 0.32) + 1, 1, ramp::kHair.at(0));
        } else {
            // A round pupil; a glint inside it, never on its rim, where it would carve the
            // pupil into a heart.
            const int px = int(x + 0.3), py = int(ey + 0.3);
            // The glint needs pr >= 2, that is rx of about 18.2 or more. rx 22 gives pr 2.42 and a
            // glint; the bearded heads with rx 13 get pr 1.43 and none.
            const double pr = rx * 0.11;
            c.ellipse(x, ey, rx * 0.17, ry * 0.13, ramp::kGrey.at(15));
            // The pupil is centred on a pixel centre, (px + 0.5, py + 0.5), so its shape comes out
            // even. The glint at (px + 1, py - 1) then falls inside it.
            c.ellipse(px + 0.5, py + 0.5, pr, pr * 1.05, ramp::kHair.at(0));
            if (pr >= 2) {
                c.set(px + 1, py - 1, ramp::kGrey.at(15));
            }
        }
        // Brows.
        c.rect(int(x - rx * 0.18), int(ey - ry * 0.25), int(rx * 0.36) + 1, 1,
               f.beard ? ramp::kGrey.at(12) : f.hair.at(1));
    }
    // Nose and cheeks.
    c.rect(int(cx), int(cy + ry * 0.12), 2, 2, ramp::kSkin.at(3));
    // Each cheek is a single pink pixel one column outside its eye.
    c.set(int(cx - ex - 1), int(cy + ry * 0.3), ramp::kPink.at(5));
    c.set(int(cx + ex + 1), int(cy + ry * 0.3), ramp::kPink.at(5));
    // Mouth.
    double my = cy + ry * 0.48;
    // The grin's ellipse, 0.36 rx by 0.2 ry, is centred a pixel and a half above my. Starting the
    // rows at my - 1 cuts its top flat. Rows up to int(my) are white teeth and the rows below are
    // red.
    if (f.laugh) {
        // An open grin: flat along the teeth, round below.
        for (int y = int(my - 1); y <= int(my + ry * 0.2); ++y) {
            for (int x = int(cx - rx * 0.4); x <= int(cx + rx * 0.4); ++x) {
                double dx = (x + 0.5 - cx) / (rx * 0.36), dy = (y + 0.5 - my + 1) / (ry * 0.2);
                if (dx * dx + dy * dy <= 1.0) {
                    c.set(x, y, y < int(my) + 1 ? ramp::kGrey.at(15) : ramp::kRed.at(2));
                }
            }
        }
    } else if (f.smile) {
        // One unbroken curve, turned up at the corners.
        for (int k = -4; k < 4; ++k) {
            // Eight segments run from a = -1 to 1, each ending where the next starts. A point sits
            // at my + (1 - a²)·0.1 ry, so the corners are at my and the middle is 0.1 ry lower.
            // With ry 25 that is 2.5 pixels.
            double a = k / 4.0, b = (k + 1) / 4.0;
            c.line(int(cx + a * rx * 0.32), int(my + (1 - a * a) * ry * 0.1),
                   int(cx + b * rx * 0.32), int(my + (1 - b * b) * ry * 0.1), ramp::kRed.at(2));
        }
    } else {
        // A face that neither smiles nor laughs gets a flat one-pixel mouth.
        c.rect(int(cx - rx * 0.2), int(my), int(rx * 0.4), 1, ramp::kRed.at(3));
    }
}

// Shoulders and chest in a shirt colour, from row y0 to the bottom of a frame.
void DrawBust(Canvas& c, int ox, int w, int y0, int h, const Ramp& shirt, bool collar) {
    // Half the width grows from 0.22 w at y0 to 0.48 w at the bottom along a square root, so the
    // shoulders widen quickly. With w = 100 that is 22 to 48. The shading peaks at x = 0.4 w, left
    // of centre.
    for (int y = y0; y < h; ++y) {
        double f = double(y - y0) / (h - y0);
        int half = int(w * (0.22 + 0.26 * std::sqrt(f)));
        for (int x = w / 2 - half; x < w / 2 + half; ++x) {
            double t = 0.75 - 0.45 * std::fabs(x - w * 0.4) / half;
            c.set(ox + x, y, shirt.dither(t, ox + x, y));
        }
    }
    if (collar) {
        c.polygon({{ox + w / 2.0 - 9, double(y0)},
                   {ox + w / 2.0, y0 + 9.0},
                   {ox + w / 2.0 + 9, double(y0)}},
                  ramp::kGrey.at(15));
    }
    // The neck is drawn last, over the bust's top row; callers draw the head afterwards, so the
    // head covers the neck's top.
    c.ball(ox + w / 2.0, y0 - 1, 6, 4, ramp::kSkin, 0.3, 0.8);  // neck
}

void Hand(Canvas& c, double x, double y) {
    c.ball(x, y, 5, 5.5, ramp::kSkin, 0.4, 1.0);
}

}  // namespace

// Four 100x110 frames: open eyes, a blink, then two laughing frames with the arm raised. The hand
// is at (84, 52) and then higher at (88, 44). Each frame is built on its own canvas, so its
// outline is taken from that frame alone.
Canvas DrawIntroN() {
    // The young angler: blinks, then waves.
    Canvas c(400, 110);
    for (int k = 0; k < 4; ++k) {
        int ox = 100 * k;
        Canvas f(100, 110);
        DrawBust(f, 0, 100, 76, 110, ramp::kTeal, true);
        Face face;
        face.hair = ramp::kHair;
        face.cap = true;
        face.capRamp = ramp::kRed;
        face.eyes = k == 1 ? Eyes::kClosed : Eyes::kOpen;
        face.laugh = k >= 2;
        DrawHead(f, 50, 48, 22, 25, face);
        if (k >= 2) {
            double hx = k == 2 ? 84 : 88, hy = k == 2 ? 52 : 44;
            // The wide dark stroke under the narrower lighter one leaves a dark edge round the
            // sleeve.
            f.thickLine(72, 104, hx - 1, hy + 8, 11, ramp::kTeal.at(3));
            f.thickLine(73, 102, hx, hy + 8, 8, ramp::kTeal.at(5));
            Hand(f, hx, hy);
            // Three strokes above the palm stand for spread fingers.
            f.thickLine(hx - 3, hy - 5, hx - 4, hy - 9, 2, ramp::kSkin.at(5));  // fingers
            f.thickLine(hx, hy - 5, hx, hy - 10, 2, ramp::kSkin.at(5));
            f.thickLine(hx + 3, hy - 5, hx + 4, hy - 9, 2, ramp::kSkin.at(5));
        }
        f.outline(ramp::kHair.at(0));
        f.set(0, 0, kKey);
        c.blit(f, 0, 0, 100, 110, ox, 0);
    }
    return c;
}

// Two frames: open eyes with a smile, then the right eye winked with a laugh.
Canvas DrawIntroJ() {
    // The net mender: long hair and a bandana; smiles, then winks.
    Canvas c(200, 110);
    for (int k = 0; k < 2; ++k) {
        Canvas f(100, 110);
        DrawBust(f, 0, 100, 78, 110, ramp::kPurple, false);
        Face face;
        face.hair = ramp::kHair;
        face.longHair = true;
        face.scarf = true;
        face.capRamp = ramp::kYellow;
        face.eyes = k == 1 ? Eyes::kWink : Eyes::kOpen;
        face.laugh = k == 1;
        DrawHead(f, 50, 48, 21, 25, face);
        f.outline(ramp::kHair.at(0));
        f.set(0, 0, kKey);
        c.blit(f, 0, 0, 100, 110, 100 * k, 0);
    }
    return c;
}

Canvas DrawIntroP() {
    // The old captain's coat: the body below his face, drawn at (50, 95).
    Canvas c(88, 54);
    // Half the width grows from 20 to 43 along a square root about x = 44. The last row (y = 53,
    // half 43) spans x 1 to 86 of the 88. The shading peaks at x = 40.
    for (int y = 0; y < 54; ++y) {
        double f = y / 53.0;
        int half = int(20 + 23 * std::sqrt(f));
        for (int x = 44 - half; x < 44 + half; ++x) {
            double t = 0.6 - 0.4 * std::fabs(x - 40.0) / half;
            c.set(x, y, ramp::kNavy.dither(t, x, y));
        }
    }
    // Lapels, buttons and the beard's tip over the chest.
    c.polygon({{34, 0}, {44, 22}, {54, 0}}, ramp::kGrey.at(14));
    c.polygon({{30, 0}, {40, 26}, {36, 0}}, ramp::kNavy.at(6));
    c.polygon({{58, 0}, {48, 26}, {52, 0}}, ramp::kNavy.at(6));
    // Two columns of three buttons, at x 38 and 50, on rows 30, 38 and 46.
    for (int k = 0; k < 3; ++k) {
        c.ball(38, 30 + k * 8, 1.8, 1.8, ramp::kGold, 0.5, 1.0);
        c.ball(50, 30 + k * 8, 1.8, 1.8, ramp::kGold, 0.5, 1.0);
    }
    c.ellipse(44, 2, 9, 5, ramp::kGrey.at(13));
    c.outline(ramp::kNavy.at(0));
    c.set(0, 0, kKey);
    return c;
}

Canvas DrawIntroP2() {
    // The strip is laid out as faces at x 0, 40 and 80, the gull at 120 and the hand at 146. The
    // hand's 26 columns end exactly at 172.
    Canvas c(172, 40);
    // Three faces: two that alternate (pipe glowing and not), one laughing.
    for (int k = 0; k < 3; ++k) {
        Canvas f(40, 40);
        Face face;
        face.hair = ramp::kGrey;
        face.cap = true;
        face.capRamp = ramp::kNavy;
        face.beard = true;
        // Face 0 keeps the flat mouth, face 1 smiles and face 2 laughs with closed eyes. Frames 0
        // and 1 differ otherwise only in the pipe's glow.
        face.smile = k != 0;
        face.laugh = k == 2;
        face.eyes = k == 2 ? Eyes::kClosed : Eyes::kOpen;
        DrawHead(f, 20, 20, 13, 15, face);
        if (k < 2) {
            // A pipe whose bowl glows on one frame.
            f.thickLine(22, 29, 31, 31, 1.5, ramp::kWood.at(2));
            f.rect(30, 27, 4, 4, ramp::kWood.at(3));
            // On frame 1 the two bowl pixels turn gold and red; on frame 0 they stay dark wood.
            f.set(31, 27, k == 1 ? ramp::kGold.at(10) : ramp::kWood.at(1));
            f.set(32, 27, k == 1 ? ramp::kRed.at(8) : ramp::kWood.at(1));
        }
        f.outline(ramp::kNavy.at(0));
        f.set(0, 0, kKey);
        c.blit(f, 0, 0, 40, 40, 40 * k, 0);
    }
    // A seagull that flies off up and to the left.
    {
        Canvas g(26, 40);
        // Two wing strokes meet at (12, 19) over the body ball. The beak is the gold pixel at (9,
        // 19), and the wing tips are darkened.
        g.thickLine(3, 14, 12, 19, 2.2, ramp::kGrey.at(15));
        g.thickLine(12, 19, 22, 12, 2.2, ramp::kGrey.at(15));
        g.ball(12, 20, 3.5, 2.5, ramp::kGrey, 0.7, 1.0);
        g.set(9, 19, ramp::kGold.at(9));
        g.set(3, 14, ramp::kGrey.at(4));
        g.set(22, 12, ramp::kGrey.at(4));
        g.outline(ramp::kGrey.at(5));
        g.set(0, 0, kKey);
        c.blit(g, 0, 0, 26, 40, 120, 0);
    }
    // The captain's hand raised in greeting.
    {
        Canvas h(26, 40);
        // The sleeve rises from the bottom edge to the palm, and four finger strokes fan out above
        // it.
        h.thickLine(17, 39, 13, 16, 8, ramp::kNavy.at(4));
        h.ball(12, 11, 6, 7, ramp::kSkin, 0.4, 1.0);
        for (int k = 0; k < 4; ++k) {
            h.thickLine(8 + k * 2.6, 7, 7 + k * 3.2, 1, 2, ramp::kSkin.at(5));
        }
        h.outline(ramp::kNavy.at(0));
        h.set(0, 0, kKey);
        c.blit(h, 0, 0, 26, 40, 146, 0);
    }
    return c;
}

namespace {

struct Angler {
    const char* name;
    const char* lines[4];
    const char* favourite;
    const char* story;
    int storyRows;
};

// Each storyRows is the height of that story's band in DrawStory. The bands start at 0, 153 and
// 229, the running sums of 153 and 76, and 229 + 105 = 334 is the story canvas's height.
const Angler kAnglers[3] = {
    {"Tomi",
     {"Age: 12", "Home: Coral Bay", "Boat: Minnow", "Rod: bamboo"},
     "Favourite: red snapper",
     "Tomi grew up on the pier of Coral Bay. Every morning he rows out before school with "
     "his grandfather's bamboo rod. The fish of the South Seas know him well: the snappers "
     "tease him, the striped reef fish dart away, and once, just once, he saw the golden "
     "fish flash under his boat. Today the sea is calm and the basket is empty. Lower the "
     "hook, strike quickly, and drop every catch between the posts of the floating basket, "
     "through its yellow rim, before your strength runs out!",
     153},
    {"Mira",
     {"Age: 26", "Home: Reef Point", "Boat: Gull", "Rod: carbon"},
     "Favourite: striped reef fish",
     "Mira mends nets at Reef Point and fishes at dawn. She knows where the striped fish "
     "gather and laughs at the crabs that nip her line. Her basket drifts, so chase it! "
     "She has never missed a strike.",
     76},
    {"Old Oren",
     {"Age: 68", "Home: Cape Gale", "Boat: Albatross", "Rod: oak"},
     "Favourite: the golden fish",
     "Old Oren has fished these waters for fifty years and tells more tall tales than he "
     "lands fish. His basket never stops moving, but his eye is sharp: beware the ink fish "
     "that clouds the water, and hope for the scallop that makes every fish hold still. "
     "Some say he once hooked the moon.",
     105},
};

// Greedy wrapping: a word joins the current line if the widened line still fits `width`. A word
// wider than `width` on its own still gets a line, because the width is only tested when the line
// is non-empty. Runs of whitespace collapse to one space, and empty text yields no lines.
std::vector<std::string> Wrap(const std::string& text, const TextStyle& st, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string trial = line.empty() ? word : line + " " + word;
        if (!line.empty() && Advance(trial, st) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = trial;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

Canvas DrawProfile() {
    // Three 84x75 cards side by side. Each has a dark rim, an inner fill one pixel in, and a gold
    // name plate 78x17.
    Canvas c(252, 75);
    for (int k = 0; k < 3; ++k) {
        int ox = 84 * k;
        c.roundRect(ox, 0, 84, 75, 5, ramp::kNavy.at(1));
        c.roundRect(ox + 1, 1, 82, 73, 4, ramp::kNavy.at(6));
        c.roundRect(ox + 3, 3, 78, 17, 3, ramp::kGold.at(8));
        TextStyle name;
        name.size = 12;
        name.bold = true;
        name.colour = Colour(ramp::kNavy.at(0));
        DrawTextIn(c, ox + 3, 3, 78, 17, kAnglers[k].name, name);
        TextStyle line;
        line.size = 10;
        line.colour = {255, 255, 255};
        // The four detail lines sit in 13-pixel rows from y 22, so the last row ends at 74, inside
        // the card's 75 rows.
        for (int i = 0; i < 4; ++i) {
            DrawTextLeft(c, ox + 6, 22 + 13 * i, 13, kAnglers[k].lines[i], line);
        }
    }
    c.set(0, 0, kKey);
    return c;
}

Canvas DrawFavorite() {
    Canvas c(192, 72);
    // Bar tops and heights add up: 0 + 23 = 23, 23 + 23 = 46, and 46 + 26 = 72, the canvas height.
    const int top[3] = {0, 23, 46}, rows[3] = {23, 23, 26};
    for (int k = 0; k < 3; ++k) {
        int y = top[k], h = rows[k];
        c.roundRect(2, y + 1, 188, h - 2, 6, ramp::kRed.at(3));
        c.roundRect(3, y + 2, 186, h - 4, 5, ramp::kRed.at(7));
        c.rect(8, y + 3, 176, 1, ramp::kRed.at(9));
        // A fish badge at the left end.
        c.ball(14, y + h / 2.0, 6, 4, ramp::kGold, 0.4, 1.0);
        c.polygon({{8, y + h / 2.0}, {3, y + h / 2.0 - 4}, {3, y + h / 2.0 + 4}},
                  ramp::kGold.at(8));
        TextStyle st;
        st.size = 11;
        st.bold = true;
        st.colour = {255, 250, 230};
        st.shadow = 1;
        st.shadowColour = Colour(ramp::kRed.at(1));
        DrawTextIn(c, 22, y, 166, h, kAnglers[k].favourite, st);
    }
    c.set(0, 0, kKey);
    return c;
}

Canvas DrawStory() {
    Canvas c(232, 334);
    const int start[3] = {0, 153, 229};
    TextStyle st;
    st.size = 11;
    st.colour = Colour(ramp::kNavy.at(0));
    st.overKey = Colour(ramp::kPaper.at(6));  // the story window's colour on the intro page
    st.keyCut = 0.35;
    const int lineGap = 13;
    for (int k = 0; k < 3; ++k) {
        std::vector<std::string> lines = Wrap(kAnglers[k].story, st, 222);
        // Room is (storyRows - 2) / 13 lines: 11 for the first story, 5 for the second and 7 for
        // the third. Extra lines are reported and cut off.
        int capacity = (kAnglers[k].storyRows - 2) / lineGap;
        if (int(lines.size()) > capacity) {
            std::fprintf(stderr, "redizor-pack: story %d needs %zu lines, has room for %d\n", k + 1,
                         lines.size(), capacity);
            lines.resize(std::size_t(capacity));
        }
        // The story scrolls up to its last row and then starts over: the lines are spread down
        // to that row, so the text runs until the window has nothing left to show.
        const int last = int(lines.size()) - 1, span = kAnglers[k].storyRows - 4 - 11;
        for (int i = 0; i <= last; ++i) {
            DrawText(c, 5, start[k] + 11 + (last > 0 ? i * span / last : 0), lines[i], st);
        }
    }
    c.set(0, 0, kKey);
    return c;
}

}  // namespace packgen
