// The 35 sound effects as WAVE files (22050 Hz, 8-bit, mono). Each is drawn
// from what makes that sound: voices from a glottal source through moving
// formants, animals likewise with their own pitch and shape of call, metal
// and glass from inharmonic ringing partials, wood and stone from filtered
// noise grains and stick-slip creaks, drums and thuds from falling tones.
// Every oscillator keeps its partials under the Nyquist frequency and all
// noise is low-passed, so nothing folds back; every effect fades in and out
// so that none starts or ends with a click, and peaks below full scale.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/gen/content.h"
#include "content/gen/synth.h"

using namespace synth;

namespace {

constexpr double kRate = 22050;
constexpr double kTop = 9000 / kRate;   // nothing is drawn above 9 kHz

int Ms(double ms) { return static_cast<int>(ms * kRate / 1000); }
double Hz(double hz) { return hz / kRate; }

// Noise grains, clicks and rings ------------------------------------------

// Lets the last fifth of a part die away, so cutting it leaves no click.
void EndFade(Signal& s) { FadeEdges(s, 0, static_cast<int>(s.size()) / 5); }

// A short ring of inharmonic partials (metal, glass, tiles), Hz and ms.
Signal Ring(double hz, const std::vector<Partial>& partials, double ms) {
    std::vector<Partial> p = partials;
    for (Partial& q : p)
        q.decay = q.decay * kRate / 1000;
    Signal s = Additive(Hz(hz), Ms(ms), p, kTop);
    for (int i = 0; i < 8 && i < static_cast<int>(s.size()); ++i)
        s[static_cast<size_t>(i)] *= i / 8.0;
    EndFade(s);
    return s;
}

// A burst of noise through a band, with an attack and an exponential decay.
Signal Burst(double ms, double centreHz, double q, double attackMs, double decayMs, uint32_t seed) {
    Signal s = BandNoise(Ms(ms), Hz(centreHz), q, seed);
    for (int i = 0; i < static_cast<int>(s.size()); ++i)
        s[static_cast<size_t>(i)] *= AttackDecay(i, std::max(1, Ms(attackMs)), Ms(decayMs));
    EndFade(s);
    return s;
}

// A falling tone: thuds, kicks, body blows.
Signal Thud(double fromHz, double toHz, double dropMs, double decayMs, double ms) {
    Signal s(static_cast<size_t>(Ms(ms)));
    double phase = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        phase += Hz(toHz + (fromHz - toHz) * std::exp(-i / (dropMs * kRate / 1000)));
        s[static_cast<size_t>(i)] = std::sin(2 * kPi * phase) * AttackDecay(i, Ms(1.5), Ms(decayMs));
    }
    EndFade(s);
    return s;
}

// Stick-slip: a train of small impulses at a wandering rate through a body's
// resonances (a door, a rope, wood under load).
Signal Creak(double ms, double fromHz, double toHz, const std::vector<double>& bodyHz, double roughness,
             uint32_t seed) {
    int n = Ms(ms);
    Signal pulses(static_cast<size_t>(n), 0.0);
    synth::Noise noise(seed);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        double f = fromHz + (toHz - fromHz) * t;
        phase += Hz(f) * (1 + roughness * noise.next());
        if (phase >= 1) {
            phase -= 1;
            pulses[static_cast<size_t>(i)] = 0.6 + 0.4 * noise.uniform();
        }
    }
    Signal out(pulses.size(), 0.0);
    for (double b : bodyHz) {
        Signal part = pulses;
        Filter(part, BandPass(Hz(b), 12));
        MixInto(out, part, 0, 1.0);
    }
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        out[static_cast<size_t>(i)] *= std::sin(kPi * std::min(1.0, t * 1.1));
    }
    return out;
}

// Grains: `count` little noise grains (debris, crunches, rattles) spread over
// `ms`, denser at the start when `falling`.
Signal Grains(double ms, int count, double lowHz, double highHz, double grainMs, bool falling, uint32_t seed) {
    Signal s(static_cast<size_t>(Ms(ms) + Ms(grainMs) * 3), 0.0);
    synth::Noise pick(seed);
    for (int k = 0; k < count; ++k) {
        double u = pick.uniform();
        double at = falling ? u * u : u;
        double hz = lowHz * std::pow(highHz / lowHz, pick.uniform());
        Signal g = Burst(grainMs * 2, hz, 4, 0.3, grainMs * (0.4 + pick.uniform()), seed + 101u * static_cast<uint32_t>(k));
        MixInto(s, g, static_cast<int>(at * Ms(ms)), (falling ? 1.0 - 0.7 * at : 1.0) * (0.5 + pick.uniform()));
    }
    return s;
}

// Voices --------------------------------------------------------------------

// One syllable: a breath onset ("h") and a voiced vowel on a pitch glide.
Signal Syllable(double fromHz, double toHz, double ms, const Vowel& a, const Vowel& b, double breath, double aspirationMs,
                uint32_t seed, double vibrato = 0.0, double vibHz = 5) {
    int n = Ms(ms);
    Signal v = Voice(Glide(fromHz, toHz, n, vibrato, vibHz, kRate), a, b, breath, kRate, seed);
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        double env = std::min(1.0, t * ms / 25) * std::min(1.0, (1 - t) * ms / 60);
        v[static_cast<size_t>(i)] *= env;
    }
    Normalise(v, 1.0);
    Signal out;
    if (aspirationMs > 0) {
        Signal h = BandNoise(Ms(aspirationMs + 20), Hz(a.f1), 2.5, seed + 7);
        MixInto(h, BandNoise(Ms(aspirationMs + 20), Hz(a.f2), 3, seed + 8), 0, 0.6);
        for (int i = 0; i < static_cast<int>(h.size()); ++i) {
            double t = static_cast<double>(i) / h.size();
            h[static_cast<size_t>(i)] *= std::sin(kPi * t);
        }
        Normalise(h, 0.22);
        MixInto(out, h, 0, 1.0);
    }
    MixInto(out, v, Ms(aspirationMs), 1.0);
    return out;
}

// A laugh: `count` "ha"s from a voice at `pitch` Hz.
Signal Laugh(double pitch, int count, double spacingMs, const Vowel& vowel, double breath, uint32_t seed) {
    Signal s;
    for (int k = 0; k < count; ++k) {
        double p = pitch * (1.0 - 0.04 * k);
        bool lastOne = k == count - 1;
        Signal ha = Syllable(p * 1.08, p * (lastOne ? 0.8 : 0.92), lastOne ? spacingMs * 1.5 : spacingMs * 0.62, vowel,
                             kVowelO, breath, 45, seed + static_cast<uint32_t>(k) * 13);
        MixInto(s, ha, Ms(spacingMs * k), 1.0 - 0.08 * k);
    }
    return s;
}

// A flute note or run, with breath noise and vibrato.
Signal FluteNote(double hz, double ms, uint32_t seed) {
    int n = Ms(ms);
    Signal s = Additive(Hz(hz), n, {{1, 1, 0}, {2, 0.3, 0}, {3, 0.14, 0}, {4, 0.05, 0}}, kTop, 0.012, Hz(5.5));
    Signal breath = BandNoise(n, Hz(hz * 2), 3, seed);
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        double env = std::min(1.0, t * ms / 30) * std::min(1.0, (1 - t) * ms / 40);
        s[static_cast<size_t>(i)] = (s[static_cast<size_t>(i)] + 0.25 * breath[static_cast<size_t>(i)]) * env;
    }
    return s;
}

// The effects ----------------------------------------------------------------

Signal Effect(int sound) {
    const uint32_t seed = static_cast<uint32_t>(sound) * 7919u;
    Signal s;
    switch (sound) {
    case 1: {   // score: a bright two-note chime
        MixInto(s, Ring(1319, {{1, 1, 260}, {2, 0.25, 120}, {3.0, 0.1, 60}}, 350), 0, 1.0);
        MixInto(s, Ring(1760, {{1, 1, 320}, {2, 0.25, 140}, {3.0, 0.1, 70}}, 420), Ms(110), 1.0);
        break;
    }
    case 2:   // guard: a gruff "ha-ha-ha"
        s = Laugh(118, 4, 190, kVowelA, 0.25, seed);
        break;
    case 4: {   // hurt: "ugh"
        s = Syllable(210, 150, 240, kVowelO, kVowelU, 0.3, 0, seed);
        break;
    }
    case 5: {   // death: a long falling groan, then the body falls
        s = Syllable(170, 72, 950, kVowelA, kVowelU, 0.45, 20, seed, 0.02, 6);
        Signal thud = Thud(90, 38, 40, 160, 320);
        MixInto(thud, Burst(200, 250, 0.8, 2, 60, seed + 1), 0, 0.5);
        MixInto(s, thud, Ms(980), 1.4);
        break;
    }
    case 6: {   // caught: "hey!" and a scuffle
        s = Syllable(260, 210, 300, kVowelE, kVowelI, 0.2, 40, seed, 0.0);
        for (int k = 0; k < 5; ++k) {
            int at = Ms(330 + 95 * k + (k % 2) * 30);
            MixInto(s, Thud(140 - 10 * k, 60, 20, 50, 120), at, 0.7);
            MixInto(s, Burst(120, 900 + 300 * k, 1.0, 5, 35, seed + static_cast<uint32_t>(k)), at + Ms(10), 0.6);
        }
        break;
    }
    case 7: {   // lash: the swish and the crack
        Signal swish = Burst(160, 1800, 1.0, 120, 30, seed);
        MixInto(s, swish, 0, 0.6);
        Signal crack = Burst(30, 3800, 0.7, 0.2, 3, seed + 1);
        MixInto(s, crack, Ms(150), 2.5);
        MixInto(s, Burst(120, 2500, 1.2, 1, 25, seed + 2), Ms(175), 0.4);
        break;
    }
    case 8: {   // pain: a smack and a sharp "ow!"
        MixInto(s, Burst(60, 1500, 0.8, 0.5, 10, seed), 0, 1.4);
        MixInto(s, Thud(160, 70, 15, 40, 90), 0, 0.8);
        MixInto(s, Syllable(330, 260, 330, kVowelA, kVowelU, 0.2, 0, seed + 3, 0.03, 7), Ms(50), 1.0);
        break;
    }
    case 9: {   // sawing: four strokes of teeth on metal
        for (int k = 0; k < 4; ++k) {
            int n = Ms(210);
            Signal stroke(static_cast<size_t>(n));
            synth::Noise noise(seed + static_cast<uint32_t>(k));
            Biquad band = BandPass(Hz(3800 - 500 * (k % 2)), 1.5);
            double teeth = 0;
            for (int i = 0; i < n; ++i) {
                double t = static_cast<double>(i) / n;
                teeth += Hz(260 + 200 * std::sin(kPi * t));
                double comb = 0.4 + 0.6 * std::pow(0.5 + 0.5 * std::cos(2 * kPi * teeth), 3);
                stroke[static_cast<size_t>(i)] = band.run(noise.next()) * comb * std::sin(kPi * t);
            }
            MixInto(s, stroke, Ms(230 * k), 1.0);
            MixInto(s, Ring(2150, {{1, 0.3, 90}, {1.73, 0.2, 70}, {2.6, 0.12, 50}}, 200), Ms(230 * k + 60), 0.25);
        }
        break;
    }
    case 10: {   // crowbar: grit scraped on stone, the creak of levering
        Signal scrape = Burst(380, 1200, 0.7, 60, 250, seed);
        MixInto(s, scrape, 0, 0.7);
        MixInto(s, Grains(380, 40, 1500, 5000, 4, false, seed + 1), 0, 0.5);
        MixInto(s, Creak(520, 38, 65, {420, 950, 1900}, 0.15, seed + 2), Ms(330), 4.0);
        MixInto(s, Thud(120, 60, 25, 60, 140), Ms(840), 0.6);
        break;
    }
    case 11: {   // smash: the blow, and crumbling brick
        MixInto(s, Thud(110, 55, 20, 70, 200), 0, 1.0);
        MixInto(s, Burst(120, 900, 0.6, 0.5, 40, seed), 0, 1.2);
        MixInto(s, Grains(480, 60, 800, 5000, 8, true, seed + 1), Ms(30), 0.9);
        break;
    }
    case 12: {   // kick: a dull thump
        s = Thud(115, 48, 30, 70, 230);
        MixInto(s, Burst(40, 700, 0.7, 0.5, 8, seed), 0, 0.3);
        break;
    }
    case 13:   // strain: a pressed "nnngh", rising and shaking
        s = Syllable(125, 160, 720, kVowelM, kVowelA, 0.15, 0, seed, 0.03, 8);
        break;
    case 14: {   // the rope machine: a wooden pawl on a ratchet, the gears
        for (int k = 0; k < 11; ++k)
            MixInto(s, Ring(1250, {{1, 1, 14}, {2.3, 0.6, 9}, {3.9, 0.3, 6}}, 60), Ms(70 * k), 1.0);
        MixInto(s, Creak(800, 55, 45, {300, 720, 1500}, 0.25, seed), 0, 3.0);
        break;
    }
    case 15: {   // gate: rattling chain, the creak, and the heavy end
        for (int k = 0; k < 34; ++k) {
            synth::Noise pick(seed + static_cast<uint32_t>(k));
            double hz = 2200 + 3000 * pick.uniform();
            MixInto(s, Ring(hz, {{1, 1, 25}, {1.47, 0.6, 18}, {2.09, 0.3, 12}}, 80), Ms(25 * k + 12 * pick.uniform()),
                    0.35 + 0.3 * pick.uniform());
        }
        MixInto(s, Creak(850, 32, 24, {260, 610, 1300}, 0.2, seed + 1), Ms(60), 4.0);
        Signal end = Thud(80, 40, 40, 150, 320);
        MixInto(end, Burst(200, 300, 0.8, 1, 50, seed + 2), 0, 0.6);
        MixInto(s, end, Ms(900), 1.3);
        break;
    }
    case 16: {   // trumpet: a loud blast that slips off its note
        auto brass = [&](double from, double to, double ms) {
            int n = Ms(ms);
            std::vector<double> pitch = Glide(from, to, n, 0.012, 6, kRate);
            Signal out(static_cast<size_t>(n), 0.0);
            double phase = 0;
            for (int i = 0; i < n; ++i) {
                double f = Hz(pitch[static_cast<size_t>(i)]);
                phase += f;
                double env = std::min(1.0, i / (ms * kRate / 1000 * 0.15)) * std::min(1.0, (n - i) / (kRate * 0.04));
                // brighter as it gets louder
                double v = 0;
                for (int k = 1; k * f < kTop; ++k)
                    v += std::sin(2 * kPi * k * phase) * std::pow(env, 0.3 + 0.25 * k) / std::pow(k, 0.7);
                out[static_cast<size_t>(i)] = v * env;
            }
            return out;
        };
        MixInto(s, brass(452, 458, 260), 0, 1.0);
        MixInto(s, brass(640, 575, 520), Ms(240), 1.0);
        break;
    }
    case 17: {   // munching: four crunchy, wet chomps
        for (int k = 0; k < 4; ++k) {
            int at = Ms(190 * k);
            MixInto(s, Grains(70, 14, 900, 3500, 5, true, seed + static_cast<uint32_t>(k)), at, 0.8);
            MixInto(s, Burst(110, 420, 1.5, 20, 40, seed + 50 + static_cast<uint32_t>(k)), at + Ms(50), 0.8);
            MixInto(s, Thud(90, 60, 20, 30, 80), at, 0.4);
        }
        break;
    }
    case 18: {   // crystal: a rising arpeggio of glassy bells that shimmer
        const double notes[5] = {1568, 2093, 2637, 3136, 4186};
        for (int k = 0; k < 5; ++k) {
            Signal b = FmTone(Hz(notes[k]), Ms(520), 3.0, 1.2, Ms(80), Ms(200), kTop, Ms(2));
            for (size_t i = 0; i < b.size(); ++i)
                b[i] *= 0.8 + 0.2 * std::sin(2 * kPi * Hz(9) * static_cast<double>(i));
            MixInto(s, b, Ms(85 * k), 0.9);
        }
        break;
    }
    case 19: {   // horse: a whinny, then a hoof on the ground
        int n = Ms(640);
        std::vector<double> pitch(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / n;
            double contour = t < 0.2 ? 700 + 1500 * t : 1000 - 450 * (t - 0.2);
            pitch[static_cast<size_t>(i)] = contour * (1 + 0.07 * std::sin(2 * kPi * 13 * i / kRate));
        }
        Vowel horse{1100, 2300, 3600, 200, 250, 300};
        Vowel horseEnd{800, 1700, 3000, 200, 250, 300};
        Signal whinny = Voice(pitch, horse, horseEnd, 0.5, kRate, seed);
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / n;
            whinny[static_cast<size_t>(i)] *= std::min(1.0, t * 12) * std::min(1.0, (1 - t) * 5);
        }
        MixInto(s, whinny, 0, 1.0);
        for (int k = 0; k < 2; ++k) {
            int at = Ms(720 + 110 * k);
            MixInto(s, Thud(140, 70, 10, 40, 130), at, 0.9);
            MixInto(s, Ring(520, {{1, 1, 20}, {2.4, 0.5, 10}}, 60), at, 0.5);
        }
        break;
    }
    case 20: {   // a rock thrown: the whoosh, the clack on roof tiles
        int n = Ms(340);
        synth::Noise noise(seed);
        Signal w(static_cast<size_t>(n));
        Biquad band;
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / n;
            if (i % 64 == 0) {
                Biquad next = BandPass(Hz(400 + 1800 * t * t), 1.5);
                next.z1 = band.z1;
                next.z2 = band.z2;
                band = next;
            }
            w[static_cast<size_t>(i)] = band.run(noise.next()) * std::sin(kPi * t) * t;
        }
        MixInto(s, w, 0, 1.0);
        MixInto(s, Ring(2350, {{1, 1, 30}, {1.38, 0.7, 25}, {1.9, 0.5, 18}}, 100), Ms(350), 0.9);
        MixInto(s, Ring(3100, {{1, 1, 22}, {1.52, 0.5, 15}}, 80), Ms(410), 0.6);
        MixInto(s, Grains(90, 8, 1500, 4500, 5, true, seed + 1), Ms(355), 0.5);
        break;
    }
    case 21: {   // glass: the crash and the shards tinkling down
        MixInto(s, Burst(60, 4000, 0.6, 0.3, 15, seed), 0, 1.2);
        synth::Noise pick(seed + 1);
        for (int k = 0; k < 40; ++k) {
            double u = pick.uniform();
            double hz = 2800 + 5000 * pick.uniform();
            MixInto(s, Ring(hz, {{1, 1, 30 + 80 * pick.uniform()}, {1.41, 0.4, 25}}, 160), Ms(450 * u * u),
                    0.25 + 0.35 * (1 - u));
        }
        break;
    }
    case 22: {   // the brunette: a giggle and a kiss
        for (int k = 0; k < 4; ++k)
            MixInto(s, Syllable(420 - 15 * k, 360 - 15 * k, 95, kVowelI, kVowelE, 0.35, 25, seed + static_cast<uint32_t>(k)),
                    Ms(140 * k), 1.0 - 0.1 * k);
        int n = Ms(110);
        Signal kiss(static_cast<size_t>(n));
        double phase = 0;
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / n;
            phase += Hz(1100 + 1500 * t);
            kiss[static_cast<size_t>(i)] = std::sin(2 * kPi * phase) * std::sin(kPi * t);
        }
        MixInto(s, kiss, Ms(600), 0.6);
        MixInto(s, Burst(30, 1200, 1.0, 0.3, 5, seed + 9), Ms(700), 1.0);
        break;
    }
    case 23: {   // cow: "mmm-ooo"
        s = Syllable(142, 105, 1150, kVowelM, kVowelO, 0.2, 0, seed, 0.015, 4);
        break;
    }
    case 24: {   // chickens: "buk buk buk-buk bukAAWK", and another answering
        auto cluck = [&](double hz, double ms, uint32_t sd) {
            Vowel hen{900, 1800, 3000, 150, 200, 250};
            return Syllable(hz * 1.1, hz * 0.9, ms, hen, kVowelO, 0.3, 0, sd);
        };
        const int at[6] = {0, 140, 260, 330, 470, 620};
        for (int k = 0; k < 5; ++k)
            MixInto(s, cluck(430 + 30 * (k % 2), 60, seed + static_cast<uint32_t>(k)), Ms(at[k]), 1.0);
        Vowel hen{950, 1900, 3100, 150, 200, 250};
        MixInto(s, Syllable(600, 820, 190, hen, kVowelA, 0.3, 0, seed + 20), Ms(at[5]), 1.0);
        for (int k = 0; k < 3; ++k)
            MixInto(s, cluck(520, 50, seed + 40 + static_cast<uint32_t>(k)), Ms(200 + 150 * k), 0.5);
        break;
    }
    case 25: {   // dynamite: the blast, the rumble and the debris
        int n = Ms(1450);
        synth::Noise noise(seed);
        Biquad lp1, lp2;
        s.assign(static_cast<size_t>(n), 0.0);
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / n;
            if (i % 64 == 0) {
                Biquad a = LowPass(Hz(2500 * std::exp(-t * 5) + 120), 0.8), b = a;
                a.z1 = lp1.z1, a.z2 = lp1.z2, b.z1 = lp2.z1, b.z2 = lp2.z2;
                lp1 = a;
                lp2 = b;
            }
            s[static_cast<size_t>(i)] = lp2.run(lp1.run(noise.next())) * AttackDecay(i, Ms(4), Ms(420));
        }
        MixInto(s, Thud(70, 28, 120, 500, 1300), 0, 0.8);
        MixInto(s, Grains(900, 45, 600, 4000, 10, true, seed + 1), Ms(250), 0.35);
        break;
    }
    case 26: {   // kiss: a soft hum, the lips part with a wet pop
        MixInto(s, Syllable(210, 230, 110, kVowelM, kVowelM, 0.1, 0, seed), 0, 0.5);
        MixInto(s, Burst(40, 900, 1.2, 0.3, 6, seed + 1), Ms(100), 1.4);
        MixInto(s, Burst(100, 500, 2.0, 5, 25, seed + 2), Ms(110), 0.5);
        break;
    }
    case 27: {   // bugs: a swarm, each insect on its own wavering buzz
        int n = Ms(900);
        s.assign(static_cast<size_t>(n), 0.0);
        for (int k = 0; k < 7; ++k) {
            synth::Noise drift(seed + static_cast<uint32_t>(k));
            double base = 170 + 22 * k, phase = 0, wander = 0;
            double wing = 0;
            for (int i = 0; i < n; ++i) {
                if (i % 256 == 0)
                    wander = 0.9 * wander + 0.1 * drift.next();
                double f = Hz(base * (1 + 0.08 * wander + 0.02 * std::sin(2 * kPi * Hz(3 + k) * i)));
                phase += f;
                wing += Hz(11 + 2 * k);
                double v = 0;
                for (int h = 1; h * f < kTop; ++h)
                    v += std::sin(2 * kPi * h * phase) / h;
                s[static_cast<size_t>(i)] += v * (0.7 + 0.3 * std::sin(2 * kPi * wing)) / 7;
            }
        }
        Filter(s, BandPass(Hz(1400), 0.6));
        break;
    }
    case 28: {   // wand on the knife: a rising zap with sparkles
        int n = Ms(450);
        Signal over(static_cast<size_t>(n * 4));
        double pc = 0, pm = 0;
        for (int i = 0; i < n * 4; ++i) {
            double t = static_cast<double>(i) / (n * 4);
            double f = Hz(300 * std::pow(8.0, t)) / 4;
            pc += f;
            pm += f * 1.5;
            double index = 3 * (1 - t) + 0.5;
            over[static_cast<size_t>(i)] = std::sin(2 * kPi * pc + index * std::sin(2 * kPi * pm)) * std::sin(kPi * t);
        }
        s = Decimate4(over, kTop);
        for (int k = 0; k < 6; ++k)
            MixInto(s, FmTone(Hz(2400 + 500 * k), Ms(200), 3.0, 1.0, Ms(30), Ms(60), kTop, Ms(1)), Ms(200 + 50 * k), 0.35);
        break;
    }
    case 29: {   // the flute: a snake-charmer's run, D Eb F# G A G F# Eb D
        const double notes[9] = {587, 622, 740, 784, 880, 784, 740, 622, 587};
        const double lengths[9] = {140, 110, 140, 110, 240, 110, 110, 110, 300};
        int at = 0;
        for (int k = 0; k < 9; ++k) {
            MixInto(s, FluteNote(notes[k], lengths[k] + 20, seed + static_cast<uint32_t>(k)), at, 1.0);
            at += Ms(lengths[k]);
        }
        break;
    }
    case 30: {   // laughter from the tree house: several voices at once
        MixInto(s, Laugh(125, 4, 160, kVowelA, 0.3, seed), 0, 1.0);
        MixInto(s, Laugh(190, 5, 130, kVowelE, 0.3, seed + 100), Ms(60), 0.8);
        MixInto(s, Laugh(250, 4, 145, kVowelA, 0.35, seed + 200), Ms(120), 0.6);
        MixInto(s, Laugh(160, 3, 170, kVowelO, 0.3, seed + 300), Ms(200), 0.6);
        break;
    }
    case 31: {   // the blender: a motor spinning up, the blades in the liquid
        int n = Ms(1000);
        s.assign(static_cast<size_t>(n), 0.0);
        synth::Noise noise(seed);
        Biquad slosh = BandPass(Hz(700), 1.0);
        double phase = 0;
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / n;
            double f = Hz(55 + 110 * std::min(1.0, t * 4) + 3 * noise.next());
            phase += f;
            double v = 0;
            for (int h = 1; h * f < kTop; ++h)
                v += std::sin(2 * kPi * h * phase) * (h == 12 || h == 13 ? 0.6 : 1.0) / std::pow(h, 1.2);
            double whir = slosh.run(noise.next()) * (0.6 + 0.4 * std::sin(2 * kPi * phase / 3));
            s[static_cast<size_t>(i)] = 0.6 * v + 0.8 * whir;
        }
        break;
    }
    case 32: {   // wand on the frog: a puff of smoke with a twinkle
        MixInto(s, Burst(380, 700, 0.7, 30, 110, seed), 0, 1.0);
        MixInto(s, Burst(250, 2500, 1.0, 10, 60, seed + 1), Ms(20), 0.4);
        for (int k = 0; k < 4; ++k)
            MixInto(s, FmTone(Hz(3000 - 400 * k), Ms(160), 3.0, 0.8, Ms(30), Ms(50), kTop, Ms(1)), Ms(150 + 70 * k), 0.3);
        break;
    }
    case 33: {   // duel move: a blade through the air
        int n = Ms(210);
        synth::Noise noise(seed);
        s.assign(static_cast<size_t>(n), 0.0);
        Biquad band;
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / n;
            if (i % 32 == 0) {
                Biquad next = BandPass(Hz(700 + 2600 * std::sin(kPi * std::min(1.0, t * 1.3))), 3);
                next.z1 = band.z1;
                next.z2 = band.z2;
                band = next;
            }
            s[static_cast<size_t>(i)] = band.run(noise.next()) * std::pow(std::sin(kPi * t), 2);
        }
        break;
    }
    case 34: {   // duel hit: steel on steel
        MixInto(s, Ring(1180, {{1, 1, 420}, {1.006, 0.7, 380}, {2.32, 0.6, 260}, {4.25, 0.35, 150}, {6.63, 0.2, 90}},
                        480),
                0, 1.0);
        MixInto(s, Burst(25, 3500, 0.8, 0.2, 4, seed), 0, 1.2);
        break;
    }
    case 35:   // cursor: a soft blip
        s = Ring(1800, {{1, 1, 9}, {2, 0.15, 5}}, 28);
        break;
    case 36: {   // click: crisp and short
        s = Burst(18, 4200, 1.2, 0.2, 2.5, seed);
        MixInto(s, Ring(1400, {{1, 0.5, 3}}, 15), 0, 1.0);
        break;
    }
    default: break;
    }
    return s;
}

const int kSounds[35] = {1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

std::vector<uint8_t> WaveFile(const Signal& s) {
    std::vector<uint8_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<uint8_t>(128 + std::lround(std::clamp(s[i], -127.0, 127.0)));
    std::vector<uint8_t> w;
    w.reserve(44 + pcm.size() + 1);
    auto put32 = [&](uint32_t x) {
        for (int k = 0; k < 4; ++k)
            w.push_back(static_cast<uint8_t>(x >> (8 * k)));
    };
    auto put16 = [&](uint32_t x) {
        w.push_back(static_cast<uint8_t>(x));
        w.push_back(static_cast<uint8_t>(x >> 8));
    };
    auto tag = [&](const char* t) {
        for (int k = 0; k < 4; ++k)
            w.push_back(static_cast<uint8_t>(t[k]));
    };
    uint32_t dataSize = static_cast<uint32_t>(pcm.size());
    tag("RIFF");
    put32(36 + dataSize + (dataSize & 1));
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);   // PCM
    put16(1);   // mono
    put32(static_cast<uint32_t>(kRate));
    put32(static_cast<uint32_t>(kRate));   // bytes per second
    put16(1);                              // block align
    put16(8);                              // bits
    tag("data");
    put32(dataSize);
    w.insert(w.end(), pcm.begin(), pcm.end());
    if (dataSize & 1)
        w.push_back(128);
    return w;
}

}  // namespace

void MakeSounds(std::vector<GeneratedResource>& out) {
    for (int sound : kSounds) {
        Signal s = Effect(sound);
        // no rumble below hearing, nothing above 9 kHz
        Filter(s, HighPass(Hz(35), 0.7));
        Filter(s, LowPass(kTop, 0.6));
        Filter(s, LowPass(kTop, 0.6));
        // a little silence after the end so nothing is cut off
        s.resize(s.size() + static_cast<size_t>(Ms(12)), 0.0);
        // the interface ticks stay soft, everything else peaks at -1 dB
        Normalise(s, sound >= 35 ? 56 : 112);
        s.insert(s.begin(), static_cast<size_t>(Ms(2)), 0.0);
        FadeEdges(s, Ms(4), Ms(12));
        out.push_back({"WAVE", AudioResourceId(sound), WaveFile(s)});
    }
}
