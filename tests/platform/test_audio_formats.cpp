// Module and WAVE parsing, the module player's timing and effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/audio_internal.h"
#include "tests/platform/test_audio_data.h"

using namespace audiotest;

namespace {

// Feeds built modules and WAVE files to the parsers and compares fields, decoded samples and
// player state with values worked out by hand. Module tests start from Tune(), change a few cells
// or bytes, parse the result and then either measure a pass, render it or step a ModPlayer tick by
// tick. Malformed input is expected to give a null pointer. The expected lengths all rest on this
// rate and on the tick length below, so the two constants have to change together.
constexpr int kRate = 22050;
constexpr size_t kTickFrames = 441;   // 2.5 s / 125 at 22050 Hz

struct ModuleDeleter {
    // unique_ptr skips its deleter for a null pointer, so a failed parse never reaches FreeModule.
    void operator()(HssModule* m) const { FreeModule(m); }
};
using ModulePtr = std::unique_ptr<HssModule, ModuleDeleter>;
struct WaveDeleter {
    void operator()(HssSample* s) const { FreeWave(s); }
};
using WavePtr = std::unique_ptr<HssSample, WaveDeleter>;

ModulePtr Parse(const std::vector<uint8_t>& bytes) { return ModulePtr(ParseModule(bytes.data(), bytes.size())); }

// Tests the half-open range from..to. Module output holds one value per frame, so the indices are
// frame numbers here.
bool AnyNonZero(const std::vector<int16_t>& v, size_t from, size_t to) {
    return std::any_of(v.begin() + long(from), v.begin() + long(to), [](int16_t x) { return x != 0; });
}

TEST(ModuleParse, KeepsOrdersPatternsAndSamples) {
    // All three tags mark the same four-channel layout, so the parsed result must not depend on
    // which one is used.
    for (const char* tag : {"M.K.", "M!K!", "4CHN"}) {
        ModBuilder b = Tune();
        b.tag = tag;
        ModulePtr m = Parse(b.Build());
        ASSERT_TRUE(m) << tag;
        EXPECT_EQ(m->songLength, 2);
        EXPECT_EQ(m->patternCount, 2);
        EXPECT_EQ(m->orders[1], 1);
        EXPECT_EQ(m->samples[0].data.size(), 32u);
        EXPECT_EQ(m->samples[0].loopLength, 32u);
        EXPECT_EQ(m->samples[0].volume, 64);
        EXPECT_EQ(m->samples[1].data.size(), 0u);
        EXPECT_EQ(m->samples[1].loopLength, 0u);   // a one-word repeat is no loop
    }
}

TEST(ModuleRender, SoundsAndRepeatsItsPassExactly) {
    ModulePtr m = Parse(Tune().Build());
    ASSERT_TRUE(m);
    size_t pass = ModulePassFrames(m.get(), kRate);
    // Two patterns of 64 rows at the default 6 ticks a row make 768 ticks, or 338688 frames.
    ASSERT_EQ(pass, 2 * 64 * 6 * kTickFrames);
    // Room for two full passes and the start of a third, so the render has to cross the song's end
    // twice.
    std::vector<int16_t> out(2 * pass + 5000);
    RenderModule(m.get(), kRate, out.data(), out.size());
    EXPECT_TRUE(AnyNonZero(out, 0, kTickFrames));          // the first note sounds at once
    EXPECT_TRUE(AnyNonZero(out, pass - 5000, pass));        // and the music goes on to the end
    // The second pass matches only if wrapping round brings back everything a note depends on,
    // including volumes, effect state and sample positions.
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + long(pass), out.begin() + long(pass)));

    // A separate call has to begin at the first row again, with nothing carried over from the
    // earlier render.
    std::vector<int16_t> again(pass);
    RenderModule(m.get(), kRate, again.data(), again.size());
    EXPECT_TRUE(std::equal(again.begin(), again.end(), out.begin()));
}

struct FlowCase {
    const char* name;
    // Applied to a fresh Tune() for each case. The edits use channel 3, whose only note is at row
    // 48 of pattern 0, so they do not overwrite notes.
    std::function<void(ModBuilder&)> edit;
    size_t frames;
};

TEST(ModuleRender, PassLengthFollowsSpeedTempoJumpsBreaksAndLoops) {
    // Frames are rows x ticks x tick length. A break parameter is read as two decimal digits: 0x10
    // is row 10, leaving 54 rows of pattern 1, while 0x70 is row 70, which does not exist, so the
    // pattern starts at row 0. At tempo 100 a tick lasts 551.25 frames; the pass must come to
    // 423360, so the fraction has to be carried along. Cutting every tick to 551 would give
    // 423168.
    const FlowCase cases[] = {
        {"plain", [](ModBuilder&) {}, 128 * 6 * kTickFrames},
        {"break to row 10", [](ModBuilder& b) { b.Cell(0, 3, 3, 0, 0, 0xD, 0x10); }, (4 + 54) * 6 * kTickFrames},
        {"break past the last row", [](ModBuilder& b) { b.Cell(0, 3, 3, 0, 0, 0xD, 0x70); }, (4 + 64) * 6 * kTickFrames},
        {"speed 3", [](ModBuilder& b) { b.Cell(0, 0, 3, 0, 0, 0xF, 3); }, 128 * 3 * kTickFrames},
        {"tempo 100", [](ModBuilder& b) { b.Cell(0, 0, 3, 0, 0, 0xF, 100); }, 128 * 6 * size_t{kRate} * 5 / 200},
        {"jump forward", [](ModBuilder& b) { b.Cell(0, 0, 3, 0, 0, 0xB, 1); }, (1 + 64) * 6 * kTickFrames},
        {"jump back ends the pass", [](ModBuilder& b) { b.Cell(1, 7, 3, 0, 0, 0xB, 0); }, (64 + 8) * 6 * kTickFrames},
        {"jump past the order list", [](ModBuilder& b) { b.Cell(0, 9, 3, 0, 0, 0xB, 9); }, 10 * 6 * kTickFrames},
        {"pattern loop twice",
         [](ModBuilder& b) {
             // Parameter 0x60 marks row 0 as the loop start and 0x62 on row 1 goes back twice.
             // Rows 0 and 1 are therefore played three times, four rows more than usual.
             b.Cell(0, 0, 3, 0, 0, 0xE, 0x60);
             b.Cell(0, 1, 3, 0, 0, 0xE, 0x62);
         },
         (128 + 4) * 6 * kTickFrames},
        {"row delay", [](ModBuilder& b) { b.Cell(0, 5, 3, 0, 0, 0xE, 0xE2); }, (128 * 6 + 12) * kTickFrames},
    };
    for (const FlowCase& c : cases) {
        ModBuilder b = Tune();
        c.edit(b);
        ModulePtr m = Parse(b.Build());
        ASSERT_TRUE(m) << c.name;
        EXPECT_EQ(ModulePassFrames(m.get(), kRate), c.frames) << c.name;
    }
}

struct EffectCase {
    const char* name;
    // A period of 0 leaves the C-2 from row 0 sounding. For tone portamento the period is the
    // target to slide to, not a new note.
    int period, effect, param;    // the note of row 1 (row 0 plays C-2 without effect)
    int outPeriod[6];             // channel 0 over the six ticks of row 1
    int outVolume[6];
};

TEST(ModulePlayer, EffectsShapePeriodAndVolumeTickByTick) {
    // Note index 12 is C-2, so the arpeggio parameter 0x47 adds 4 and 7 semitones and visits
    // indices 12, 16 and 19 in turn.
    const int p16 = ModPeriod(0, 16), p19 = ModPeriod(0, 19);
    // Ordinary slides leave the first tick of the row alone and act on the other five, so sliding
    // up by 4 ends at 428 - 5 * 4 = 408. Fine slides act once, on the first tick. Limits show too:
    // portamento goes 412, 396 and then stops at 381 instead of 380, and volume 0x50 (80) is held
    // to 64.
    const EffectCase cases[] = {
        {"slide up", 0, 0x1, 4, {428, 424, 420, 416, 412, 408}, {40, 40, 40, 40, 40, 40}},
        {"slide down", 0, 0x2, 5, {428, 433, 438, 443, 448, 453}, {40, 40, 40, 40, 40, 40}},
        {"arpeggio", 0, 0x0, 0x47, {428, p16, p19, 428, p16, p19}, {40, 40, 40, 40, 40, 40}},
        {"tone portamento", kD2, 0x3, 16, {428, 412, 396, 381, 381, 381}, {40, 40, 40, 40, 40, 40}},
        {"vibrato", 0, 0x4, 0x48, {428, 428, 434, 439, 442, 443}, {40, 40, 40, 40, 40, 40}},
        {"volume slide down", 0, 0xA, 0x04, {428, 428, 428, 428, 428, 428}, {40, 36, 32, 28, 24, 20}},
        {"volume slide up", 0, 0xA, 0x30, {428, 428, 428, 428, 428, 428}, {40, 43, 46, 49, 52, 55}},
        {"set volume", 0, 0xC, 0x50, {428, 428, 428, 428, 428, 428}, {64, 64, 64, 64, 64, 64}},
        {"fine slide up", 0, 0xE, 0x13, {425, 425, 425, 425, 425, 425}, {40, 40, 40, 40, 40, 40}},
        {"fine volume down", 0, 0xE, 0xB5, {428, 428, 428, 428, 428, 428}, {35, 35, 35, 35, 35, 35}},
        {"note cut", 0, 0xE, 0xC2, {428, 428, 428, 428, 428, 428}, {40, 40, 0, 0, 0, 0}},
        {"note delay", kG2, 0xE, 0xD3, {428, 428, 428, kG2, kG2, kG2}, {40, 40, 40, 40, 40, 40}},
    };
    for (const EffectCase& c : cases) {
        ModBuilder b = Tune();
        // A middle volume leaves room both ways: +3 a tick reaches 55 and -4 reaches 20 without
        // touching a limit that would hide a wrong step.
        b.samples[0].volume = 40;
        b.Cell(0, 0, 0, 1, kC2);
        // Sample number 0 keeps the sample and the volume of 40 from row 0.
        b.Cell(0, 1, 0, 0, c.period, c.effect, c.param);
        ModulePtr m = Parse(b.Build());
        ASSERT_TRUE(m) << c.name;
        ModPlayer player;
        PlayerStart(&player, m.get(), kRate, true);
        // Plays out row 0, six ticks at the default speed, so the next tick is the first of the
        // row under test.
        for (int t = 0; t < 6; ++t) PlayerTick(&player);
        for (int t = 0; t < 6; ++t) {
            PlayerTick(&player);
            EXPECT_EQ(player.channels[0].outPeriod, c.outPeriod[t]) << c.name << " tick " << t;
            EXPECT_EQ(player.channels[0].outVolume, c.outVolume[t]) << c.name << " tick " << t;
        }
    }
}

TEST(ModulePlayer, OneShotSamplesEndAndLoopedSamplesRepeat) {
    for (bool looped : {false, true}) {
        ModBuilder b(1, {0});
        b.samples[0].data = SquareWave();
        // Two bytes are one word, which the parser takes as no loop; 32 bytes repeat the whole
        // wave.
        b.samples[0].loopLength = looped ? 32 : 2;
        b.Cell(0, 0, 0, 1, kC2);
        ModulePtr m = Parse(b.Build());
        ASSERT_TRUE(m);
        // C-2 plays 3546895 / 428 bytes a second: the 32 bytes last about 85 frames.
        std::vector<int16_t> out(kTickFrames);
        RenderModule(m.get(), kRate, out.data(), out.size());
        // The windows stop short of frame 85 and resume at 100, so rounding at the sample's end
        // cannot decide the result.
        EXPECT_TRUE(AnyNonZero(out, 0, 80));
        EXPECT_EQ(AnyNonZero(out, 100, out.size()), looped) << (looped ? "looped" : "one shot");
    }
}

TEST(ModulePlayer, FinetuneShiftsThePeriod) {
    ModBuilder b = Tune();
    // Stored as the nibble 8, so the parser has to restore the sign. A negative finetune lowers
    // the pitch, which means a longer period than 428.
    b.samples[0].finetune = -8;
    ModulePtr m = Parse(b.Build());
    ASSERT_TRUE(m);
    ModPlayer player;
    PlayerStart(&player, m.get(), kRate, true);
    PlayerTick(&player);
    EXPECT_EQ(player.channels[0].period, ModPeriod(-8, 12));
    EXPECT_GT(ModPeriod(-8, 12), 428);
    EXPECT_LT(ModPeriod(7, 12), 428);
}

TEST(ModuleParse, MalformedDataGivesNull) {
    const std::vector<uint8_t> good = Tune().Build();
    // The sample bytes come last in the file, so every shorter prefix lacks something that the
    // headers promise.
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_EQ(ParseModule(good.data(), n), nullptr) << "truncated to " << n;
    }
    EXPECT_EQ(ParseModule(nullptr, good.size()), nullptr);

    struct Bad {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> edit;
    };
    // Each edit breaks one field of a module that parses otherwise. Order entry 100 lies beyond
    // the song's two entries but is still checked. Setting the second order to 5 calls for six
    // patterns where two are stored, and one more word makes the sample 34 bytes long with 32
    // present. The last edit writes 0x20 into pattern 1, row 9, channel 1, which makes the sample
    // number 32.
    const Bad cases[] = {
        {"unknown tag", [](std::vector<uint8_t>& d) { std::memcpy(&d[1080], "8CHN", 4); }},
        {"song length 0", [](std::vector<uint8_t>& d) { d[950] = 0; }},
        {"song length 129", [](std::vector<uint8_t>& d) { d[950] = 129; }},
        {"order entry over 127", [](std::vector<uint8_t>& d) { d[952 + 100] = 200; }},
        {"pattern count over the data", [](std::vector<uint8_t>& d) { d[953] = 5; }},
        {"sample longer than the data", [](std::vector<uint8_t>& d) { d[20 + 23] += 1; }},
        {"loop past the sample end", [](std::vector<uint8_t>& d) { d[20 + 27] = 2; }},
        {"volume over 64", [](std::vector<uint8_t>& d) { d[20 + 25] = 65; }},
        {"sample number over 31", [](std::vector<uint8_t>& d) { d[1084 + 1024 + 16 * 9 + 4] = 0x20; }},
    };
    for (const Bad& c : cases) {
        std::vector<uint8_t> d = good;
        c.edit(d);
        EXPECT_EQ(ParseModule(d.data(), d.size()), nullptr) << c.name;
    }
}

TEST(ModuleParse, CorruptedBytesNeverBreakThePlayer) {
    const std::vector<uint8_t> good = Tune().Build();
    // A fixed seed makes each run damage the same bytes, so a failing round can be repeated.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The low bits of this kind of generator repeat after short cycles, so they are dropped.
        return seed >> 8;
    };
    std::vector<int16_t> out(4096);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> d = good;
        // The right side of an assignment is evaluated first, so the new value is drawn before its
        // position.
        for (int k = 0; k < 8; ++k) d[next() % d.size()] = uint8_t(next());
        ModulePtr m = Parse(d);
        // Damage that the parser rejects is a valid outcome; only modules it accepts go on to the
        // player.
        if (!m) continue;
        RenderModule(m.get(), kRate, out.data(), out.size());
        // Damaged flow commands must still let the pass come to an end, with a length above zero.
        EXPECT_GT(ModulePassFrames(m.get(), 8000), 0u);
    }
}

// ---------------------------------------------------------------- WAVE

TEST(WaveParse, DecodesPcmVariants) {
    WaveSpec mono8;
    // Eight-bit samples are unsigned with silence at 0x80: 0xFF becomes 127 * 256 = 32512 and 0x00
    // becomes -32768. Three bytes also make an odd chunk with a pad byte.
    mono8.data = {0x80, 0xFF, 0x00};
    const std::vector<uint8_t> mono8Bytes = MakeWave(mono8);
    WavePtr a(ParseWave(mono8Bytes.data(), mono8Bytes.size()));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rate, 11025);
    EXPECT_EQ(a->channels, 1);
    EXPECT_EQ(a->pcm, (std::vector<int16_t>{0, 32512, -32768}));

    WaveSpec stereo16;
    stereo16.channels = 2;
    stereo16.bits = 16;
    stereo16.rate = 44100;
    // The odd-sized chunk ahead of "fmt " makes the parser step over an unknown chunk and its pad
    // byte to find the format.
    stereo16.junkBefore = true;
    stereo16.fmtSize = 18;
    // Little-endian pairs, left then right. Eight bytes at four a frame give two frames, covering
    // both ends of the 16-bit range.
    stereo16.data = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F};
    std::vector<uint8_t> bytes = MakeWave(stereo16);
    WavePtr b(ParseWave(bytes.data(), bytes.size()));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->channels, 2);
    EXPECT_EQ(b->frames, 2u);
    EXPECT_EQ(b->pcm, (std::vector<int16_t>{1, -1, -32768, 32767}));
}

TEST(WaveParse, MalformedDataGivesNull) {
    WaveSpec base;
    base.data = {1, 2, 3, 4, 5, 6};
    const std::vector<uint8_t> good = MakeWave(base);
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_EQ(ParseWave(good.data(), n), nullptr) << "truncated to " << n;
    }
    struct Bad {
        const char* name;
        std::function<void(WaveSpec&)> edit;
    };
    // MakeWave derives the other fields after each edit, so mostly one rule is broken at a time.
    // With 24 bits, for instance, the block align becomes a matching 3 and only the depth is left
    // to reject.
    const Bad cases[] = {
        {"float format", [](WaveSpec& s) { s.format = 3; }},
        {"24 bits", [](WaveSpec& s) { s.bits = 24; }},
        {"no channels", [](WaveSpec& s) { s.channels = 0; }},
        {"three channels", [](WaveSpec& s) { s.channels = 3; }},
        {"block align", [](WaveSpec& s) { s.blockAlign = 3; }},
        {"rate 0", [](WaveSpec& s) { s.rate = 0; }},
        {"short fmt", [](WaveSpec& s) { s.fmtSize = 14; }},
        {"no fmt", [](WaveSpec& s) { s.withFmt = false; }},
        {"no data", [](WaveSpec& s) { s.withData = false; }},
        {"data over the end", [](WaveSpec& s) { s.dataSizeExtra = 2; }},
        {"riff size over the end", [](WaveSpec& s) { s.riffSizeExtra = 1; }},
    };
    for (const Bad& c : cases) {
        WaveSpec s = base;
        c.edit(s);
        std::vector<uint8_t> d = MakeWave(s);
        EXPECT_EQ(ParseWave(d.data(), d.size()), nullptr) << c.name;
    }
    std::vector<uint8_t> d = good;
    std::memcpy(d.data(), "RIFX", 4);
    EXPECT_EQ(ParseWave(d.data(), d.size()), nullptr);
}

TEST(WaveParse, ConvertsToStereoAtTheOutputRate) {
    WaveSpec s;
    s.bits = 16;
    s.rate = 11025;
    s.data = {0x00, 0x00, 0x00, 0x10, 0x00, 0x20};   // 0, 4096, 8192
    std::vector<uint8_t> bytes = MakeWave(s);
    WavePtr w(ParseWave(bytes.data(), bytes.size()));
    ASSERT_TRUE(w);
    EXPECT_EQ(SampleForOutput(w.get(), 11025), (std::vector<int16_t>{0, 0, 4096, 4096, 8192, 8192}));
    // Doubling the rate puts a midpoint between neighbours, such as 2048 between 0 and 4096. The
    // last frame has no successor and is repeated, so three frames become six.
    EXPECT_EQ(SampleForOutput(w.get(), 22050),
              (std::vector<int16_t>{0, 0, 2048, 2048, 4096, 4096, 6144, 6144, 8192, 8192, 8192, 8192}));
}

}  // namespace
