// Measures of rendered music and sounds: the game's own speaker renders them
// (headless), and a plain FFT turns them into the profiles the content checks
// compare: where the pitches sit, how the energy spreads over the spectrum,
// how loud the peaks are, and how much energy lies between a voice's
// harmonics, where folded-back partials would show.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "platform/hss.h"

namespace audio_measure {

constexpr int kRate = 22050;

// Interleaved stereo 16-bit frames of a track from its start, through the
// game's speaker at full music volume.
inline std::vector<int16_t> RenderTrack(int resourceId, size_t frames) {
    AudioUseHeadless(true);
    std::vector<int16_t> out(frames * 2, 0);
    hssSpeaker speaker;
    if (!speaker.open(kRate, 16, true, 0, 8))
        return out;
    hssMusic music;
    if (!music.load(0, resourceId))
        return out;
    music.loop(true);
    speaker.playMusic(&music, 0);
    for (size_t done = 0; done < frames;) {
        size_t n = std::min<size_t>(1024, frames - done);
        AudioRenderHeadless(out.data() + done * 2, n);
        done += n;
    }
    speaker.close();
    return out;
}

// The same for a sound played alone at full sound volume, until it ends.
inline std::vector<int16_t> RenderSound(int resourceId) {
    AudioUseHeadless(true);
    std::vector<int16_t> out;
    hssSpeaker speaker;
    if (!speaker.open(kRate, 16, true, 0, 8))
        return out;
    hssSound sound;
    if (!sound.load(0, resourceId) || !speaker.playSound(&sound, 0))
        return out;
    // sounds are under three seconds
    out.assign(size_t{3} * kRate * 2 + 2048, 0);
    AudioRenderHeadless(out.data(), out.size() / 2);
    speaker.close();
    size_t end = out.size();
    while (end > 0 && out[end - 1] == 0)
        --end;
    out.resize(end + (end & 1));
    return out;
}

inline int Peak(const std::vector<int16_t>& pcm) {
    int peak = 0;
    for (int16_t v : pcm)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

inline std::vector<double> Mono(const std::vector<int16_t>& stereo) {
    std::vector<double> m(stereo.size() / 2);
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 65536.0;
    return m;
}

inline void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double angle = -2 * M_PI / static_cast<double>(len);
        std::complex<double> w(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> x(1);
            for (size_t k = 0; k < len / 2; ++k) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * x;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                x *= w;
            }
        }
    }
}

// Power spectrum of one Hann-windowed frame of `size` (a power of two)
// samples at `start`; bins 0..size/2.
inline std::vector<double> FramePower(const std::vector<double>& x, size_t start, size_t size) {
    std::vector<std::complex<double>> a(size);
    for (size_t i = 0; i < size; ++i) {
        double w = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / static_cast<double>(size));
        a[i] = start + i < x.size() ? x[start + i] * w : 0.0;
    }
    Fft(a);
    std::vector<double> p(size / 2 + 1);
    for (size_t k = 0; k < p.size(); ++k)
        p[k] = std::norm(a[k]);
    return p;
}

// The average power spectrum of a whole signal, in 4096-sample frames.
inline std::vector<double> AveragePower(const std::vector<double>& x) {
    const size_t size = 4096;
    std::vector<double> sum(size / 2 + 1, 0.0);
    for (size_t start = 0; start + size <= x.size(); start += size / 2) {
        std::vector<double> p = FramePower(x, start, size);
        for (size_t k = 0; k < sum.size(); ++k)
            sum[k] += p[k];
    }
    return sum;
}

inline double BinHz(size_t bin, size_t bins) { return static_cast<double>(bin) * kRate / (2.0 * (bins - 1)); }

// Pitch profile: the energy of each of the twelve pitch classes between
// 65 Hz and 2 kHz (where the notes of the tunes and their first overtones
// sit), from the average spectrum.
inline std::vector<double> PitchProfile(const std::vector<double>& power) {
    std::vector<double> chroma(12, 0.0);
    for (size_t k = 1; k < power.size(); ++k) {
        double hz = BinHz(k, power.size());
        if (hz < 65 || hz > 2000)
            continue;
        double midi = 69 + 12 * std::log2(hz / 440.0);
        int pc = static_cast<int>(std::lround(midi)) % 12;
        chroma[static_cast<size_t>(pc)] += power[k];
    }
    return chroma;
}

// Spectral profile: the amplitude in each third of an octave from 40 Hz to
// 10 kHz (24 bands), from the average spectrum.
inline std::vector<double> SpectralProfile(const std::vector<double>& power) {
    std::vector<double> bands(24, 0.0);
    for (size_t k = 1; k < power.size(); ++k) {
        double hz = BinHz(k, power.size());
        double band = 3 * std::log2(hz / 40.0);
        if (band < 0 || band >= 24)
            continue;
        bands[static_cast<size_t>(band)] += power[k];
    }
    for (double& b : bands)
        b = std::sqrt(b);
    return bands;
}

inline double Cosine(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1.0;
}

// The share of the energy between two frequencies.
inline double BandShare(const std::vector<double>& power, double lowHz, double highHz) {
    double in = 0, all = 0;
    for (size_t k = 1; k < power.size(); ++k) {
        double hz = BinHz(k, power.size());
        all += power[k];
        if (hz >= lowHz && hz < highHz)
            in += power[k];
    }
    return all > 0 ? in / all : 0;
}

// Normalised autocorrelation of a frame at a lag.
inline double Correlation(const std::vector<double>& x, size_t start, size_t size, int lag) {
    double c = 0, a = 0, b = 0;
    for (size_t i = 0; i + static_cast<size_t>(lag) < size; ++i) {
        double u = x[start + i], v = x[start + i + static_cast<size_t>(lag)];
        c += u * v;
        a += u * u;
        b += v * v;
    }
    return a > 0 && b > 0 ? c / std::sqrt(a * b) : 0;
}

// Folded-back energy of a voiced sound. In every loud 1024-sample frame
// whose fundamental is clear (autocorrelation at its period above 0.8), the
// energy that lies between the fundamental's harmonics (more than a quarter
// of the fundamental away from every multiple of it) above the fundamental,
// as a share of the frame's energy there. A band-limited tone leaves little
// between its harmonics; partials folded at the Nyquist frequency land
// between them. Returns the worst frame's share (0 with no voiced frame).
inline double WorstBetweenHarmonics(const std::vector<double>& x, int* voicedFrames = nullptr) {
    const size_t size = 2048;
    double worst = 0;
    int voiced = 0;
    double loudest = 0;
    for (size_t start = 0; start + size <= x.size(); start += size / 4) {
        double e = 0;
        for (size_t i = 0; i < size; ++i)
            e += x[start + i] * x[start + i];
        loudest = std::max(loudest, e);
    }
    for (size_t start = 0; start + size <= x.size(); start += size / 4) {
        double e0 = 0;
        for (size_t i = 0; i < size; ++i)
            e0 += x[start + i] * x[start + i];
        if (e0 < loudest * 0.1)
            continue;
        // fundamental by normalised autocorrelation, 80..1200 Hz
        int bestLag = 0;
        double best = 0;
        for (int lag = kRate / 1200; lag <= kRate / 80; ++lag) {
            double r = Correlation(x, start, size, lag);
            if (r > best + 1e-9) {
                best = r;
                bestLag = lag;
            }
        }
        if (best < 0.8 || bestLag == 0)
            continue;
        // the first strong peak, not a multiple of the period
        for (int div = 4; div >= 2; --div) {
            int lag = bestLag / div;
            if (lag < kRate / 1200)
                continue;
            if (Correlation(x, start, size, lag) > 0.8) {
                bestLag = lag;
                break;
            }
        }
        double f0 = static_cast<double>(kRate) / bestLag;
        std::vector<double> p = FramePower(x, start, size);
        double between = 0, all = 0;
        for (size_t k = 1; k < p.size(); ++k) {
            double hz = BinHz(k, p.size());
            if (hz < f0 * 0.75)
                continue;
            double h = hz / f0;
            double off = std::fabs(h - std::round(h));
            all += p[k];
            if (off > 0.25)
                between += p[k];
        }
        if (all > 0) {
            ++voiced;
            worst = std::max(worst, between / all);
        }
    }
    if (voicedFrames)
        *voicedFrames = voiced;
    return worst;
}

}  // namespace audio_measure
