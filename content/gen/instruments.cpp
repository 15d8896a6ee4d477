// The module instruments. Sustained ones are an attack followed by a loop
// whose every partial makes a whole number of turns, so the loop joins
// without a seam; partials a few turns apart beat slowly, which gives
// sections and choirs their breadth. Plucked ones are Karplus-Strong strings,
// bells and celesta two-operator FM, drums filtered noise and falling tones.
#include "content/gen/instruments.h"

#include <algorithm>
#include <cmath>

#include "content/gen/synth.h"

using namespace synth;

namespace {

constexpr double kReferenceRate = 3546895.0 / 428.0;   // note C-2
// A note index, not a frequency: RateOfNote turns 24 into 3546895 / 214, about 16574 Hz.
constexpr int kDrumRate = 24;                          // C-3
constexpr int kBrightDrumNote = 35;                    // B-3

// Playback rate in Hz of tracker note 0..35; notes outside that range are clamped. The periods
// must match the table music.cpp writes into the modules, or drums would be drawn for a different
// rate than they are played at.
double RateOfNote(int note) {
    static const int kPeriods[36] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                                     428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                                     214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};
    return 3546895.0 / kPeriods[std::clamp(note, 0, 35)];
}

// One spectral line of a looped sound: turns over the loop, amplitude, and
// how many samples it takes to rise (brass and bows bring the upper partials
// in later).
struct Line {
    // Whole turns over the loop, not over the attack as well; a fraction here would make a click
    // at the loop point.
    int turns;
    double amplitude;
    // In samples. It must not exceed the attack, or the level would still be climbing inside the
    // loop and jump back on each repeat.
    int rise;
};

// The attack and loop of a sustained sound. `chorus` adds lines a turn
// either side of each, at that relative amplitude.
Signal DrawLooped(const std::vector<Line>& lines, int attack, int loop, double limit, double chorus) {
    // The loop is simply the last `loop` values. With whole turns per line and every rise
    // finished, the value after the end would equal the one at index `attack`, so playback can
    // jump back there.
    Signal s(static_cast<size_t>(attack + loop), 0.0);
    auto add = [&](double turns, double amplitude, int rise, double phase0) {
        double f = turns / loop;
        // Drops lines at or above the band limit, and a chorus line that has come down to zero
        // turns.
        if (f <= 0 || f >= limit || amplitude <= 0)
            return;
        // Lines in the top 12% below the limit are faded rather than cut. With a limit of 0.42 the
        // fade starts near 0.37, and a line at 0.40 keeps about 0.4 of its amplitude.
        double edge = std::min(1.0, (limit - f) / (0.12 * limit));
        // The sine is made by turning the point (re, im) by a fixed angle per sample, so cos and
        // sin of the frequency are needed once per line instead of once per sample.
        double c = std::cos(2 * kPi * f), sn = std::sin(2 * kPi * f);
        double re = std::cos(phase0), im = std::sin(phase0);
        for (size_t i = 0; i < s.size(); ++i) {
            // A raised-cosine rise: 0 at the first sample, one half at rise / 2, then 1 from
            // `rise` on. A rise of 0 never reaches the division.
            double env = static_cast<int>(i) < rise ? 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / rise) : 1.0;
            s[i] += amplitude * edge * env * im;
            double r = re * c - im * sn;
            im = re * sn + im * c;
            re = r;
        }
    };
    int k = 0;
    for (const Line& l : lines) {
        add(l.turns, l.amplitude, l.rise, 0.0);
        if (chorus > 0) {
            // The neighbours are still whole numbers of turns, so the seam holds. One turn apart
            // over about 8192 samples beats roughly once a second at C-2. The phases vary with k
            // so that the partials don't all swell together.
            add(l.turns + 1, l.amplitude * chorus, l.rise, 1.3 + k);
            add(l.turns - 1, l.amplitude * chorus, l.rise, 2.1 + k * 0.7);
        }
        ++k;
    }
    return s;
}

// A breath or bow noise burst at the start of a sustained sound.
void AddChiff(Signal& s, int length, double centre, double level, uint32_t seed, double limit) {
    Signal n = BandNoise(length, std::min(centre, limit * 0.8), 1.2, seed);
    Biquad lp = LowPass(limit * 0.8, 0.7);
    for (int i = 0; i < length && i < static_cast<int>(s.size()); ++i) {
        double t = static_cast<double>(i) / length;
        // Zero at both ends and strongest about a third of the way in: 0.53 at a quarter of the
        // length, 0.18 at three quarters. The burst has to end within the attack, or the loop
        // would repeat it.
        double env = std::sin(kPi * t) * (1 - t);
        s[static_cast<size_t>(i)] += level * env * lp.run(n[static_cast<size_t>(i)]);
    }
}

// Harmonic amplitudes of each sustained timbre.
double Harmonic(InstrumentKind kind, int h) {
    double k = h;
    switch (kind) {
    case INS_FLUTE: {
        // Harmonics count from 1, hence h - 1.
        static const double a[] = {1, 0.32, 0.18, 0.07, 0.05, 0.02};
        return h <= 6 ? a[h - 1] : 0.01 / k;
    }
    case INS_PANPIPE: return h == 1 ? 1.0 : (h % 2 == 1 ? 0.22 / k : 0.03 / k);
    case INS_REED: return h % 2 == 1 ? 1.0 / std::pow(k, 0.9) : 0.06 / k;
    case INS_ORGAN: {
        // 8' principal, 4', 2 2/3' and 2' ranks
        double v = 1.0 / (k * k);
        // Each rank adds to the principal's own 1/k² series, so the second harmonic comes to 0.25
        // + 0.5 = 0.75.
        if (h == 2) v += 0.5;
        if (h == 3) v += 0.25;
        if (h == 4) v += 0.3;
        if (h == 6) v += 0.12;
        if (h == 8) v += 0.1;
        return v;
    }
    case INS_STRINGS:
    case INS_STRINGS_MAJOR:
    case INS_STRINGS_MINOR: return 1.0 / std::pow(k, 1.15);
    case INS_FIDDLE: return (h >= 3 && h <= 6 ? 1.6 : 1.0) / std::pow(k, 1.05);
    case INS_CELLO: return (h >= 2 && h <= 4 ? 1.4 : 1.0) / std::pow(k, 1.3);
    // The two branches meet at the third harmonic: 1/√3 is 0.577 and the steep branch would give
    // 0.58 there. From the fourth on (0.126) the tone falls away quickly.
    case INS_HORN: return h <= 3 ? 1.0 / std::sqrt(k) : 0.58 / std::pow(k - 2, 2.2);
    // Here the branches meet at the fifth harmonic, where both give 0.5.
    case INS_TRUMPET: return h <= 5 ? 1.0 - 0.1 * k : 0.5 / std::pow(k - 4, 1.4);
    case INS_BOWED_BASS: return 1.0 / std::pow(k, 1.25);
    case INS_DRONE: return h <= 4 ? 1.0 / (k * k) : 0.0;
    default: return 0;
    }
}

// The choir's vowel "ah" over a nominal fundamental in Hz.
double ChoirHarmonic(double hz) {
    // A resonance curve: 1 at the centre c, and one half at a distance b on either side.
    auto peak = [](double f, double c, double b) { return 1.0 / (1.0 + std::pow((f - c) / b, 2)); };
    // The constant 0.12 keeps partials that lie between the peaks from vanishing.
    return 0.12 + peak(hz, 750, 120) + 0.6 * peak(hz, 1150, 140) + 0.25 * peak(hz, 2600, 250);
}

// Common last step of every instrument: level, convert to bytes, pad, set the loop or silence the
// start, then measure. The one-shot branch writes bytes 0 and 1, so the signal must not be empty;
// a new kind therefore needs its own case in the switch that draws it.
InstrumentSample Finish(const char* name, Signal s, int loopStart, int loopLength) {
    InstrumentSample out;
    out.name = name;
    Normalise(s, 118.0);
    out.data = ToBytes(s);
    // Module files count sample lengths in two-byte words, and BuildModule halves this size.
    if (out.data.size() % 2)
        out.data.push_back(0);
    if (loopLength > 0) {
        out.loopStart = loopStart;
        out.loopLength = loopLength;
    } else {
        // a one-shot starts with two silent bytes, as trackers expect
        out.data[0] = out.data[1] = 0;
    }
    // Measured on the final bytes, because LimitLevels takes this figure as the loudest a looped
    // sample can be.
    for (int8_t v : out.data)
        out.peak = std::max(out.peak, std::abs(static_cast<int>(v)));
    return out;
}

// Picks a loop length that suits every note of the sound, lists the harmonics as whole turns over
// that loop, draws them together and lays the breath or bow noise over the attack.
InstrumentSample Sustained(InstrumentKind kind, double limit, uint32_t seed) {
    const int cycle = CycleLength(kind);
    const bool chord = IsChord(kind);
    // chords are just triads: major 4:5:6, minor 10:12:15 of a common base
    int base = 1;
    std::vector<int> tones = {1};
    if (kind == INS_STRINGS_MAJOR || kind == INS_ORGAN_MAJOR || kind == INS_CHOIR_MAJOR) {
        // Tones are in units of 1/base of the root: 4, 5 and 6 over 4 give the ratios 1, 1.25 and
        // 1.5.
        base = 4;
        tones = {4, 5, 6};
    } else if (chord) {
        base = 10;
        tones = {10, 12, 15};
    }
    // the loop: a whole number of chord periods, about 8192 samples
    int period = cycle * base;
    // A minor chord with a 64-sample cycle has a period of 640, so 12 periods make a loop of 7680.
    // The root then turns 120 times, the third 144 and the fifth 180, all whole. The max keeps at
    // least one period should a period ever exceed 8192.
    int loop = std::max(1, 8192 / period) * period;
    int turnsPerCycle = loop / cycle;   // turns of the root over the loop
    int attack = 2048;
    double chorus = 0;
    int riseFirst = 400, riseSpread = 0;
    InstrumentKind timbre = kind;
    switch (kind) {
    case INS_FLUTE: riseFirst = 500; chorus = 0.05; break;
    case INS_PANPIPE: riseFirst = 700; break;
    case INS_REED: riseFirst = 300; break;
    case INS_ORGAN: riseFirst = 250; chorus = 0.12; break;
    case INS_STRINGS: riseFirst = 1800; chorus = 0.45; riseSpread = 60; break;
    case INS_FIDDLE: riseFirst = 500; riseSpread = 40; chorus = 0.04; break;
    case INS_CELLO: riseFirst = 700; riseSpread = 40; chorus = 0.04; break;
    case INS_HORN: riseFirst = 500; riseSpread = 120; chorus = 0.08; break;
    case INS_TRUMPET: riseFirst = 250; riseSpread = 90; chorus = 0.05; break;
    case INS_CHOIR: riseFirst = 1600; chorus = 0.5; break;
    case INS_BOWED_BASS: riseFirst = 600; chorus = 0.15; break;
    case INS_DRONE: riseFirst = 1900; chorus = 0.7; break;
    case INS_STRINGS_MAJOR:
    // Chords borrow the harmonics of the plain instrument through `timbre`, while `kind` stays as
    // it was for the name and the noise burst.
    case INS_STRINGS_MINOR: timbre = INS_STRINGS; riseFirst = 1900; chorus = 0.45; break;
    case INS_ORGAN_MAJOR:
    case INS_ORGAN_MINOR: timbre = INS_ORGAN; riseFirst = 300; chorus = 0.12; break;
    case INS_CHOIR_MAJOR:
    case INS_CHOIR_MINOR: timbre = INS_CHOIR; riseFirst = 1800; chorus = 0.5; break;
    default: break;
    }
    std::vector<Line> lines;
    for (int tone : tones) {
        double tonesTurns = static_cast<double>(turnsPerCycle) * tone / base;
        for (int h = 1; h <= 64; ++h) {
            double turns = tonesTurns * h;
            if (turns / loop >= limit)
                break;
            double a;
            if (timbre == INS_CHOIR || timbre == INS_CHOIR_MAJOR || timbre == INS_CHOIR_MINOR) {
                // The vowel's peaks sit at fixed frequencies, so each partial needs a pitch in Hz.
                // With a cycle of 64 the root counts as about 207 Hz, which puts its fourth
                // harmonic at 829 Hz, near the 750 Hz peak.
                double nominal = kReferenceRate / cycle * 1.6 * h * tone / base;
                a = ChoirHarmonic(nominal) / h;
            } else {
                a = Harmonic(timbre, h);
            }
            // Turns are whole already; lround only clears floating-point error. The min holds the
            // rise within the attack: for the horn, harmonic 1 takes 620 samples, and harmonic 13
            // would take 2060 but is held to 2048.
            lines.push_back({static_cast<int>(std::lround(turns)), a, std::min(attack, riseFirst + riseSpread * h)});
        }
    }
    Signal s = DrawLooped(lines, attack, loop, limit, chorus);
    switch (kind) {
    case INS_FLUTE: AddChiff(s, 900, 0.2, 0.25, seed, limit); break;
    case INS_PANPIPE: AddChiff(s, 1600, 0.12, 0.5, seed, limit); break;
    case INS_ORGAN:
    case INS_ORGAN_MAJOR:
    case INS_ORGAN_MINOR: AddChiff(s, 600, 0.15, 0.15, seed, limit); break;
    case INS_FIDDLE:
    case INS_CELLO: AddChiff(s, 700, 0.25, 0.12, seed, limit); break;
    default: break;
    }
    return Finish(InstrumentName(kind), s, attack, loop);
}

InstrumentSample Plucked(InstrumentKind kind, double limit, uint32_t seed) {
    // Frequencies here are in cycles per sample, so a cycle of 64 gives 1/64.
    const double f0 = 1.0 / CycleLength(kind);
    Signal s;
    switch (kind) {
    case INS_LUTE: s = Pluck(f0, 12000, 0.45, 0.35, limit, seed, 0.18); break;
    case INS_HARP: s = Pluck(f0, 20000, 0.25, 0.75, limit, seed, 0.45); break;
    case INS_HARPSICHORD: s = Pluck(f0, 14000, 0.85, 0.5, limit, seed, 0.08); break;
    case INS_BANJO: {
        s = Pluck(f0, 5000, 0.9, 0.14, limit, seed, 0.1);
        // A filtered copy is mixed back over the plain string, which strengthens one band without
        // removing the rest.
        Signal head = s;
        Filter(head, BandPass(std::min(0.3, limit * 0.7), 3));
        MixInto(s, head, 0, 0.6);
        break;
    }
    case INS_PIZZICATO: s = Pluck(f0, 5000, 0.2, 0.06, limit, seed, 0.3); break;
    case INS_PLUCK_BASS: s = Pluck(f0, 16000, 0.22, 0.3, limit, seed, 0.25); break;
    case INS_LUTE_MAJOR:
    case INS_LUTE_MINOR: {
        // a strum: root, third, fifth and octave, one after another
        const double major[4] = {1, 1.25, 1.5, 2}, minor[4] = {1, 1.2, 1.5, 2};
        const double* r = kind == INS_LUTE_MAJOR ? major : minor;
        for (int k = 0; k < 4; ++k) {
            // Each string gets its own seed so that the four don't start from the same noise. They
            // enter at samples 0, 110, 220 and 330, at gains 1, 0.88, 0.76 and 0.64.
            Signal string = Pluck(f0 * r[k], 13000, 0.45, 0.3, limit, seed + static_cast<uint32_t>(k), 0.2);
            MixInto(s, string, 110 * k, 1.0 - 0.12 * k);
        }
        break;
    }
    default: break;
    }
    FadeEdges(s, 4, 400);
    return Finish(InstrumentName(kind), s, 0, 0);
}

InstrumentSample Struck(InstrumentKind kind, double limit, uint32_t seed) {
    const double f0 = 1.0 / CycleLength(kind);
    Signal s;
    switch (kind) {
    case INS_BELL: {
        // a struck bell: inharmonic FM, with the hum an octave below
        s = FmTone(f0, 22000, 1.41, 3.2, 2500, 7000, limit, 8);
        Signal hum = Additive(f0 * 0.5, 22000, {{1, 0.5, 9000}, {2.4, 0.2, 3000}}, limit);
        MixInto(s, hum, 0, 1.0);
        break;
    }
    case INS_CELESTA: s = FmTone(f0, 9000, 4.0, 1.6, 500, 2600, limit, 4); break;
    case INS_MARIMBA:
        s = Additive(f0, 6000, {{1, 1, 1500}, {3.93, 0.35, 300}, {9.87, 0.12, 90}}, limit);
        break;
    case INS_TIMPANI: {
        s = Additive(f0, 16000, {{1, 1, 4500}, {1.5, 0.6, 3000}, {1.99, 0.4, 2200}, {2.44, 0.25, 1500},
                                 {2.9, 0.12, 900}},
                     limit);
        Signal mallet = BandNoise(800, f0 * 6, 1.0, seed);
        // After 800 samples the decay is down to about 0.005, so the noise stops without a click.
        for (size_t i = 0; i < mallet.size(); ++i)
            mallet[i] *= std::exp(-static_cast<double>(i) / 150);
        MixInto(s, mallet, 0, 1.2);
        break;
    }
    default: break;
    }
    // Ramps the first 16 samples up from zero, so the stroke starts without a step.
    for (size_t i = 0; i < s.size() && i < 16; ++i)
        s[i] *= static_cast<double>(i) / 16;
    FadeEdges(s, 0, 600);
    return Finish(InstrumentName(kind), s, 0, 0);
}

// Unpitched drums, drawn at the rate they are played at (Hz below).
InstrumentSample Drum(InstrumentKind kind, uint32_t seed) {
    const double rate = RateOfNote(DrumNote(kind));
    // Drums at note 24 get 0.42, about 6960 Hz; those at note 35 get 0.319, which is 10 kHz.
    const double limit = std::min(0.42, 10000.0 / rate);
    auto hz = [rate](double f) { return f / rate; };
    auto ms = [rate](double m) { return static_cast<int>(m * rate / 1000); };
    // One generator serves every noise call below, so each call continues the sequence and sounds
    // different. Reordering or adding calls changes the drum.
    Noise noise(seed);
    Signal s;
    auto falling = [&](double from, double to, double drop, double decay, int length) {
        Signal t(static_cast<size_t>(length));
        double phase = 0;
        for (int i = 0; i < length; ++i) {
            // The pitch slides from `from` towards `to`: the kick has dropped from 160 to about 89
            // Hz after 25 ms. Phase is summed step by step because the frequency changes at every
            // sample.
            double f = hz(to + (from - to) * std::exp(-i / drop));
            phase += f;
            t[static_cast<size_t>(i)] = std::sin(2 * kPi * phase) * std::exp(-i / decay);
        }
        return t;
    };
    // The filters are taken by value, so each call starts them with a fresh state.
    auto decayingNoise = [&](int length, double decay, Biquad a, Biquad b) {
        Signal t(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i)
            t[static_cast<size_t>(i)] = b.run(a.run(noise.next())) * std::exp(-i / decay);
        return t;
    };
    switch (kind) {
    case INS_KICK:
        s = falling(160, 48, ms(25), ms(140), ms(420));
        MixInto(s, decayingNoise(ms(15), ms(3), LowPass(hz(2500), 0.7), LowPass(hz(2500), 0.7)), 0, 0.5);
        break;
    case INS_SNARE: {
        s = Additive(hz(185), ms(250), {{1, 1, static_cast<double>(ms(45))}, {1.78, 0.6, static_cast<double>(ms(30))}},
                     limit);
        Signal wires = decayingNoise(ms(250), ms(60), HighPass(hz(1200), 0.7), LowPass(limit * 0.95, 0.7));
        MixInto(s, wires, 0, 1.6);
        break;
    }
    case INS_HAT:
        s = decayingNoise(ms(90), ms(18), HighPass(hz(6500), 0.8), LowPass(limit * 0.95, 0.8));
        break;
    case INS_OPEN_HAT:
        s = decayingNoise(ms(420), ms(110), HighPass(hz(6000), 0.8), LowPass(limit * 0.95, 0.8));
        break;
    case INS_SHAKER: {
        s = decayingNoise(ms(120), ms(25), BandPass(hz(6500), 1.0), LowPass(limit * 0.95, 0.7));
        for (int i = 0; i < ms(20) && i < static_cast<int>(s.size()); ++i)
            s[static_cast<size_t>(i)] *= static_cast<double>(i) / ms(20);
        break;
    }
    case INS_TAMBOURINE: {
        s = Signal(static_cast<size_t>(ms(300)), 0.0);
        // Five jingles tuned from 6800 to 8800 Hz, entering 3 ms apart; the last ends at about 272
        // ms, inside the 300 ms buffer.
        for (int j = 0; j < 5; ++j) {
            Signal jingle = decayingNoise(ms(260), ms(70), BandPass(hz(6800 + 500 * j), 6), LowPass(limit * 0.95, 0.7));
            MixInto(s, jingle, ms(3) * j, 1.0);
        }
        Signal skin = falling(300, 250, ms(10), ms(25), ms(80));
        MixInto(s, skin, 0, 0.2);
        break;
    }
    case INS_TOM_LOW:
        s = falling(130, 88, ms(60), ms(200), ms(600));
        MixInto(s, decayingNoise(ms(40), ms(8), LowPass(hz(1500), 0.7), HighPass(hz(100), 0.7)), 0, 0.4);
        break;
    case INS_TOM_HIGH:
        s = falling(220, 165, ms(50), ms(150), ms(450));
        MixInto(s, decayingNoise(ms(40), ms(8), LowPass(hz(2000), 0.7), HighPass(hz(150), 0.7)), 0, 0.4);
        break;
    case INS_FRAME_DRUM:
        s = falling(105, 80, ms(30), ms(110), ms(380));
        MixInto(s, decayingNoise(ms(60), ms(12), BandPass(hz(700), 1.0), LowPass(hz(3000), 0.7)), 0, 0.6);
        break;
    case INS_WOODBLOCK: {
        s = Additive(hz(880), ms(120), {{1, 1, static_cast<double>(ms(22))}, {2.73, 0.4, static_cast<double>(ms(10))}},
                     limit);
        break;
    }
    case INS_ANVIL:
        s = Additive(hz(1100), ms(900),
                     {{1, 1, static_cast<double>(ms(300))},
                      {2.76, 0.7, static_cast<double>(ms(200))},
                      {5.4, 0.4, static_cast<double>(ms(120))},
                      {8.93, 0.2, static_cast<double>(ms(60))}},
                     limit);
        MixInto(s, decayingNoise(ms(10), ms(2), HighPass(hz(1500), 0.7), LowPass(limit * 0.9, 0.7)), 0, 0.6);
        break;
    default: break;
    }
    BandLimit(s, limit);
    for (size_t i = 0; i < s.size() && i < 6; ++i)
        s[i] *= static_cast<double>(i) / 6;
    // The quarter-length bound only matters for a sound shorter than 80 ms.
    FadeEdges(s, 0, std::min(ms(20), static_cast<int>(s.size()) / 4));
    return Finish(InstrumentName(kind), s, 0, 0);
}

}  // namespace

// Relies on the enum order. Timpani stand among the drums there but are pitched, so they are
// excluded and drawn for the notes they play.
bool IsDrum(InstrumentKind kind) { return kind >= INS_KICK && kind != INS_TIMPANI; }

// Also tied to the enum order. Each minor chord must directly follow its major one, since the
// harmony writer adds 1 to get it.
bool IsChord(InstrumentKind kind) {
    return (kind >= INS_STRINGS_MAJOR && kind <= INS_CHOIR_MINOR) || kind == INS_LUTE_MAJOR || kind == INS_LUTE_MINOR;
}

bool IsSustained(InstrumentKind kind) { return kind <= INS_CHOIR_MINOR; }

// Octave in music.cpp turns these lengths into octave shifts and treats any value it doesn't list
// as 32, so a new length has to be added there too.
int CycleLength(InstrumentKind kind) {
    switch (kind) {
    case INS_FLUTE:
    case INS_PANPIPE:
    case INS_REED:
    case INS_FIDDLE:
    case INS_TRUMPET:
    case INS_BANJO:
    case INS_MARIMBA: return 32;
    case INS_CELESTA: return 16;
    case INS_CELLO:
    case INS_BOWED_BASS:
    case INS_PLUCK_BASS:
    case INS_TIMPANI: return 128;
    case INS_DRONE: return 256;
    default: return 64;
    }
}

// The bright drums need the higher rate: hats are high-passed at 6000 Hz or more, and at note 24
// the band would end near 6960 Hz, leaving little of them.
int DrumNote(InstrumentKind kind) {
    switch (kind) {
    case INS_HAT:
    case INS_OPEN_HAT:
    case INS_TAMBOURINE:
    case INS_SHAKER: return kBrightDrumNote;
    default: return kDrumRate;
    }
}

const char* InstrumentName(InstrumentKind kind) {
    // Must follow the enum order. BuildModule cuts or pads each name to 22 bytes.
    static const char* const kNames[INS_KIND_COUNT] = {
        "flute",       "panpipe",     "reed",        "organ",      "strings",     "fiddle",      "cello",
        "horn",        "trumpet",     "choir",       "bowed bass", "drone",       "strings maj", "strings min",
        "organ maj",   "organ min",   "choir maj",   "choir min",  "lute",        "harp",        "harpsichord",
        "banjo",       "pizzicato",   "plucked bass", "bell",      "celesta",     "marimba",     "lute strum maj",
        "lute strum min", "kick",     "snare",       "hi-hat",     "open hi-hat", "low tom",     "high tom",
        "timpani",     "tambourine",  "woodblock",   "anvil",      "frame drum",  "shaker",
    };
    // No range check: INS_KIND_COUNT, which the music tables use for "none", must not be passed.
    return kNames[kind];
}

InstrumentSample MakeInstrument(InstrumentKind kind, double highestRate, uint32_t seed) {
    if (IsDrum(kind))
        return Drum(kind, seed);
    // The limit stays at 0.42 up to about 23.8 kHz and shrinks above that: at 31388 Hz it is
    // 0.319. The floor of 1000 keeps a zero or negative rate out of the division.
    double limit = std::min(0.42, 10000.0 / std::max(highestRate, 1000.0));
    if (IsSustained(kind))
        return Sustained(kind, limit, seed);
    if (kind == INS_BELL || kind == INS_CELESTA || kind == INS_MARIMBA || kind == INS_TIMPANI)
        return Struck(kind, limit, seed);
    // Whatever is left is a plucked string, including the two strummed lute chords, which
    // IsSustained leaves out.
    return Plucked(kind, limit, seed);
}
