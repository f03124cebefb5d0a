#include "tools/packgen/icon_art.h"

#include <algorithm>
#include <cmath>

#include "tools/packgen/art.h"

namespace packgen {

namespace {

// Drawn this many times larger and averaged down: edges come out smooth in palette colours.
// The smallest icons are drawn pixel for pixel instead, where averaging would only blur
// their one-pixel strokes into grey.
int Supersample(int size) {
    return size <= 16 ? 1 : 4;
}
constexpr double kHorizon = 0.52;

// Positions and widths in units of the picture's side, turned into scratch-canvas pixels. The
// picture may sit inset in the square, the scenery still reaching its edges.
class Geometry {
public:
    Geometry(int size, double inset)
        : size_(size),
          factor_(Supersample(size)),
          origin_(inset * size * factor_),
          side_((1 - 2 * inset) * size * factor_) {}
    // A length.
    double operator()(double unit) const { return unit * side_; }
    // A position along either axis.
    double pos(double unit) const { return origin_ + unit * side_; }
    Point at(double x, double y) const { return {pos(x), pos(y)}; }
    // A stroke of `unit` width, but never thinner than `minPixels` of the finished icon.
    double stroke(double unit, double minPixels) const {
        return std::max(unit * side_, minPixels * factor_);
    }
    int size() const { return size_; }
    // Drawn pixel for pixel: strokes are single Bresenham lines and outlines are left out.
    bool pixelExact() const { return factor_ == 1; }

private:
    int size_;
    int factor_;
    double origin_;
    double side_;
};

// A stroke from a to b; one pixel wide, without gaps, when drawn pixel for pixel.
void Stroke(Canvas& c, const Geometry& g, Point a, Point b, double width, std::uint8_t colour) {
    if (g.pixelExact()) {
        c.line(int(a.x), int(a.y), int(b.x), int(b.y), colour);
    } else {
        c.thickLine(a.x, a.y, b.x, b.y, width, colour);
    }
}

// A closed outline along the polygon's edges, straddling them; none at the smallest size,
// where it would swallow the shape.
void Outline(Canvas& c, const Geometry& g, const std::vector<Point>& pts, double width,
             std::uint8_t colour) {
    if (g.pixelExact()) {
        return;
    }
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const Point& a = pts[k];
        const Point& b = pts[(k + 1) % pts.size()];
        c.thickLine(a.x, a.y, b.x, b.y, width, colour);
        c.ellipse(a.x, a.y, width / 2, width / 2, colour);
    }
}

void DrawScenery(Canvas& c, const Geometry& g) {
    int horizon = int(g.pos(kHorizon));
    c.vgradient(0, 0, c.width(), horizon, ramp::kSky, 0.12, 0.72);
    c.vgradient(0, horizon, c.width(), c.height() - horizon, ramp::kSea, 0.66, 0.22);
    // A bright line where sea meets sky reads as the horizon even at 16 pixels.
    c.rect(0, horizon, c.width(), int(g.stroke(0.012, 0.5)), ramp::kSea.at(21));
    DrawSun(c, g.pos(0.17), g.pos(0.16), g.stroke(0.075, 1.2));
}

void DrawBoatAndRod(Canvas& c, const Geometry& g) {
    const double edge = g.stroke(0.014, 0.7);
    // The rod leans out over the stern; drawn first so the hull covers its butt.
    Point butt = g.at(0.5, 0.45), tip = g.at(0.81, 0.15);
    Stroke(c, g, butt, tip, g.stroke(0.022, 1.0), ramp::kWood.at(1));
    // Cabin with a window.
    std::vector<Point> cabin = {g.at(0.2, 0.33), g.at(0.38, 0.33), g.at(0.38, 0.46),
                                g.at(0.2, 0.46)};
    c.polygon(cabin, ramp::kPaper.at(6));
    if (g.size() >= 32) {
        c.rect(int(g.pos(0.25)), int(g.pos(0.36)), int(g(0.08)), int(g(0.05)), ramp::kNavy.at(2));
    }
    Outline(c, g, cabin, edge, ramp::kWood.at(0));
    // Hull: deck line with a raised bow at the right, rounded keel below the waterline.
    std::vector<Point> hull = {g.at(0.08, 0.45), g.at(0.58, 0.45), g.at(0.68, 0.39),
                               g.at(0.62, 0.52), g.at(0.54, 0.59), g.at(0.2, 0.59),
                               g.at(0.12, 0.54)};
    c.polygon(hull, ramp::kWood.at(6));
    // A red band under the gunwale: the boat's colour at any size.
    Canvas band(c.width(), c.height());
    band.polygon(hull, 1);
    c.paint(0, int(g.pos(0.45)), c.width(), int(g(0.07)),
            [&](int i, int j) { return band.get(i, j) != kKey ? ramp::kRed.at(6) : c.get(i, j); });
    Outline(c, g, hull, edge, ramp::kWood.at(0));
}

void DrawLineAndHook(Canvas& c, const Geometry& g) {
    const double x = g.pos(0.81);
    Stroke(c, g, {x, g.pos(0.15)}, {x, g.pos(0.76)}, g.stroke(0.008, 0.6), ramp::kGrey.at(14));
    // The hook: a shank, then a J bending left and up to its point.
    const double width = g.stroke(0.02, 1.0);
    const std::uint8_t steel = ramp::kGold.at(9);
    Stroke(c, g, {x, g.pos(0.74)}, {x, g.pos(0.83)}, width, steel);
    const double r = g.stroke(0.045, 1.5);  // a hook, not a blob, even at 16 pixels
    const double cx = x - r, cy = g.pos(0.83);
    const double kPi = 3.14159265358979;
    Point last{x, cy};
    for (int step = 1; step <= 12; ++step) {
        double a = kPi * step / 12.0;  // from the right, under, to the left
        Point p{cx + r * std::cos(a), cy + r * std::sin(a)};
        Stroke(c, g, last, p, width, steel);
        if (!g.pixelExact()) {
            c.ellipse(p.x, p.y, width / 2, width / 2, steel);
        }
        last = p;
    }
    Stroke(c, g, last, {last.x + r * 0.25, last.y - r * 1.1}, width, steel);
}

void DrawFish(Canvas& c, const Geometry& g) {
    const double cx = g.pos(0.5), cy = g.pos(0.8);
    std::vector<Point> tail = {g.at(0.4, 0.8), g.at(0.29, 0.73), g.at(0.31, 0.8), g.at(0.29, 0.87)};
    c.polygon(tail, ramp::kGold.at(5));
    c.ball(cx, cy, g(0.12), g(0.062), ramp::kGold, 0.35, 0.95);
    if (g.size() >= 48) {
        c.thickLine(g.pos(0.47), g.pos(0.75), g.pos(0.47), g.pos(0.85), g.stroke(0.01, 0.5),
                    ramp::kGold.at(4));
    }
    double eye = g.stroke(0.013, 0.5);
    c.ellipse(g.pos(0.57), g.pos(0.79), eye, eye, ramp::kInk.at(0));
}

}  // namespace

IconPicture DrawIcon(int size, IconShape shape) {
    size = std::clamp(size, 8, 512);
    const bool fullBleed = shape == IconShape::kFullBleed;
    // A full-bleed picture keeps its subjects inside the middle circle of 80% of the side,
    // which every mask shape leaves visible.
    Geometry g(size, fullBleed ? 0.14 : 0.0);
    const int factor = Supersample(size);
    const int side = size * factor;
    Canvas scene(side, side);
    DrawScenery(scene, g);
    DrawBoatAndRod(scene, g);
    DrawLineAndHook(scene, g);
    DrawFish(scene, g);
    // The tile: small icons use the whole square, where a margin would cost real pixels.
    Canvas tile(side, side);
    if (fullBleed) {
        tile.rect(0, 0, side, side, 1);
    } else {
        int margin = size <= 32 ? 0 : int(g(0.03));
        tile.roundRect(margin, margin, side - 2 * margin, side - 2 * margin, int(g(0.14)), 1);
    }

    IconPicture out;
    out.size = size;
    out.index.resize(std::size_t(size) * size);
    out.alpha.resize(out.index.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, gr = 0, b = 0, covered = 0;
            for (int j = 0; j < factor; ++j) {
                for (int i = 0; i < factor; ++i) {
                    int sx = x * factor + i, sy = y * factor + j;
                    if (tile.get(sx, sy) == kKey) {
                        continue;
                    }
                    Rgb c = Palette()[scene.get(sx, sy)];
                    r += c.r, gr += c.g, b += c.b, ++covered;
                }
            }
            std::size_t o = std::size_t(y) * size + x;
            if (covered == 0) {
                out.index[o] = ramp::kGrey.at(0);  // black under a clear pixel, as icons expect
                out.alpha[o] = 0;
                continue;
            }
            out.index[o] = Nearest({r / covered, gr / covered, b / covered});
            out.alpha[o] = std::uint8_t(255 * covered / (factor * factor));
        }
    }
    return out;
}

}  // namespace packgen
