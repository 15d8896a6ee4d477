// The speaker's behaviour on the headless backend: what plays, pausing,
// volumes, the call log, loading from resources and the object lifecycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/audio_internal.h"
#include "tests/platform/test_audio_data.h"

using namespace audiotest;

namespace {

// These vectors must be defined above g_embeddedResources, which takes their data() and size()
// while it is initialised. Within one source file, globals are initialised in order of definition.
const std::vector<uint8_t> kTuneBytes = Tune().Build();
const std::vector<uint8_t> kClickBytes = Click();
const unsigned char kGarbage[] = "not a module";

}  // namespace

// Type and number together name a resource: 129 is both a tune and a click, so music.load(0, 129)
// and sound.load(0, 129) find different bytes. Row 130 has the right type but content that does
// not parse.
const EmbeddedResource g_embeddedResources[] = {
    {"PTMOD", 129, kTuneBytes.data(), unsigned(kTuneBytes.size())},
    {"WAVE", 129, kClickBytes.data(), unsigned(kClickBytes.size())},
    {"PTMOD", 130, kGarbage, sizeof kGarbage},
};
// Must equal the number of rows above; change both together.
const int g_embeddedResourceCount = 3;

namespace {

constexpr size_t kFrames = 2048;

// Silence here means exact zeros, so a single stray non-zero sample makes a buffer count as
// audible.
bool Audible(const std::vector<int16_t>& v) {
    return std::any_of(v.begin(), v.end(), [](int16_t x) { return x != 0; });
}

class Speaker : public ::testing::Test {
protected:
    // Headless mode is set before anything else, so no test needs a sound device. `other` holds
    // the same bytes as `tune`, but is loaded from memory and numbered 140 by hand, so that the
    // call log can tell the two apart.
    void SetUp() override {
        AudioUseHeadless(true);
        AudioClearCallLog();
        ASSERT_EQ(tune.load(0, 129), 1);
        tune.loop(true);
        ASSERT_EQ(other.load(kTuneBytes.data(), kTuneBytes.size()), 1);
        other.resourceId = 140;
        other.loop(true);
        ASSERT_EQ(click.load(0, 129), 1);
    }
    void TearDown() override { speaker.close(); }

    // Renders the next stretch of output, so successive calls continue where the last one stopped.
    // A frame is two samples: the default 2048 frames give a vector of 4096 values.
    std::vector<int16_t> Render(size_t frames = kFrames) {
        std::vector<int16_t> out(frames * 2);
        AudioRenderHeadless(out.data(), frames);
        return out;
    }

    // Members are destroyed in reverse order, so the speaker goes before the music and sound it
    // may have been given.
    hssMusic tune, other;
    hssSound click;
    hssSpeaker speaker;
};

enum class Op { Open, Close, Play, PlayOther, Stop, Pause, Unpause };

struct Script {
    const char* name;
    std::vector<Op> ops;
    bool audible;
};

TEST_F(Speaker, WhatPlaysAfterEachSequenceOfCalls) {
    // `audible` is judged from one render after the last operation of a row, not after each step.
    const Script scripts[] = {
        {"play", {Op::Open, Op::Play}, true},
        {"pause", {Op::Open, Op::Play, Op::Pause}, false},
        {"pausing does not count", {Op::Open, Op::Play, Op::Pause, Op::Pause, Op::Unpause}, true},
        {"play after a pause plays", {Op::Open, Op::Play, Op::Pause, Op::PlayOther}, true},
        {"stop", {Op::Open, Op::Play, Op::Stop}, false},
        {"unpause after stop", {Op::Open, Op::Play, Op::Pause, Op::Stop, Op::Unpause}, false},
        {"play before open", {Op::Play, Op::Open}, false},
        {"pause before open", {Op::Pause, Op::Open, Op::Play}, true},
        {"close", {Op::Open, Op::Play, Op::Close}, false},
        {"reopen", {Op::Open, Op::Play, Op::Close, Op::Open}, false},
        {"reopen and play", {Op::Open, Op::Close, Op::Open, Op::Play}, true},
    };
    for (const Script& s : scripts) {
        // The fixture's speaker serves all rows, so each one has to start from a closed speaker;
        // otherwise the last row's music or pause could leak into the next.
        speaker.close();
        for (Op op : s.ops) {
            switch (op) {
            case Op::Open: speaker.open(22050, 8, true, 0, 8); break;
            case Op::Close: speaker.close(); break;
            case Op::Play: speaker.playMusic(&tune, 0x10000000); break;
            case Op::PlayOther: speaker.playMusic(&other, 0x10000000); break;
            case Op::Stop: speaker.stopMusics(); break;
            case Op::Pause: speaker.pauseMusics(); break;
            case Op::Unpause: speaker.unpauseMusics(); break;
            }
        }
        EXPECT_EQ(Audible(Render()), s.audible) << s.name;
    }
}

TEST_F(Speaker, PauseKeepsThePositionAndPlayRestarts) {
    speaker.open(22050, 8, true, 0, 8);
    speaker.playMusic(&tune, 0x10000000);
    // The reference run: three blocks without interruption, 12288 samples. The pieces rendered
    // below are compared with parts of it.
    std::vector<int16_t> straight = Render(3 * kFrames);

    speaker.playMusic(&tune, 0x10000000);   // the same track starts again from its beginning
    std::vector<int16_t> first = Render(kFrames);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), straight.begin()));
    // Two pauses are followed by a single unpause, which must be enough to resume. The block
    // rendered in between must be silent and must not move the position.
    speaker.pauseMusics();
    speaker.pauseMusics();
    EXPECT_FALSE(Audible(Render(kFrames)));
    speaker.unpauseMusics();
    std::vector<int16_t> rest = Render(2 * kFrames);
    // The offset counts samples, not frames: `first` used 2048 frames, so the rest begins at
    // sample 4096 and runs to the end of `straight`.
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), straight.begin() + long(2 * kFrames)));
}

TEST_F(Speaker, VolumesScaleMusicAndSoundsSeparately) {
    speaker.open(22050, 8, true, 0, 8);
    speaker.playMusic(&tune, 0x10000000);
    std::vector<int16_t> full = Render();

    struct Case {
        int volume;
        int scale;   // of 64
    };
    // Volumes outside 0 to 64 are clamped: 100 behaves as 64 and -5 as 0.
    for (Case c : {Case{32, 32}, Case{64, 64}, Case{100, 64}, Case{0, 0}, Case{-5, 0}}) {
        // Playing again restarts the tune, so that every case renders the same stretch as `full`
        // and can be compared sample by sample.
        speaker.playMusic(&tune, 0x10000000);
        speaker.volumeMusics(c.volume);
        std::vector<int16_t> out = Render();
        for (size_t i = 0; i < out.size(); ++i) {
            // The division truncates toward zero, and the mixer must round the same way: at volume
            // 32 a sample of -3 becomes -96 / 64 = -1, where an arithmetic shift would give -2.
            ASSERT_EQ(out[i], full[i] * c.scale / 64) << "volume " << c.volume << " at " << i;
        }
    }

    // Music at 0 is silent; a sound still sounds over it, at its own volume.
    speaker.volumeMusics(0);
    speaker.playSound(&click, 0x10000000);
    std::vector<int16_t> withSound = Render();
    EXPECT_TRUE(Audible(withSound));
    // Read after the sound has played, because a resource's samples are decoded only then. With
    // the music at 0, the render must begin with exactly these samples and be silent after them.
    const std::vector<int16_t>& pcm = click.sample->output;
    EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), withSound.begin()));
    EXPECT_FALSE(std::any_of(withSound.begin() + long(pcm.size()), withSound.end(), [](int16_t x) { return x; }));

    speaker.volumeSounds(16);
    speaker.playSound(&click, 0x10000000);
    std::vector<int16_t> quiet = Render();
    // The earlier click has ended and the music is still at 0, so the first sample is the new
    // click alone, at a quarter of its level.
    EXPECT_EQ(quiet[0], pcm[0] * 16 / 64);
    speaker.volumeSounds(0);
    speaker.playSound(&click, 0x10000000);
    EXPECT_FALSE(Audible(Render()));
}

TEST_F(Speaker, SoundsMixOverEachOtherAndEnd) {
    speaker.open(22050, 8, true, 0, 8);
    speaker.playSound(&click, 0x10000000);
    speaker.playSound(&click, 0x10000000);
    std::vector<int16_t> out = Render();
    const std::vector<int16_t>& pcm = click.sample->output;
    // The second play adds to the first instead of replacing it, and the sum is clipped rather
    // than wrapped: two samples of 20000 give 32767, not 40000 cut to 16 bits.
    EXPECT_EQ(out[0], std::clamp(2 * pcm[0], -32768, 32767));
    EXPECT_FALSE(Audible(Render()));
}

TEST_F(Speaker, NonLoopingMusicEndsAfterOnePass) {
    // SetUp turned looping on, so it is switched off before the tune is played.
    tune.loop(false);
    speaker.open(22050, 8, true, 0, 8);
    speaker.playMusic(&tune, 0x10000000);
    // The pass is measured at the rate the speaker was opened with; another rate would put the end
    // elsewhere. It is in frames, hence the factor 2 in the offsets below.
    size_t pass = ModulePassFrames(tune.module, 22050);
    // Rendering past the end puts the stop inside this buffer, so both sides of it can be checked.
    std::vector<int16_t> out = Render(pass + kFrames);
    EXPECT_TRUE(std::any_of(out.begin(), out.begin() + long(2 * pass), [](int16_t x) { return x; }));
    EXPECT_FALSE(std::any_of(out.begin() + long(2 * pass), out.end(), [](int16_t x) { return x; }));
    EXPECT_FALSE(Audible(Render()));
}

TEST_F(Speaker, RecordsEveryCallOpenOrNot) {
    // These two calls come before open and still have to appear in the log, as does the second
    // close.
    speaker.playMusic(&tune, 0x10000000);
    speaker.volumeMusics(25);
    speaker.open(22050, 8, true, 0, 8);
    speaker.playSound(&click, 0x10000000);
    speaker.playMusic(&other, 0x10000000);
    speaker.pauseMusics();
    speaker.unpauseMusics();
    speaker.stopMusics();
    speaker.volumeSounds(64);
    speaker.close();
    speaker.close();
    // Plays log the resource number and the second argument, volumes log the value as given, and
    // open logs its first two arguments. The loads made in SetUp leave no entry.
    const AudioCall expected[] = {
        {"playMusic", 129, 0x10000000}, {"volumeMusics", 25, 0},   {"open", 22050, 8},
        {"playSound", 129, 0x10000000}, {"playMusic", 140, 0x10000000}, {"pauseMusics", 0, 0},
        {"unpauseMusics", 0, 0},        {"stopMusics", 0, 0},      {"volumeSounds", 64, 0},
        {"close", 0, 0},                {"close", 0, 0},
    };
    size_t count = 0;
    const AudioCall* log = AudioCallLog(&count);
    // Has to be an ASSERT: the loop below indexes `expected` up to `count`.
    ASSERT_EQ(count, std::size(expected));
    for (size_t i = 0; i < count; ++i) {
        EXPECT_STREQ(log[i].name, expected[i].name) << i;
        EXPECT_EQ(log[i].a, expected[i].a) << i;
        EXPECT_EQ(log[i].b, expected[i].b) << i;
    }
    AudioClearCallLog();
    AudioCallLog(&count);
    EXPECT_EQ(count, 0u);
}

TEST_F(Speaker, AWindowRunKeepsNoCallLog) {
    // Nobody reads the log there, and a run may go on for days.
    AudioUseHeadless(false);
    // The speaker is never opened in this test, so leaving headless mode starts no real device.
    for (int i = 0; i < 1000; ++i) {
        speaker.volumeMusics(i % 64);
        speaker.pauseMusics();
        speaker.unpauseMusics();
    }
    // Starts at 1 so that the 0 must have been written by the call.
    size_t count = 1;
    AudioCallLog(&count);
    EXPECT_EQ(count, 0u);
    // Back in headless mode, logging resumes from nothing: only the stopMusics call is counted,
    // none of the 3000 before it.
    AudioUseHeadless(true);
    speaker.stopMusics();
    AudioCallLog(&count);
    EXPECT_EQ(count, 1u);
}

TEST(SoundObjects, LoadFromResourcesBeforeAnyDevice) {
    hssMusic music;
    hssSound sound;
    EXPECT_EQ(music.load(0, 129), 1);
    EXPECT_NE(music.module, nullptr);
    // A failed load also drops what the object held: the module from the load above is gone
    // afterwards. The number asked for is kept even so, as the check on 131 shows.
    EXPECT_EQ(music.load(0, 130), 0);   // malformed
    EXPECT_EQ(music.module, nullptr);
    EXPECT_EQ(music.load(0, 131), 0);   // missing
    EXPECT_EQ(music.resourceId, 131);
    EXPECT_EQ(sound.load(0, 129), 1);
    EXPECT_NE(sound.sample, nullptr);
    EXPECT_EQ(sound.load(0, 150), 0);
    EXPECT_EQ(sound.sample, nullptr);
}

// A resource stays in place, so its samples are used where they lie (a
// sound's decoded when first played) and sound as a copy of them does.
TEST(SoundObjects, ResourcesPlayInPlaceAsTheirCopiesDo) {
    hssMusic lent, copied;
    ASSERT_EQ(lent.load(0, 129), 1);
    ASSERT_EQ(copied.load(kTuneBytes.data(), kTuneBytes.size()), 1);
    const int8_t* start = reinterpret_cast<const int8_t*>(kTuneBytes.data());
    // Without this flag the loop would pass unnoticed if every sample were empty and skipped.
    bool anyLent = false;
    for (const ModSample& s : lent.module->samples) {
        if (SampleLength(s) == 0) continue;
        anyLent = true;
        EXPECT_TRUE(s.data.empty());
        EXPECT_GE(s.lent, start);
        EXPECT_LE(s.lent + s.lentLength, start + kTuneBytes.size());
    }
    EXPECT_TRUE(anyLent);
    // RenderModule gets one value per frame here, unlike the fixture's Render, which needs two.
    std::vector<int16_t> a(kFrames), b(kFrames);
    RenderModule(lent.module, 22050, a.data(), kFrames);
    RenderModule(copied.module, 22050, b.data(), kFrames);
    EXPECT_TRUE(Audible(a));
    EXPECT_EQ(a, b);

    hssSound inPlace, copy;
    ASSERT_EQ(inPlace.load(0, 129), 1);
    ASSERT_EQ(copy.load(kClickBytes.data(), kClickBytes.size()), 1);
    EXPECT_TRUE(inPlace.sample->pcm.empty());
    EXPECT_EQ(inPlace.sample->frames, copy.sample->frames);
    // The rate changes and then returns to 22050, so a conversion kept from one rate must not be
    // handed out for another.
    for (int rate : {22050, 44100, 22050}) {
        const std::vector<int16_t> fromCopy = SampleForOutput(copy.sample, rate);
        EXPECT_EQ(SampleForOutput(inPlace.sample, rate), fromCopy) << rate;
        EXPECT_TRUE(Audible(fromCopy));
    }
}

TEST(SoundObjects, FreeingWhatPlaysAndShuttingDownAreSafe) {
    AudioUseHeadless(true);
    // Held by pointer so that the speaker can be destroyed in the middle of the test, after the
    // shutdown.
    auto speaker = std::make_unique<hssSpeaker>();
    speaker->open(22050, 8, true, 0, 8);
    {
        // Both objects die at the end of this block while the speaker is still playing them. The
        // render after it must be silent, so their destructors have to take them out of the mix.
        hssMusic music;
        hssSound sound;
        ASSERT_EQ(music.load(kTuneBytes.data(), kTuneBytes.size()), 1);
        ASSERT_EQ(sound.load(kClickBytes.data(), kClickBytes.size()), 1);
        speaker->playMusic(&music, 0x10000000);
        speaker->playSound(&sound, 0x10000000);
        std::vector<int16_t> out(64);
        AudioRenderHeadless(out.data(), 32);
    }
    std::vector<int16_t> out(kFrames * 2);
    AudioRenderHeadless(out.data(), kFrames);
    EXPECT_FALSE(Audible(out));

    hssSpeaker second;
    EXPECT_EQ(second.open(22050, 8, true, 0, 8), 0);   // one device at a time
    AudioShutdown();
    // The shutdown closes the speaker behind its owner's back; a later close and the destructor
    // must cope with that, and the device must be free for `second`.
    EXPECT_FALSE(speaker->isOpen);
    speaker->close();
    speaker.reset();   // destructor after close
    EXPECT_EQ(second.open(22050, 8, true, 0, 8), 1);
    // `second` is destroyed open: its destructor closes it.
}

}  // namespace
