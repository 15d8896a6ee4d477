// The synthesis routines of synth.h.
#include "content/gen/synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Dividing by 2^31 maps the unsigned state onto -1..1: a state of 2147483648 gives 0.
double Noise::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
}

double Noise::uniform() { return (next() + 1.0) * 0.5; }

// Transposed direct form II. z1 must be updated before z2, because it needs the z2 left by the
// previous sample.
double Biquad::run(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

namespace {

// Dividing by a0 here lets run() do without it. z1 and z2 keep their zero defaults, so a new
// filter starts at rest.
Biquad Make(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}

// At 0 or 0.5 the sine in alpha vanishes and the poles land on the unit circle, where the filter
// would ring without decay.
double Clamp(double f) { return std::min(0.49, std::max(1e-5, f)); }

}  // namespace

Biquad LowPass(double f, double q) {
    double w = 2 * kPi * Clamp(f), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad HighPass(double f, double q) {
    double w = 2 * kPi * Clamp(f), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The numerator cancels at 0 and at 0.5 cycles per sample. A higher q narrows the band around f.
Biquad BandPass(double f, double q) {
    double w = 2 * kPi * Clamp(f), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Make(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// The filter is taken by value, so its state runs on through the signal but the caller's copy is
// unchanged.
void Filter(Signal& s, Biquad f) {
    for (double& v : s)
        v = f.run(v);
}

// With attack 4, sample 2 gives 0.5 and sample 4 gives 1; `decay` samples later it is about 0.37.
// A zero attack skips the division.
double AttackDecay(int i, int attack, double decay) {
    if (i < attack)
        return static_cast<double>(i) / attack;
    return decay > 0 ? std::exp(-(i - attack) / decay) : 1.0;
}

void Normalise(Signal& s, double peak) {
    // The tiny floor keeps a silent signal from dividing by zero; it simply stays silent.
    double m = 1e-12;
    for (double v : s)
        m = std::max(m, std::fabs(v));
    for (double& v : s)
        v *= peak / m;
}

void FadeEdges(Signal& s, int in, int out) {
    // The outermost samples become exactly 0, and halfway through a fade the weight is 0.5. Fades
    // longer than the signal are cut to its length, and overlapping fades multiply.
    int n = static_cast<int>(s.size());
    for (int i = 0; i < in && i < n; ++i)
        s[static_cast<size_t>(i)] *= 0.5 - 0.5 * std::cos(kPi * i / in);
    for (int i = 0; i < out && i < n; ++i)
        s[static_cast<size_t>(n - 1 - i)] *= 0.5 - 0.5 * std::cos(kPi * i / out);
}

void MixInto(Signal& a, const Signal& b, int at, double gain) {
    if (at < 0)
        return;
    // Grows `a` with silence to hold the tail of `b`: 100 samples with 50 mixed in at 80 become
    // 130.
    if (a.size() < b.size() + static_cast<size_t>(at))
        a.resize(b.size() + static_cast<size_t>(at), 0.0);
    for (size_t i = 0; i < b.size(); ++i)
        a[i + static_cast<size_t>(at)] += b[i] * gain;
}

namespace {

// Blackman-windowed sinc low-pass with `half` taps each side, cutoff `fc`
// in cycles per input sample, keeping every `step`-th output.
Signal WindowedSinc(const Signal& x, int step, double fc, int half) {
    std::vector<double> taps(static_cast<size_t>(2 * half + 1));
    double sum = 0;
    for (int k = -half; k <= half; ++k) {
        double t = 2 * fc * k;
        // The centre tap is the limit of sin(x)/x, which would otherwise be 0/0.
        double sinc = k == 0 ? 1.0 : std::sin(kPi * t) / (kPi * t);
        // The window falls to zero at both ends: 0.42 - 0.5 + 0.08.
        double w = 0.42 + 0.5 * std::cos(kPi * k / half) + 0.08 * std::cos(2 * kPi * k / half);
        taps[static_cast<size_t>(k + half)] = sinc * w;
        sum += sinc * w;
    }
    Signal out(x.size() / static_cast<size_t>(step));
    const int n = static_cast<int>(x.size());
    for (size_t i = 0; i < out.size(); ++i) {
        // The taps are symmetric about this input sample, so the output has no delay against the
        // input.
        int centre = static_cast<int>(i) * step;
        double acc = 0;
        // Clips the taps to the signal. The divisor stays the full sum, so samples past the ends
        // count as silence and the edges sag slightly.
        int from = std::max(-half, -centre), to = std::min(half, n - 1 - centre);
        for (int k = from; k <= to; ++k)
            acc += x[static_cast<size_t>(centre + k)] * taps[static_cast<size_t>(k + half)];
        out[i] = acc / sum;
    }
    return out;
}

}  // namespace

Signal Decimate4(const Signal& over, double cutoff) {
    // the transition band (about 0.06 of the output rate) ends at the cutoff
    return WindowedSinc(over, 4, (std::min(0.49, cutoff) - 0.035) / 4.0, 192);
}

// The result is a separate signal, so filtered values are not read back as input. Step 1 keeps the
// length.
void BandLimit(Signal& s, double cutoff) { s = WindowedSinc(s, 1, std::min(0.49, cutoff) - 0.03, 64); }

Signal Additive(double f0, int length, const std::vector<Partial>& partials, double limit, double vibrato,
                double vibratoRate) {
    Signal out(static_cast<size_t>(std::max(0, length)), 0.0);
    for (const Partial& p : partials) {
        double f = f0 * p.ratio;
        // Tests the highest pitch that vibrato reaches. With limit 0.4 and no vibrato, a partial
        // at 0.38 passes, but `edge` halves it: 0.02 / 0.04.
        if (f * (1 + vibrato) >= limit || p.amplitude == 0)
            continue;
        // a fade in of the partials near the limit keeps the edge soft
        double edge = std::min(1.0, (limit - f) / (0.1 * limit + 1e-9));
        double phase = 0;
        for (int i = 0; i < length; ++i) {
            double v = vibrato > 0 ? 1 + vibrato * std::sin(2 * kPi * vibratoRate * i) : 1.0;
            // Phase is summed in cycles rather than computed as f * i, so a changing pitch bends
            // the wave without jumps.
            phase += f * v;
            double a = p.decay > 0 ? std::exp(-i / p.decay) : 1.0;
            out[static_cast<size_t>(i)] += p.amplitude * edge * a * std::sin(2 * kPi * phase);
        }
    }
    return out;
}

Signal Pluck(double f0, int length, double brightness, double sustain, double limit, uint32_t seed, double position) {
    const int over = length * 4;
    // For f0 = 0.01 the period is 400 samples: delay 399, frac 0.5 and an all-pass coefficient of
    // 1/3.
    const double period = 1.0 / (f0 / 4.0);   // at the oversampled rate
    // the loop filter's own delay is half a sample; the rest by an all-pass
    int delay = static_cast<int>(std::floor(period - 0.5));
    double frac = period - 0.5 - delay;
    // Borrowing a sample keeps frac within 0.1..1.1 and so ap below about 0.82; at frac 0 it would
    // reach 1, on the edge of stability.
    if (frac < 0.1) {
        --delay;
        frac += 1.0;
    }
    double ap = (1 - frac) / (1 + frac);
    std::vector<double> line(static_cast<size_t>(delay), 0.0);
    // excitation: low-passed noise, with a comb for the plucking point
    Noise noise(seed);
    // lp2 copies the coefficients but keeps its own state, so the two in series give a steeper
    // slope.
    Biquad lp1 = LowPass(std::min(0.45, limit) / 4.0 * (0.5 + brightness), 0.7), lp2 = lp1;
    std::vector<double> burst(static_cast<size_t>(delay));
    for (double& v : burst)
        v = lp2.run(lp1.run(noise.next()));
    // Subtracting the burst delayed by `pick` weakens harmonics that fit whole cycles into that
    // distance, near the fifth for position 0.2. A pick of 0 would cancel the burst entirely,
    // hence the minimum of 1.
    int pick = std::max(1, static_cast<int>(delay * position));
    for (int i = 0; i < delay; ++i)
        line[static_cast<size_t>(i)] = burst[static_cast<size_t>(i)] -
                                       (i >= pick ? burst[static_cast<size_t>(i - pick)] : 0.0);
    // loop gain per period from the wanted ring time
    double ringPeriods = 40 + sustain * 1500;
    // The loop falls to a thousandth (-60 dB) after ringPeriods trips. Sustain 0.5 means 790
    // periods and a gain of about 0.9913.
    double gain = std::pow(0.001, 1.0 / ringPeriods);
    double b = 0.5 * (1 - brightness * 0.9);   // two-point weight: more averaging, darker
    Signal out(static_cast<size_t>(over), 0.0);
    double prev = 0, apState = 0, apIn = 0;
    size_t head = 0;
    for (int i = 0; i < over; ++i) {
        // The slot at head holds the oldest sample. It is read here and overwritten below, which
        // makes the line a ring buffer.
        double x = line[head];
        double y = (1 - b) * x + b * prev;
        prev = x;
        // first-order all-pass for the fractional delay
        double a = ap * (y - apState) + apIn;
        // These hold the all-pass's previous input and output, so they change after `a` has used
        // them.
        apIn = y;
        apState = a;
        line[head] = a * gain;
        head = (head + 1) % line.size();
        out[static_cast<size_t>(i)] = x;
    }
    Signal s = Decimate4(out, limit);
    return s;
}

Signal FmTone(double f0, int length, double ratio, double index, double indexDecay, double decay, double limit,
              int attack) {
    const int over = length * 4;
    Signal out(static_cast<size_t>(over));
    // At four times the rate, frequencies shrink by 4, while the time constants and attack below
    // grow by 4.
    double fc = f0 / 4.0, fm = f0 * ratio / 4.0;
    for (int i = 0; i < over; ++i) {
        double t = i;
        double idx = index * (indexDecay > 0 ? std::exp(-t / (indexDecay * 4)) : 1.0);
        double env = AttackDecay(i, attack * 4, decay * 4);
        out[static_cast<size_t>(i)] = env * std::sin(2 * kPi * fc * t + idx * std::sin(2 * kPi * fm * t));
    }
    return Decimate4(out, limit);
}

// Values are positional: three centres, then their bandwidths. Voice divides one by the other for
// q, so 800 over 80 gives 10.
const Vowel kVowelA{800, 1200, 2500, 80, 90, 120};
const Vowel kVowelO{500, 850, 2450, 70, 80, 120};
const Vowel kVowelU{330, 700, 2300, 60, 70, 110};
const Vowel kVowelE{500, 1750, 2500, 60, 90, 120};
const Vowel kVowelI{300, 2200, 2950, 50, 100, 120};
const Vowel kVowelM{270, 1100, 2200, 60, 150, 200};

Signal Voice(const std::vector<double>& pitchHz, const Vowel& from, const Vowel& to, double breath, double rate,
             uint32_t seed) {
    const int n = static_cast<int>(pitchHz.size());
    Signal source(static_cast<size_t>(n), 0.0);
    // band-limited glottal pulse as heard from the lips: harmonics falling
    // 9 dB an octave
    double phase = 0;
    Noise noise(seed);
    Biquad breathFilter = HighPass(600 / rate, 0.7);
    for (int i = 0; i < n; ++i) {
        double f = pitchHz[static_cast<size_t>(i)] / rate;
        phase += f;
        // Harmonics are whole multiples of the phase, so dropping full cycles leaves them
        // unchanged and keeps precision over long signals.
        phase -= std::floor(phase);
        double v = 0;
        // Counts the harmonics that fit below 0.45 cycles per sample, 45 at f = 0.01. Zero or
        // negative pitch leaves just breath noise.
        int harmonics = f > 0 ? static_cast<int>(0.45 / f) : 0;
        harmonics = std::min(harmonics, 60);
        for (int k = 1; k <= harmonics; ++k) {
            // Harmonics fade over the last 0.05 before the limit, so a gliding pitch does not
            // switch them on or off abruptly.
            double edge = std::min(1.0, (0.45 - k * f) / 0.05);
            v += edge * std::sin(2 * kPi * k * phase) / (k * std::sqrt(static_cast<double>(k)));
        }
        source[static_cast<size_t>(i)] = v + breath * 0.6 * breathFilter.run(noise.next());
    }
    // three formant resonators, their centres moving per block of 64 samples
    Signal out(static_cast<size_t>(n), 0.0);
    Biquad f1, f2, f3;
    for (int start = 0; start < n; start += 64) {
        // Taken at the block's start, so the last block stops short of `to`: 640 samples end at
        // 576 / 639, about 0.9.
        double t = n > 1 ? static_cast<double>(start) / (n - 1) : 0;
        auto lerp = [t](double a, double b) { return a + (b - a) * t; };
        Biquad g1 = BandPass(lerp(from.f1, to.f1) / rate, lerp(from.f1, to.f1) / lerp(from.b1, to.b1));
        Biquad g2 = BandPass(lerp(from.f2, to.f2) / rate, lerp(from.f2, to.f2) / lerp(from.b2, to.b2));
        Biquad g3 = BandPass(lerp(from.f3, to.f3) / rate, lerp(from.f3, to.f3) / lerp(from.b3, to.b3));
        // keep the filter states, take the new coefficients
        auto take = [](Biquad& f, const Biquad& g) {
            // Clearing the states at a block boundary would break the ringing and click.
            double z1 = f.z1, z2 = f.z2;
            f = g;
            f.z1 = z1;
            f.z2 = z2;
        };
        take(f1, g1);
        take(f2, g2);
        take(f3, g3);
        for (int i = start; i < std::min(n, start + 64); ++i) {
            double x = source[static_cast<size_t>(i)];
            // The resonators run in parallel on the same source, with the upper formants weighted
            // lower.
            out[static_cast<size_t>(i)] = f1.run(x) + 0.6 * f2.run(x) + 0.25 * f3.run(x);
        }
    }
    return out;
}

std::vector<double> Glide(double a, double b, int n, double depth, double vibHz, double rate) {
    std::vector<double> p(static_cast<size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) {
        double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        // Equal steps in time are equal pitch ratios: from 100 to 400 the midpoint is 200. Both
        // ends must be positive.
        double f = a * std::pow(b / a, t);
        p[static_cast<size_t>(i)] = f * (1 + depth * std::sin(2 * kPi * vibHz * i / rate));
    }
    return p;
}

Signal BandNoise(int length, double centre, double q, uint32_t seed) {
    Signal s(static_cast<size_t>(std::max(0, length)));
    // The same seed and settings give the same noise, and the filter starts at rest, so the sound
    // builds up briefly.
    Noise noise(seed);
    Biquad f = BandPass(centre, q);
    for (double& v : s)
        v = f.run(noise.next());
    return s;
}

std::vector<int8_t> ToBytes(const Signal& s) {
    std::vector<int8_t> out(s.size());
    // Clamping comes before the narrowing cast, which could otherwise wrap: 200 becomes 127, and
    // -128 is not produced.
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<int8_t>(std::lround(std::max(-127.0, std::min(127.0, s[i]))));
    return out;
}

}  // namespace synth
