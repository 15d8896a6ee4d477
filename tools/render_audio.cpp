// Renders every music track and sound effect through the game's own speaker
// (headless) to WAVE files, so they can be heard and inspected, and prints a
// table of their peaks, spread over the spectrum and likeness to each other.
//
//   tarnhold-render-audio <folder>
//
// Tracks come out as stereo 16-bit 22050 Hz, one pass and the first two
// seconds of the next (so the loop can be heard), sounds as they play.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/hss.h"
#include "tests/content/audio_measure.h"
#include "tests/content/content_test_util.h"

namespace {

// Expects interleaved left and right samples. The header sizes come from the vector's length, so
// nothing has to be patched afterwards, and numbers go out low byte first whatever the host's byte
// order. The folder must already exist, or opening the file fails.
bool WriteWave(const std::string& path, const std::vector<int16_t>& stereo) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    auto put32 = [&](uint32_t x) {
        for (int k = 0; k < 4; ++k)
            std::fputc(static_cast<int>((x >> (8 * k)) & 255), f);
    };
    auto put16 = [&](uint32_t x) {
        std::fputc(static_cast<int>(x & 255), f);
        std::fputc(static_cast<int>((x >> 8) & 255), f);
    };
    uint32_t bytes = static_cast<uint32_t>(stereo.size() * 2);
    std::fputs("RIFF", f);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    put32(36 + bytes);
    std::fputs("WAVEfmt ", f);
    put32(16);
    put16(1);
    put16(2);
    put32(audio_measure::kRate);
    // Bytes per second: two channels of two bytes make 4 per frame, so 22050 Hz gives 88200.
    put32(audio_measure::kRate * 4);
    put16(4);
    put16(16);
    std::fputs("data", f);
    put32(bytes);
    for (int16_t v : stereo)
        put16(static_cast<uint16_t>(v));
    return std::fclose(f) == 0;
}

// Full scale is 0 dB and half of it, 16384, about -6.0. Silence has no logarithm and is shown as
// -99.
double Db(int peak) { return peak > 0 ? 20 * std::log10(peak / 32768.0) : -99; }

// The sound numbers run from 1 to 36 without 3.
const int kSounds[35] = {1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    using namespace audio_measure;
    // Indexed by the track number itself, so 40 entries serve tracks 1 to 39 and entry 0 stays
    // empty.
    std::vector<std::vector<double>> pitch(40), spectrum(40);
    std::printf("track  seconds  peak dBFS  <250Hz  250-1k  1k-4k  >4k\n");
    for (int n = 1; n <= 39; ++n) {
        int id = ExpectedAudioId(n);
        hssMusic probe;
        if (!probe.load(0, id)) {
            std::fprintf(stderr, "track %d does not load\n", n);
            return 1;
        }
        // Counted in frames, not samples, so adding 2 * kRate below adds two seconds.
        size_t pass = ModulePassFrames(probe.module, kRate);
        std::vector<int16_t> pcm = RenderTrack(id, pass + 2 * kRate);
        char name[64];
        std::snprintf(name, sizeof name, "/track%02d.wav", n);
        if (!WriteWave(folder + name, pcm))
            return 1;
        // The measurements use the first pass only, so that the repeated opening does not weigh
        // twice. Each frame holds two samples, hence pass * 2.
        std::vector<int16_t> onePass(pcm.begin(), pcm.begin() + static_cast<long>(pass * 2));
        std::vector<double> power = AveragePower(Mono(onePass));
        pitch[static_cast<size_t>(n)] = PitchProfile(power);
        spectrum[static_cast<size_t>(n)] = SpectralProfile(power);
        // The last band's upper limit of 12000 lies above half the sample rate, 11025 Hz, so it
        // takes in everything from 4 kHz up.
        std::printf("%5d  %7.1f  %9.1f  %5.0f%%  %5.0f%%  %5.0f%%  %3.0f%%\n", n, pass / double(kRate),
                    Db(Peak(onePass)), 100 * BandShare(power, 0, 250), 100 * BandShare(power, 250, 1000),
                    100 * BandShare(power, 1000, 4000), 100 * BandShare(power, 4000, 12000));
    }
    double worstPitch = 0, worstSpectrum = 0;
    int wp[2] = {0, 0}, ws[2] = {0, 0};
    // Starting b after a compares each pair once and no track with itself, 741 pairs in all.
    for (int a = 1; a <= 39; ++a)
        for (int b = a + 1; b <= 39; ++b) {
            double p = Cosine(pitch[static_cast<size_t>(a)], pitch[static_cast<size_t>(b)]);
            double s = Cosine(spectrum[static_cast<size_t>(a)], spectrum[static_cast<size_t>(b)]);
            if (p > worstPitch) {
                worstPitch = p;
                wp[0] = a;
                wp[1] = b;
            }
            if (s > worstSpectrum) {
                worstSpectrum = s;
                ws[0] = a;
                ws[1] = b;
            }
            // The smaller value decides, so both profiles must be alike: pitch 0.99 with spectrum
            // 0.90 is not listed.
            if (std::min(p, s) > 0.95)
                std::printf("alike: %d and %d, pitch %.4f spectrum %.4f\n", a, b, p, s);
        }
    std::printf("most alike pitch profiles: %d and %d, %.4f\n", wp[0], wp[1], worstPitch);
    std::printf("most alike spectral profiles: %d and %d, %.4f\n", ws[0], ws[1], worstSpectrum);

    std::printf("\nsound  seconds  peak dBFS  between-harmonics (voiced frames)  >9.5kHz dB\n");
    for (int n : kSounds) {
        std::vector<int16_t> pcm = RenderSound(ExpectedAudioId(n));
        char name[64];
        std::snprintf(name, sizeof name, "/sound%02d.wav", n);
        // A sound that renders to nothing ends the run just as a failed write does; files written
        // before it remain.
        if (pcm.empty() || !WriteWave(folder + name, pcm))
            return 1;
        std::vector<double> mono = Mono(pcm);
        int voiced = 0;
        double between = WorstBetweenHarmonics(mono, &voiced);
        // This is a share of power, so it becomes decibels with a factor of 10, where Db uses 20
        // for amplitudes: a share of 0.01 prints as -20.0, and none at all as -99.
        double top = BandShare(AveragePower(mono), 9500, 12000);
        std::printf("%5d  %7.2f  %9.1f  %6.3f (%d)  %6.1f\n", n, pcm.size() / 2.0 / kRate, Db(Peak(pcm)), between,
                    voiced, top > 0 ? 10 * std::log10(top) : -99.0);
    }
    return 0;
}
