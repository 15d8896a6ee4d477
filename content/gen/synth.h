// Sound synthesis shared by the music's instruments and the sound effects:
// a deterministic noise source, filters, envelopes, band-limited oscillators
// (partials only below a limit, or drawn four times oversampled and brought
// down through a low-pass), plucked strings (Karplus-Strong), FM, formant
// voices, and the step from floating-point signals to 8-bit samples.
//
// Frequencies are in cycles per sample (0..0.5) unless a rate is given, so
// one routine serves a sample recorded for any playback rate.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

constexpr double kPi = 3.14159265358979323846;
using Signal = std::vector<double>;

// xorshift noise, -1..1.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {}
    double next();
    double uniform();   // 0..1
};

// A second-order section (RBJ cookbook shapes); frequency in cycles per sample.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double run(double x);
};
Biquad LowPass(double f, double q);
Biquad HighPass(double f, double q);
Biquad BandPass(double f, double q);   // peak gain 1

// Runs a signal through a chain of sections in place.
void Filter(Signal& s, Biquad f);

// Attack-decay envelope value at sample i: linear rise over `attack`
// samples, then exponential fall with time constant `decay` samples
// (0 = hold).
double AttackDecay(int i, int attack, double decay);

// Scales so the largest magnitude is `peak`.
void Normalise(Signal& s, double peak);
// Fades the first and last `n` samples in and out (raised cosine).
void FadeEdges(Signal& s, int in, int out);
// Adds b into a, starting at `at`, scaled.
void MixInto(Signal& a, const Signal& b, int at, double gain);

// Brings a signal drawn at four times the wanted rate down to it, through a
// windowed-sinc low-pass whose cutoff is `cutoff` cycles per output sample
// (below 0.5): nothing above it folds back.
Signal Decimate4(const Signal& over, double cutoff);
// The same low-pass without changing the rate.
void BandLimit(Signal& s, double cutoff);

// One partial of an additive tone.
struct Partial {
    double ratio;       // of the fundamental
    double amplitude;
    double decay;       // time constant in samples (0 = sustained)
};

// Sums the partials of fundamental `f0` (cycles per sample) for `length`
// samples; partials at or above `limit` are left out, so nothing aliases.
// `vibrato` is a relative depth at `vibratoRate` cycles per sample.
Signal Additive(double f0, int length, const std::vector<Partial>& partials, double limit, double vibrato = 0,
                double vibratoRate = 0);

// A plucked string by Karplus-Strong: a delay line of one period excited by
// low-passed noise, its loop filter set by `brightness` (0..1, how fast the
// high partials die) and `sustain` (0..1, how long the note rings). Drawn
// four times oversampled and decimated to `limit`.
Signal Pluck(double f0, int length, double brightness, double sustain, double limit, uint32_t seed,
             double position = 0.2);

// Two-operator FM (carrier ratio 1, modulator ratio `ratio`) with the index
// falling from `index` with time constant `indexDecay` samples; amplitude
// decays with `decay`. Oversampled four times and decimated to `limit`.
Signal FmTone(double f0, int length, double ratio, double index, double indexDecay, double decay, double limit,
              int attack = 0);

// Formants of a vowel: centre frequencies in Hz and bandwidths in Hz.
struct Vowel {
    double f1, f2, f3;
    double b1, b2, b3;
};
extern const Vowel kVowelA, kVowelO, kVowelU, kVowelE, kVowelI, kVowelM;

// A voice: a band-limited glottal source (harmonics falling 9 dB an octave)
// whose pitch follows `pitchHz` (one value per sample), shaped by formants
// moving from `from` to `to`, with breath noise `breath` (0..1), at `rate` Hz.
Signal Voice(const std::vector<double>& pitchHz, const Vowel& from, const Vowel& to, double breath, double rate,
             uint32_t seed);

// Pitch track helpers: a glide from a to b (exponential) over n samples,
// with vibrato of `depth` (relative) at `rateHz`.
std::vector<double> Glide(double a, double b, int n, double depth, double vibHz, double rate);

// Filtered noise: white noise through a band-pass at `centre` (cycles per
// sample) with quality `q`.
Signal BandNoise(int length, double centre, double q, uint32_t seed);

// 8-bit signed samples of a signal already scaled to -127..127.
std::vector<int8_t> ToBytes(const Signal& s);

}  // namespace synth
