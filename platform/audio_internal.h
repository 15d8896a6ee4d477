// The sound library's inner parts: the parsed module and sample records, the
// module player, and the hooks the speaker uses to forget freed data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/hss.h"

constexpr int MOD_CHANNELS = 4;
constexpr int MOD_SAMPLES = 31;
constexpr int MOD_ROWS = 64;
constexpr int MOD_MAX_ORDERS = 128;
constexpr int MOD_HEADER_SIZE = 1084;
constexpr int MOD_PATTERN_SIZE = MOD_ROWS * MOD_CHANNELS * 4;

struct ModSample {
    std::vector<int8_t> data;  // the sample's own copy, unless `lent` is set:
    const int8_t* lent = nullptr;   // the bytes within data that outlive the
    size_t lentLength = 0;          // module (the program's resources)
    uint32_t loopStart = 0;    // bytes
    uint32_t loopLength = 0;   // bytes; 0 when the sample does not loop
    int volume = 0;            // 0..64
    int finetune = 0;          // -8..7
};

inline const int8_t* SampleBytes(const ModSample& s) { return s.lent ? s.lent : s.data.data(); }
inline size_t SampleLength(const ModSample& s) { return s.lent ? s.lentLength : s.data.size(); }

struct HssModule {
    int songLength = 0;
    uint8_t orders[MOD_MAX_ORDERS] = {};
    int patternCount = 0;
    std::vector<uint8_t> patterns;   // patternCount x 64 rows x 4 channels x 4 bytes
    ModSample samples[MOD_SAMPLES];
};

struct ModChannel {
    const ModSample* sample;   // what sounds now
    int instrument;            // last sample number given, 1..31, or 0
    uint64_t position;         // 32.32 byte position in the sample
    uint64_t step;             // per output frame, from the period of this tick
    bool active;
    int note;                  // index into the period table, -1 before the first note
    int period;
    int finetune;
    int volume;
    int outPeriod;             // this tick's period and volume after arpeggio,
    int outVolume;             // vibrato and tremolo
    int portaTarget;
    int portaSpeed;
    int vibratoPos, vibratoSpeed, vibratoDepth, vibratoWave;
    int tremoloPos, tremoloSpeed, tremoloDepth, tremoloWave;
    int offsetMemory;
    int loopRow, loopCount;
    int effect, param;         // of the current row
    int delayedNote;           // note waiting for EDx, -1 for none
};

struct ModPlayer {
    const HssModule* module;
    int rate;
    bool loop;                 // restart at the end of a pass, or finish
    bool finished;
    bool passEndPending;       // the last tick of a pass was produced
    int speed, tempo;
    int order, row, tick;
    int delayLeft;             // pattern delay (EEx) repeats still to play
    bool inDelayRepeat;
    bool jumpPending, breakPending, loopJumpPending;
    int jumpOrder, breakRow, loopJumpRow;
    uint32_t tickRemainder;
    size_t tickFramesLeft;
    uint32_t rowsThisPass;
    uint64_t visited[MOD_MAX_ORDERS];   // one bit per row of each order position
    ModChannel channels[MOD_CHANNELS];
};

// As ParseModule, the samples left in `data`, which must outlive the module.
HssModule* ParseLentModule(const uint8_t* data, size_t size);

void PlayerStart(ModPlayer* player, const HssModule* module, int rate, bool loop);
// Processes one tick and returns its length in frames (0 once finished).
size_t PlayerTick(ModPlayer* player);
// Writes `frames` frames (1 or 2 interleaved channels) of the module, advancing it.
void PlayerRender(ModPlayer* player, int16_t* out, size_t frames, int channels);
// The period of a note (0..35) at a finetune (-8..7).
int ModPeriod(int finetune, int note);

struct HssSample {
    int rate = 0;
    int channels = 0;
    size_t frames = 0;
    std::vector<int16_t> pcm;        // interleaved as stored; for a lent
    const uint8_t* lent = nullptr;   // sample, decoded from `lent` (the file's
    int lentBits = 0;                // rows, `lentBits` each) when first played
    int outputRate = 0;              // `output`: stereo at the device rate
    std::vector<int16_t> output;
    void* chunk = nullptr;           // the device's copy while it is open
    HssSample* nextWithChunk = nullptr;
};

// As ParseWave, the samples left in `data`, which must outlive the sample.
HssSample* ParseLentWave(const uint8_t* data, size_t size);

// Converts a sample for the output rate once (stereo 16-bit, linear interpolation).
const std::vector<int16_t>& SampleForOutput(HssSample* sample, int rate);
// Whether SampleForOutput gives any frames, without converting.
bool SampleHasOutput(const HssSample* sample, int rate);

// Called before a module or sample is freed: the speaker stops using it.
void AudioReleaseModule(const HssModule* module);
void AudioReleaseSample(HssSample* sample);
