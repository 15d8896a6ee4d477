// The embedded music and sounds: every id the game loads, in the formats the
// sound layer reads; modules that play, last 30 to 90 seconds and loop;
// samples that are short, audible and start and end without a click. Broken
// copies load as nothing. Measured through the game's own speaker: no track
// or sound reaches full scale, the tracks are unlike each other in their
// pitches and in the spread of their energy, and nothing was drawn so that
// partials fold back at the Nyquist frequency.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <array>
#include <map>
#include <set>
#include <string>

#include "platform/hss.h"
#include "tests/content/audio_measure.h"
#include "tests/content/content_test_util.h"

namespace {

// Checks the embedded music and sounds at three depths: their raw header bytes, what ParseModule
// and ParseWave make of them, and the load calls of hssMusic and hssSound. The tests walk track
// numbers 1 to 39 or the list in kSounds, and ExpectedAudioId turns each number into the resource
// id to look up. The resource table is only read; the tests for broken data damage a private copy
// and expect both the parser and the load call to refuse it.
constexpr int kRate = 22050;

// Lets unique_ptr release a parsed module even when an ASSERT leaves the test early; a null result
// is not passed to FreeModule.
struct ModuleDeleter {
    void operator()(HssModule* m) const { FreeModule(m); }
};
struct WaveDeleter {
    void operator()(HssSample* s) const { FreeWave(s); }
};
using ModulePtr = std::unique_ptr<HssModule, ModuleDeleter>;
using WavePtr = std::unique_ptr<HssSample, WaveDeleter>;

// 1 to 36 without 3, which is why id 151 must be missing among the sounds.
const int kSounds[35] = {1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

std::set<int> IdsOfType(const char* type) {
    std::set<int> ids;
    for (int i = 0; i < g_embeddedResourceCount; ++i)
        if (std::strcmp(g_embeddedResources[i].type, type) == 0) {
            // A set would swallow a repeated id silently, so the insert result is checked here.
            EXPECT_TRUE(ids.insert(g_embeddedResources[i].id).second) << type << " " << g_embeddedResources[i].id;
        }
    return ids;
}

TEST(ContentAudio, TracksAndSoundsSitAtTheirResourceIds) {
    std::set<int> tracks, sounds;
    for (int n = 1; n <= 39; ++n)
        tracks.insert(ExpectedAudioId(n));
    for (int n : kSounds)
        sounds.insert(ExpectedAudioId(n));
    // the rule puts 1 at 129, 10..19 at 130..139, 2 at 140, 3 at 151, 4..9 at 162..167
    EXPECT_EQ(*tracks.begin(), 129);
    EXPECT_EQ(*tracks.rbegin(), 167);
    EXPECT_EQ(sounds.count(151), 0u);
    EXPECT_EQ(IdsOfType("PTMOD"), tracks);
    EXPECT_EQ(IdsOfType("WAVE"), sounds);
    // nothing of another type
    for (int i = 0; i < g_embeddedResourceCount; ++i) {
        std::string type = g_embeddedResources[i].type;
        EXPECT_TRUE(type == "BITMAP" || type == "ICON" || type == "PTMOD" || type == "WAVE") << type;
    }
}

TEST(ContentAudio, TheSoundLibraryLoadsEveryTrackAndSound) {
    for (int n = 1; n <= 39; ++n) {
        hssMusic music;
        EXPECT_EQ(music.load(0, ExpectedAudioId(n)), 1) << "track " << n;
    }
    for (int n : kSounds) {
        hssSound sound;
        EXPECT_EQ(sound.load(0, ExpectedAudioId(n)), 1) << "sound " << n;
    }
}

TEST(ContentAudio, ModulesAreFourChannelProTrackerFiles) {
    for (int n = 1; n <= 39; ++n) {
        const EmbeddedResource* r = FindEmbedded("PTMOD", ExpectedAudioId(n));
        ASSERT_NE(r, nullptr) << n;
        // The fixed part is a 20-byte title, 31 sample headers of 30 bytes, song length and
        // restart bytes, 128 orders and a 4-byte tag: 20 + 930 + 2 + 128 + 4 = 1084. The reads
        // below need all of it.
        ASSERT_GT(r->size, 1084u) << n;
        EXPECT_EQ(std::memcmp(r->data + 1080, "M.K.", 4), 0) << n;
        int songLength = r->data[950];
        int highest = 0;
        // The file does not store its pattern count; it is the highest number in the whole order
        // table plus one, entries past the song length included.
        for (int i = 0; i < 128; ++i)
            highest = std::max<int>(highest, r->data[952 + i]);
        // Sample lengths are big-endian and count 2-byte words, so the bytes 01 00 mean 256 words,
        // or 512 bytes.
        size_t samples = 0;
        for (int i = 0; i < 31; ++i)
            samples += 2u * ((r->data[20 + i * 30 + 22] << 8) | r->data[20 + i * 30 + 23]);
        EXPECT_GE(songLength, 1) << n;
        // A pattern is 64 rows of 4 channels at 4 bytes, or 1024 bytes. With highest = 3 and 20000
        // sample bytes the file must have exactly 1084 + 4096 + 20000 = 25180 bytes, so trailing
        // bytes fail too.
        EXPECT_EQ(r->size, 1084u + 1024u * (highest + 1) + samples) << n;
    }
}

TEST(ContentAudio, ModulesPlayLoopAndLastThirtyToNinetySeconds) {
    // The first pattern of each track, as a fixed-size array (GCC 12 warns
    // falsely of an overread when it compares vectors in a Release build).
    std::set<std::array<unsigned char, 1024>> patternSets;
    for (int n = 1; n <= 39; ++n) {
        const EmbeddedResource* r = FindEmbedded("PTMOD", ExpectedAudioId(n));
        ASSERT_NE(r, nullptr);
        ModulePtr m(ParseModule(r->data, r->size));
        ASSERT_TRUE(m) << "track " << n;
        size_t pass = ModulePassFrames(m.get(), kRate);
        EXPECT_GE(pass, size_t{30} * kRate) << "track " << n;
        EXPECT_LE(pass, size_t{90} * kRate) << "track " << n;
        std::vector<int16_t> out(pass + kRate);
        RenderModule(m.get(), kRate, out.data(), out.size());
        // sound in every tenth of the pass, up to its very end
        for (int part = 0; part < 10; ++part) {
            int peak = 0;
            for (size_t i = pass * part / 10; i < pass * (part + 1) / 10; ++i)
                peak = std::max(peak, std::abs(static_cast<int>(out[i])));
            EXPECT_GT(peak, 1500) << "track " << n << " part " << part;
        }
        // loud enough, never clipped
        size_t clipped = 0;
        for (size_t i = 0; i < pass; ++i)
            clipped += std::abs(static_cast<int>(out[i])) >= 32700;
        EXPECT_LE(clipped, pass / 2000) << "track " << n;
        // and it comes round to its start
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + kRate, out.begin() + static_cast<long>(pass)))
            << "track " << n;
        std::array<unsigned char, 1024> pattern;
        std::copy(r->data + 1084, r->data + 1084 + pattern.size(), pattern.begin());
        patternSets.insert(pattern);
    }
    EXPECT_EQ(patternSets.size(), 39u) << "every track has its own music";
}

TEST(ContentAudio, SamplesAreShortCleanWaves) {
    for (int n : kSounds) {
        const EmbeddedResource* r = FindEmbedded("WAVE", ExpectedAudioId(n));
        ASSERT_NE(r, nullptr) << n;
        const unsigned char* d = r->data;
        ASSERT_GE(r->size, 44u);
        EXPECT_EQ(std::memcmp(d, "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(d + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(d[20] | (d[21] << 8), 1) << "PCM";
        EXPECT_EQ(d[22] | (d[23] << 8), 1) << "mono";
        EXPECT_EQ(ReadLe32(d + 24), 22050u);
        EXPECT_EQ(d[34] | (d[35] << 8), 8) << "bits";
        // The offsets assume a 16-byte format chunk with the data chunk right behind it; another
        // chunk between them fails here, before its bytes could be taken for a length.
        ASSERT_EQ(std::memcmp(d + 36, "data", 4), 0);
        uint32_t bytes = ReadLe32(d + 40);
        ASSERT_LE(44u + bytes, r->size);
        EXPECT_GT(bytes, 200u) << n;
        // One byte is one mono frame, so this means less than three seconds, or 66150 bytes.
        EXPECT_LT(bytes, 3u * 22050u) << n << " is short";
        const unsigned char* pcm = d + 44;
        // 8-bit PCM is unsigned with silence at 128, so 127 to 129 pass.
        EXPECT_LE(std::abs(pcm[0] - 128), 1) << n << " starts silent";
        EXPECT_LE(std::abs(pcm[bytes - 1] - 128), 1) << n << " ends silent";
        // faded in and out: quiet in the first and last millisecond
        for (uint32_t i = 0; i < 22 && i < bytes; ++i) {
            EXPECT_LE(std::abs(pcm[i] - 128), 12) << n << " at " << i;
            EXPECT_LE(std::abs(pcm[bytes - 1 - i] - 128), 12) << n << " at end -" << i;
        }
        int peak = 0;
        for (uint32_t i = 0; i < bytes; ++i)
            peak = std::max(peak, std::abs(pcm[i] - 128));
        EXPECT_GT(peak, 15) << n << " is audible";
        WavePtr w(ParseWave(d, r->size));
        EXPECT_TRUE(w) << n;
    }
}

// ---- measured through the speaker

struct TrackProfile {
    std::vector<double> pitch, spectrum;
    double midShare;   // of the energy between 250 Hz and 1 kHz
    int peak;
};

const std::vector<TrackProfile>& TrackProfiles() {
    static const std::vector<TrackProfile> profiles = [] {
        std::vector<TrackProfile> v(40);
        for (int n = 1; n <= 39; ++n) {
            hssMusic probe;
            if (!probe.load(0, ExpectedAudioId(n)))
                continue;
            size_t pass = ModulePassFrames(probe.module, kRate);
            std::vector<int16_t> pcm = audio_measure::RenderTrack(ExpectedAudioId(n), pass);
            std::vector<double> power = audio_measure::AveragePower(audio_measure::Mono(pcm));
            TrackProfile& p = v[static_cast<size_t>(n)];
            p.pitch = audio_measure::PitchProfile(power);
            p.spectrum = audio_measure::SpectralProfile(power);
            p.midShare = audio_measure::BandShare(power, 250, 1000);
            p.peak = audio_measure::Peak(pcm);
        }
        return v;
    }();
    return profiles;
}

// Cosine likeness of two tracks' profiles: the twelve pitch classes (65 Hz
// to 2 kHz), and the amplitude in 24 third-octave bands (40 Hz to 10 kHz).
// Tracks that share a key, a register and an ensemble come out near 1 (the
// first menu, finale and palace-square tracks once measured 0.986 to 0.992
// in pitch and 0.992 to 0.994 in spectrum); tracks in other keys, modes and
// ensembles stay below these.
constexpr double kMostAlikePitch = 0.985;
constexpr double kMostAlikeSpectrum = 0.985;

TEST(ContentAudio, NoTwoTracksShareTheirPitchesOrTheirSpectrum) {
    const std::vector<TrackProfile>& p = TrackProfiles();
    for (int a = 1; a <= 39; ++a)
        for (int b = a + 1; b <= 39; ++b) {
            const TrackProfile &x = p[static_cast<size_t>(a)], &y = p[static_cast<size_t>(b)];
            ASSERT_FALSE(x.pitch.empty() || y.pitch.empty());
            EXPECT_LT(audio_measure::Cosine(x.pitch, y.pitch), kMostAlikePitch) << "tracks " << a << " and " << b;
            EXPECT_LT(audio_measure::Cosine(x.spectrum, y.spectrum), kMostAlikeSpectrum)
                << "tracks " << a << " and " << b;
        }
}

TEST(ContentAudio, TracksSpreadTheirEnergyDifferently) {
    // not everything in the band between 250 Hz and 1 kHz: some tracks dark
    // and low, some bright, none with nearly all of it there
    const std::vector<TrackProfile>& p = TrackProfiles();
    double least = 1, most = 0;
    int mostlyMid = 0;
    for (int n = 1; n <= 39; ++n) {
        double share = p[static_cast<size_t>(n)].midShare;
        least = std::min(least, share);
        most = std::max(most, share);
        mostlyMid += share > 0.6;
        EXPECT_LT(share, 0.9) << "track " << n;
    }
    EXPECT_GT(most - least, 0.5);
    EXPECT_LT(mostlyMid, 20) << "tracks with over 60% of their energy between 250 Hz and 1 kHz";
}

// Full scale at 100% volume is 32767; the loudest moment of any track or
// sound stays below about -0.5 dB of it.
constexpr int kHighestPeak = 31000;

TEST(ContentAudio, NoTrackReachesFullScaleAtFullVolume) {
    const std::vector<TrackProfile>& p = TrackProfiles();
    for (int n = 1; n <= 39; ++n)
        EXPECT_LT(p[static_cast<size_t>(n)].peak, kHighestPeak) << "track " << n;
}

TEST(ContentAudio, NoSoundReachesFullScaleAtFullVolume) {
    for (int n : kSounds) {
        std::vector<int16_t> pcm = audio_measure::RenderSound(ExpectedAudioId(n));
        ASSERT_FALSE(pcm.empty()) << n;
        EXPECT_LT(audio_measure::Peak(pcm), kHighestPeak) << "sound " << n;
    }
}

// A tone drawn naively at 22050 Hz (a sawtooth, a square) has partials all
// the way up to the Nyquist frequency and beyond, folded back; noise that is
// not low-passed is as strong at 10 kHz as anywhere. Drawn band-limited,
// the top of the band (9.5 to 11 kHz) holds almost nothing: under -35 dB of
// the whole (the 8-bit steps alone leave about -50 dB there).
constexpr double kTopBandShare = 0.000316;

TEST(ContentAudio, SoundsLeaveTheTopOfTheBandEmpty) {
    for (int n : kSounds) {
        std::vector<double> mono = audio_measure::Mono(audio_measure::RenderSound(ExpectedAudioId(n)));
        double share = audio_measure::BandShare(audio_measure::AveragePower(mono), 9500, 12000);
        EXPECT_LT(share, kTopBandShare) << "sound " << n;
    }
}

// Voices and calls with a clear pitch: where the fundamental is clear, the
// energy lying between its harmonics (folded partials land there, and whistle
// against the pitch) stays under 12% of the energy above the fundamental.
TEST(ContentAudio, PitchedSoundsHaveNothingBetweenTheirHarmonics) {
    const int kPitched[] = {4, 13, 16, 19, 23, 29};
    for (int n : kPitched) {
        std::vector<double> mono = audio_measure::Mono(audio_measure::RenderSound(ExpectedAudioId(n)));
        int voiced = 0;
        double worst = audio_measure::WorstBetweenHarmonics(mono, &voiced);
        EXPECT_GT(voiced, 0) << "sound " << n << " has a clear pitch";
        EXPECT_LT(worst, 0.12) << "sound " << n;
    }
}

// One instrument of a module as its file holds it.
struct ModuleSample {
    int track, number;
    const int8_t* data;
    size_t length, loopStart, loopLength;   // bytes; loopLength 2 or less = no loop
};

// Every instrument of every track, read straight from the module files.
std::vector<ModuleSample> ModuleSamples() {
    std::vector<ModuleSample> out;
    for (int n = 1; n <= 39; ++n) {
        const EmbeddedResource* r = FindEmbedded("PTMOD", ExpectedAudioId(n));
        EXPECT_NE(r, nullptr) << n;
        if (!r)
            continue;
        int highest = 0;
        for (int i = 0; i < 128; ++i)
            highest = std::max<int>(highest, r->data[952 + i]);
        size_t offset = 1084u + 1024u * (highest + 1);
        for (int i = 0; i < 31; ++i) {
            const unsigned char* h = r->data + 20 + i * 30;
            size_t length = 2u * ((h[22] << 8) | h[23]);
            EXPECT_LE(offset + length, r->size) << n;
            if (offset + length > r->size)
                break;
            out.push_back({n, i + 1, reinterpret_cast<const int8_t*>(r->data + offset), length,
                           2u * ((h[26] << 8) | h[27]), 2u * ((h[28] << 8) | h[29])});
            offset += length;
        }
    }
    return out;
}

// The instruments inside the modules: every sample long enough to measure
// keeps its content below 0.43 of its own rate, so it can be played at any
// note (up to 31 kHz) without partials past 11 kHz, and with little imaging
// when played slowly.
TEST(ContentAudio, ModuleInstrumentsAreBandLimited) {
    for (const ModuleSample& s : ModuleSamples()) {
        if (s.length < 4096)
            continue;
        std::vector<double> x(s.length);
        for (size_t k = 0; k < s.length; ++k)
            x[k] = s.data[k] / 128.0;
        std::vector<double> power = audio_measure::AveragePower(x);
        // as if recorded at 22050 Hz: 0.43 of the rate is 9480 Hz
        double share = audio_measure::BandShare(power, 0.43 * kRate, kRate);
        EXPECT_LT(share, kTopBandShare) << "track " << s.track << " sample " << s.number;
    }
}

// Held instruments loop: the step from the end of a loop back to its start is
// no bigger than the steps inside it, so the join makes no click.
TEST(ContentAudio, InstrumentLoopsJoinWithoutASeam) {
    int loops = 0;
    for (const ModuleSample& s : ModuleSamples()) {
        if (s.loopLength <= 2)
            continue;
        ASSERT_LE(s.loopStart + s.loopLength, s.length);
        const int8_t* d = s.data + s.loopStart;
        int widest = 0;
        for (size_t k = 1; k < s.loopLength; ++k)
            widest = std::max(widest, std::abs(d[k] - d[k - 1]));
        EXPECT_LE(std::abs(d[0] - d[s.loopLength - 1]), widest + 1) << "track " << s.track << " sample " << s.number;
        ++loops;
    }
    EXPECT_GT(loops, 39) << "the tracks hold notes";
}

// Each track's drum channel is its own: the strokes (row and instrument
// name) of the fourth channel through the order list differ between any two
// tracks that have drums.
TEST(ContentAudio, NoTwoTracksShareTheirDrums) {
    std::map<std::string, int> seen;
    for (int n = 1; n <= 39; ++n) {
        const EmbeddedResource* r = FindEmbedded("PTMOD", ExpectedAudioId(n));
        ASSERT_NE(r, nullptr);
        std::string strokes;
        for (int o = 0; o < r->data[950]; ++o)
            for (int row = 0; row < 64; ++row) {
                const unsigned char* cell = r->data + 1084 + 1024 * r->data[952 + o] + row * 16 + 12;
                int sample = (cell[0] & 0xF0) | (cell[2] >> 4);
                if (sample == 0)
                    continue;
                const char* name = reinterpret_cast<const char*>(r->data + 20 + (sample - 1) * 30);
                strokes += std::to_string(o * 64 + row) + ":" + std::string(name, strnlen(name, 22)) + " ";
            }
        if (strokes.empty())
            continue;
        auto [at, fresh] = seen.emplace(strokes, n);
        EXPECT_TRUE(fresh) << "tracks " << at->second << " and " << n << " have the same drums";
    }
    EXPECT_GT(seen.size(), 15u) << "tracks with drums";
}

// A named way to damage a copy in place; apply may also shrink the vector, so its size must be
// read again afterwards.
struct Corruption {
    const char* name;
    void (*apply)(std::vector<unsigned char>&);
};

// Each entry breaks one rule of the layout. Byte 950 is the song length and 952 the first order,
// where 200 would need 201 patterns. Byte 42 is the high byte of the first sample's length, so
// 0x7F claims at least 0x7F00 words, or 65024 bytes. A note keeps its sample number in the high
// halves of its first and third bytes, so F0 and F0 give 255, far above 31.
const Corruption kModuleCorruptions[] = {
    {"cut in the header", [](std::vector<unsigned char>& v) { v.resize(600); }},
    {"cut in the patterns", [](std::vector<unsigned char>& v) { v.resize(1084 + 300); }},
    {"cut in the samples", [](std::vector<unsigned char>& v) { v.resize(v.size() - 200); }},
    {"wrong tag", [](std::vector<unsigned char>& v) { v[1080] = 'X'; }},
    {"no orders", [](std::vector<unsigned char>& v) { v[950] = 0; }},
    {"order past the patterns", [](std::vector<unsigned char>& v) { v[952] = 200; }},
    {"sample longer than the file", [](std::vector<unsigned char>& v) { v[20 + 22] = 0x7F; }},
    {"sample number out of range", [](std::vector<unsigned char>& v) { v[1084] = 0xF0; v[1086] = 0xF0; }},
};

TEST(ContentAudio, BrokenModuleCopiesLoadAsNothing) {
    const EmbeddedResource* r = FindEmbedded("PTMOD", ExpectedAudioId(1));
    ASSERT_NE(r, nullptr);
    for (const Corruption& c : kModuleCorruptions) {
        // A fresh copy for each entry keeps one kind of damage from hiding behind another.
        std::vector<unsigned char> copy(r->data, r->data + r->size);
        c.apply(copy);
        ModulePtr m(ParseModule(copy.data(), copy.size()));
        EXPECT_FALSE(m) << c.name;
        hssMusic music;
        EXPECT_EQ(music.load(copy.data(), copy.size()), 0) << c.name;
    }
}

// Bytes 20, 22 and 34 are the low bytes of format, channel count and bits per sample. Byte 43 is
// the top byte of the data length, so 0x7F claims at least 0x7F000000 bytes.
const Corruption kWaveCorruptions[] = {
    {"cut to the header", [](std::vector<unsigned char>& v) { v.resize(20); }},
    {"cut in the data", [](std::vector<unsigned char>& v) { v.resize(v.size() / 2); }},
    {"not RIFF", [](std::vector<unsigned char>& v) { v[0] = 'X'; }},
    {"not PCM", [](std::vector<unsigned char>& v) { v[20] = 2; }},
    {"five channels", [](std::vector<unsigned char>& v) { v[22] = 5; }},
    {"12 bits", [](std::vector<unsigned char>& v) { v[34] = 12; }},
    {"data chunk longer than the file", [](std::vector<unsigned char>& v) { v[43] = 0x7F; }},
};

TEST(ContentAudio, BrokenWaveCopiesLoadAsNothing) {
    const EmbeddedResource* r = FindEmbedded("WAVE", ExpectedAudioId(36));
    ASSERT_NE(r, nullptr);
    for (const Corruption& c : kWaveCorruptions) {
        std::vector<unsigned char> copy(r->data, r->data + r->size);
        c.apply(copy);
        WavePtr w(ParseWave(copy.data(), copy.size()));
        EXPECT_FALSE(w) << c.name;
        hssSound sound;
        EXPECT_EQ(sound.load(copy.data(), copy.size()), 0) << c.name;
    }
}

}  // namespace
