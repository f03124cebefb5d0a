#include "tools/packgen/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace packgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Every note fades in and out with these ramps, so no note clicks where it starts or stops,
// not even between the notes of one cue. The attack is short enough that a cue's first note is
// heard at once.
constexpr double kAttack = 0.004;
constexpr double kRelease = 0.008;
// The spawn bloop comes every few seconds on every screen of a round: it sits 6 dB below the rest.
constexpr double kBloopPeak = kPeak / 2;

// A mixing buffer of float samples with a few instruments.
class Track {
public:
    explicit Track(double seconds) : s_(std::size_t(seconds * kSampleRate), 0.0) {}

    // A bell-like note: a few decaying partials.
    void bell(double t0, double freq, double dur, double amp) {
        voice(t0, dur, kAttack, [&](double t) {
            double env = std::exp(-t * 5.0 / dur);
            return amp * env *
                   (std::sin(2 * kPi * freq * t) +
                    0.4 * std::sin(2 * kPi * freq * 2.01 * t) * std::exp(-t * 6.0) +
                    0.2 * std::sin(2 * kPi * freq * 3.0 * t) * std::exp(-t * 10.0));
        });
    }

    // A soft square-ish lead, the sound of a small handheld's speaker.
    void lead(double t0, double freq, double dur, double amp) {
        voice(t0, dur, kAttack, [&](double t) {
            double env = std::exp(-t * 2.5 / dur);
            double ph = 2 * kPi * freq * t;
            return amp * env *
                   (std::sin(ph) + 0.3 * std::sin(3 * ph) + 0.15 * std::sin(5 * ph) +
                    0.1 * std::sin(2 * ph));
        });
    }

    // A sine whose pitch glides from f0 to f1.
    void glide(double t0, double f0, double f1, double dur, double amp, double decay = 3.0) {
        double phase = 0;
        voice(t0, dur, kAttack, [&](double t) {
            phase += 2 * kPi * f0 * std::pow(f1 / f0, t / dur) / kSampleRate;
            return amp * std::exp(-t * decay / dur) * (std::sin(phase) + 0.2 * std::sin(2 * phase));
        });
    }

    // Band-limited noise burst (a splash), shaped by a one-pole low-pass filter.
    void splash(double t0, double dur, double amp, double brightness) {
        double lp = 0, lp2 = 0;
        voice(t0, dur, kAttack, [&](double t) {
            double k = brightness * (1.0 - 0.7 * t / dur);
            lp += k * (noise() - lp);
            lp2 += k * (lp - lp2);
            return amp * std::exp(-t * 4.0 / dur) * (lp - 0.5 * lp2) * 3.0;
        });
    }

    // A ratchet: ticks whose rate runs from r0 to r1 per second, like a spinning reel.
    void ratchet(double t0, double dur, double r0, double r1, double amp) {
        double t = 0;
        while (t < dur) {
            double rate = r0 + (r1 - r0) * (t / dur);
            tick(t0 + t, amp * (0.6 + 0.4 * std::sin(kPi * t / dur)));
            t += 1.0 / rate;
        }
    }

    // One ratchet tick: a 4 ms high ping with a ramp of its own, a tick and not a digital click.
    void tick(double t0, double amp) {
        voice(t0, 0.004, 0.001, [&](double t) {
            return amp * std::exp(-t * 900.0) *
                   (std::sin(2 * kPi * 2900 * t) + 0.5 * std::sin(2 * kPi * 4700 * t));
        });
    }

    // Normalised to a peak, as 16-bit samples. Every note ramps in by itself; the fade at the end
    // only guards against a note that outlasts its track.
    std::vector<std::int16_t> finish(double peakTo = kPeak) {
        std::size_t fadeOut = std::size_t(0.04 * kSampleRate);
        for (std::size_t i = 0; i < s_.size(); ++i) {
            if (i + fadeOut > s_.size()) {
                s_[i] *= double(s_.size() - i) / fadeOut;
            }
        }
        double peak = 1e-9;
        for (double v : s_) {
            peak = std::max(peak, std::fabs(v));
        }
        std::vector<std::int16_t> out(s_.size());
        for (std::size_t i = 0; i < s_.size(); ++i) {
            out[i] = std::int16_t(std::lround(s_[i] / peak * peakTo * 32767.0));
        }
        return out;
    }

private:
    // Adds one note, f of the time since its start, between raised-cosine ramps at both ends.
    void voice(double t0, double dur, double attack, const std::function<double(double)>& f) {
        std::size_t start = std::size_t(t0 * kSampleRate);
        std::size_t n = std::size_t(dur * kSampleRate);
        std::size_t att =
            std::max<std::size_t>(1, std::min(n / 2, std::size_t(attack * kSampleRate)));
        std::size_t rel =
            std::max<std::size_t>(1, std::min(n / 2, std::size_t(kRelease * kSampleRate)));
        auto ramp = [](std::size_t k, std::size_t len) {
            return k >= len ? 1.0 : 0.5 - 0.5 * std::cos(kPi * double(k) / double(len));
        };
        for (std::size_t i = 0; i < n && start + i < s_.size(); ++i) {
            double v = f(double(i) / kSampleRate);
            s_[start + i] += v * ramp(i, att) * ramp(n - 1 - i, rel);
        }
    }

    double noise() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return double(seed_ >> 8) / double(1u << 24) * 2.0 - 1.0;
    }

    std::vector<double> s_;
    std::uint32_t seed_ = 12345;
};

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Semitones from A4 of a few notes used below.
constexpr int C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15, D6 = 17, E6 = 19,
              G6 = 22, G4 = -2, A4 = 0, C4 = -9, E4 = -5;

// Each cue plays its telling part first, within about 150 ms: the next cue may cut it off soon.

// A quick run up to a bright chord: the game is ready.
std::vector<std::int16_t> StartJingle() {
    Track t(0.8);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        t.bell(i * 0.035, Note(notes[i]), 0.35, 0.45);
    }
    t.bell(0.14, Note(E6), 0.6, 0.35);
    t.bell(0.14, Note(G5), 0.6, 0.3);
    t.lead(0.14, Note(C4), 0.6, 0.25);
    return t.finish();
}

// A quick fall to a low, ringing note: goodbye, over well before the program quits.
std::vector<std::int16_t> ExitChime() {
    Track t(0.9);
    const int notes[] = {G5, E5, C5};
    for (int i = 0; i < 3; ++i) {
        t.bell(i * 0.05, Note(notes[i]), 0.5, 0.5);
    }
    t.bell(0.15, Note(G4), 0.7, 0.4);
    return t.finish();
}

// Two short rising notes.
std::vector<std::int16_t> MenuStinger() {
    Track t(0.35);
    t.lead(0.0, Note(G5), 0.09, 0.5);
    t.lead(0.07, Note(D6), 0.26, 0.5);
    return t.finish();
}

// A rising minor arpeggio over a low note: someone has a story.
std::vector<std::int16_t> IntroStinger() {
    Track t(0.6);
    t.bell(0.0, Note(E5), 0.3, 0.4);
    t.bell(0.05, Note(A5), 0.3, 0.4);
    t.bell(0.1, Note(C6), 0.45, 0.45);
    t.lead(0.1, Note(A4), 0.45, 0.25);
    return t.finish();
}

// A run down the scale that settles on the home chord: the round is over.
std::vector<std::int16_t> EndPhrase() {
    Track t(0.8);
    const int notes[] = {G5, F5, E5, D5, C5};
    for (int i = 0; i < 5; ++i) {
        t.lead(i * 0.04, Note(notes[i]), i == 4 ? 0.6 : 0.07, 0.45);
    }
    t.bell(0.16, Note(C4), 0.6, 0.3);
    t.bell(0.16, Note(E4), 0.6, 0.25);
    return t.finish();
}

// The reel spins at once: ticks speeding up, a rising whizz and the line cutting the water.
std::vector<std::int16_t> ReelWhizz() {
    Track t(0.55);
    t.ratchet(0.0, 0.5, 35, 110, 0.5);
    t.glide(0.0, 300, 1400, 0.45, 0.25, 1.5);
    t.splash(0.0, 0.3, 0.2, 0.35);
    return t.finish();
}

// A fish swims in: one short, soft bloop, quieter than the rest since it comes often.
std::vector<std::int16_t> Bubble() {
    Track t(0.12);
    t.glide(0.0, 380, 1100, 0.11, 0.6, 2.0);
    return t.finish(kBloopPeak);
}

// A fish lands in the basket: a splash with a bright arpeggio on top.
std::vector<std::int16_t> Landing(int variant) {
    Track t(0.7);
    t.splash(0.0, 0.3, 0.6, 0.25 + 0.1 * variant);
    const int sets[3][3] = {{C5, E5, G5}, {D5, G5, B5}, {E5, A5, C6}};
    for (int i = 0; i < 3; ++i) {
        if (variant == 1) {
            t.lead(0.03 + i * 0.05, Note(sets[variant][i]), 0.3, 0.3);
        } else {
            t.bell(0.03 + i * 0.05, Note(sets[variant][i]), 0.45, 0.35);
        }
    }
    t.bell(0.2, Note(sets[variant][0] + 12), 0.45, 0.25);
    return t.finish();
}

// A fish gets away: falling whistles, then the splash where it went.
std::vector<std::int16_t> Escape(int variant) {
    Track t(0.6);
    const double from[3] = {Note(E5), Note(G5), Note(C5)};
    t.glide(0.0, from[variant], from[variant] / 2.2, 0.4, 0.5, 2.0);
    if (variant != 1) {
        t.glide(0.08, from[variant] * 0.75, from[variant] * 0.35, 0.35, 0.35, 2.5);
    }
    t.splash(0.15, 0.35, 0.45, 0.2 + 0.08 * variant);
    return t.finish();
}

}  // namespace

const std::vector<std::string>& CueNames() {
    static const std::vector<std::string> names = {
        "start.mc8",        "exit.mc8",         "menu.mc8",         "intro.mc8",
        "end.mc8",          "taken_fish.mc8",   "p_sound.mc8",      "n_taken_succ.mc8",
        "j_taken_succ.mc8", "p_taken_succ.mc8", "n_taken_fail.mc8", "j_taken_fail.mc8",
        "p_taken_fail.mc8"};
    return names;
}

std::vector<std::int16_t> SynthCue(const std::string& name) {
    if (name == "start.mc8")
        return StartJingle();
    if (name == "exit.mc8")
        return ExitChime();
    if (name == "menu.mc8")
        return MenuStinger();
    if (name == "intro.mc8")
        return IntroStinger();
    if (name == "end.mc8")
        return EndPhrase();
    if (name == "taken_fish.mc8")
        return ReelWhizz();
    if (name == "p_sound.mc8")
        return Bubble();
    const char* letters = "njp";
    for (int v = 0; v < 3; ++v) {
        if (name == std::string(1, letters[v]) + "_taken_succ.mc8")
            return Landing(v);
        if (name == std::string(1, letters[v]) + "_taken_fail.mc8")
            return Escape(v);
    }
    return {};
}

}  // namespace packgen
