// The embedded music and sounds: every id the game loads, in the formats the
// sound layer reads; modules that play, last 30 to 90 seconds and loop;
// samples that are short, audible and start and end without a click. Broken
// copies load as nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <array>
#include <set>

#include "platform/hss.h"
#include "tests/content/content_test_util.h"

namespace {

constexpr int kRate = 22050;

struct ModuleDeleter {
    void operator()(HssModule* m) const { FreeModule(m); }
};
struct WaveDeleter {
    void operator()(HssSample* s) const { FreeWave(s); }
};
using ModulePtr = std::unique_ptr<HssModule, ModuleDeleter>;
using WavePtr = std::unique_ptr<HssSample, WaveDeleter>;

const int kSounds[35] = {1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

std::set<int> IdsOfType(const char* type) {
    std::set<int> ids;
    for (int i = 0; i < g_embeddedResourceCount; ++i)
        if (std::strcmp(g_embeddedResources[i].type, type) == 0) {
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
        ASSERT_GT(r->size, 1084u) << n;
        EXPECT_EQ(std::memcmp(r->data + 1080, "M.K.", 4), 0) << n;
        int songLength = r->data[950];
        int highest = 0;
        for (int i = 0; i < 128; ++i)
            highest = std::max<int>(highest, r->data[952 + i]);
        size_t samples = 0;
        for (int i = 0; i < 31; ++i)
            samples += 2u * ((r->data[20 + i * 30 + 22] << 8) | r->data[20 + i * 30 + 23]);
        EXPECT_GE(songLength, 1) << n;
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
        ASSERT_EQ(std::memcmp(d + 36, "data", 4), 0);
        uint32_t bytes = ReadLe32(d + 40);
        ASSERT_LE(44u + bytes, r->size);
        EXPECT_GT(bytes, 200u) << n;
        EXPECT_LT(bytes, 3u * 22050u) << n << " is short";
        const unsigned char* pcm = d + 44;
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

struct Corruption {
    const char* name;
    void (*apply)(std::vector<unsigned char>&);
};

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
        std::vector<unsigned char> copy(r->data, r->data + r->size);
        c.apply(copy);
        ModulePtr m(ParseModule(copy.data(), copy.size()));
        EXPECT_FALSE(m) << c.name;
        hssMusic music;
        EXPECT_EQ(music.load(copy.data(), copy.size()), 0) << c.name;
    }
}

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
