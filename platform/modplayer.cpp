// Four-channel ProTracker modules: the parser and a deterministic player.
//
// Timing follows the tracker: a row lasts `speed` ticks, a tick lasts
// 2.5 / tempo seconds. Row effects act on tick 0, slides and modulations on
// the following ticks. A pass ends at the end of the order list or when a
// jump leads to a row already played in this pass; a looping player then
// starts again from its initial state, so every pass sounds the same.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio_internal.h"

namespace {

// Periods of the three octaves at finetune 0.
constexpr int kBasePeriods[36] = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
};
constexpr int kNotes = 36;
constexpr int kMinPeriod = 113;
constexpr int kMaxPeriod = 856;
// Dividing by the period gives the playback rate: period 428 plays about 8287 sample bytes a
// second.
constexpr uint64_t kPaulaClock = 3546895;   // PAL clock / 2: sample bytes per second x period

// The positive half of a sine; Wave negates it for the second half.
constexpr int kSine[32] = {
    0,   25,  50,  74,  98,  120, 142, 162, 180, 197, 212, 225, 236, 244, 250, 254,
    255, 254, 250, 244, 236, 225, 212, 197, 180, 162, 142, 120, 98,  74,  50,  25,
};

// Pattern loops go back to rows already played without a Visited check, so loops in several
// channels could keep restarting each other. This cap ends such a pass.
constexpr uint32_t kMaxRowsPerPass = MOD_MAX_ORDERS * MOD_ROWS * 8;

struct PeriodTable {
    int periods[16][kNotes];
};

// Built once, at first use. One finetune step is an eighth of a semitone, a factor of 2^(1/96): at
// finetune -8 the period 428 becomes 453, the next lower note. Finetune 0 takes the base periods
// unrounded.
const PeriodTable& Periods() {
    static const PeriodTable table = [] {
        PeriodTable t{};
        for (int f = -8; f < 8; ++f) {
            for (int n = 0; n < kNotes; ++n) {
                t.periods[f + 8][n] =
                    f == 0 ? kBasePeriods[n]
                           : static_cast<int>(std::lround(kBasePeriods[n] * std::pow(2.0, -f / 96.0)));
            }
        }
        return t;
    }();
    return table;
}

// Finds the nearest finetune 0 period, so slightly odd values still name a note: 430 gives index
// 12 (428). On a tie the lower index stays.
int NoteOfPeriod(int period) {
    int best = 0;
    for (int n = 1; n < kNotes; ++n) {
        if (std::abs(kBasePeriods[n] - period) < std::abs(kBasePeriods[best] - period)) best = n;
    }
    return best;
}

// Reads the low four bits as two's complement: 7 stays 7, 8 becomes -8 and 15 becomes -1.
int SignedNibble(int v) { return (v & 8) ? (v & 15) - 16 : (v & 15); }

// One cycle is 64 positions. Shape 1 falls from 255 to -249, shapes 2 and 3 are square. Bit 2 of
// the shape is masked off here; Trigger reads it.
int Wave(int shape, int pos) {
    pos &= 63;
    switch (shape & 3) {
    case 0: return pos < 32 ? kSine[pos] : -kSine[pos - 32];
    case 1: return 255 - pos * 8;
    default: return pos < 32 ? 255 : -255;
    }
}

uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// One 64-bit word per order, one bit per row. The caller must have checked that the order lies
// inside the song.
bool Visited(const ModPlayer* p, int order, int row) { return (p->visited[order] >> row) & 1; }

void ResetChannels(ModPlayer* p) {
    for (ModChannel& c : p->channels) {
        c = ModChannel{};
        // Note 0 is a real note, so -1 stands for none.
        c.note = -1;
        c.delayedNote = -1;
    }
}

// Starts a note from the channel's current instrument and finetune, so both must be set before the
// call. Volume is left alone: a note without an instrument number keeps the volume the channel
// had.
void Trigger(ModPlayer* p, ModChannel& c, int note) {
    c.note = note;
    c.period = ModPeriod(c.finetune, note);
    c.sample = c.instrument > 0 ? &p->module->samples[c.instrument - 1] : nullptr;
    c.position = 0;
    c.active = c.sample != nullptr && SampleLength(*c.sample) != 0;
    // Waveform values of 4 and up let the modulation run on across notes instead of starting its
    // cycle again.
    if (c.vibratoWave < 4) c.vibratoPos = 0;
    if (c.tremoloWave < 4) c.tremoloPos = 0;
}

void SlidePeriod(ModChannel& c, int delta) {
    // Period 0 means no note so far; clamping it would invent one.
    if (c.period == 0) return;
    c.period = std::clamp(c.period + delta, kMinPeriod, kMaxPeriod);
}

void SlideVolume(ModChannel& c, int param) {
    int up = param >> 4, down = param & 15;
    // When both nibbles are set, up wins: 0x24 adds 2.
    c.volume = std::clamp(up ? c.volume + up : c.volume - down, 0, 64);
}

// Stops exactly on the target: from 428 towards 404 at speed 10 it passes 418 and 408, then lands
// on 404.
void TonePortamento(ModChannel& c) {
    if (c.portaTarget == 0 || c.period == 0) return;
    if (c.period < c.portaTarget) c.period = std::min(c.period + c.portaSpeed, c.portaTarget);
    else if (c.period > c.portaTarget) c.period = std::max(c.period - c.portaSpeed, c.portaTarget);
}

// Changes only outPeriod, so the note returns to its own pitch when the vibrato ends. The greatest
// depth, 15, moves the period by up to 29.
void Vibrato(ModChannel& c) {
    c.outPeriod = c.period + Wave(c.vibratoWave, c.vibratoPos) * c.vibratoDepth / 128;
    c.vibratoPos = (c.vibratoPos + c.vibratoSpeed) & 63;
}

void Tremolo(ModChannel& c) {
    c.outVolume = std::clamp(c.volume + Wave(c.tremoloWave, c.tremoloPos) * c.tremoloDepth / 64, 0, 64);
    c.tremoloPos = (c.tremoloPos + c.tremoloSpeed) & 63;
}

// A parameter of 0 repeats the last offset. The unit is 256 bytes, so 0x10 starts at byte 4096.
// Past the end of the sample, a looped one starts at its loop and any other falls silent.
void ApplySampleOffset(ModChannel& c) {
    if (c.param) c.offsetMemory = c.param;
    if (!c.active || !c.sample) return;
    uint32_t offset = static_cast<uint32_t>(c.offsetMemory) * 256;
    if (offset < SampleLength(*c.sample)) {
        c.position = static_cast<uint64_t>(offset) << 32;
    } else if (c.sample->loopLength) {
        c.position = static_cast<uint64_t>(c.sample->loopStart) << 32;
    } else {
        c.active = false;
    }
}

// Runs tick 0 of a row. It only notes jumps, breaks and loops as pending; AdvanceRow acts on them
// after the row's last tick. Channels go in order, so when two set the same thing, such as the
// tempo, the later one wins.
void ProcessRow(ModPlayer* p) {
    p->visited[p->order] |= uint64_t{1} << p->row;
    p->jumpPending = p->breakPending = p->loopJumpPending = false;
    p->breakRow = 0;
    const uint8_t* cells =
        p->module->patterns.data() +
        (static_cast<size_t>(p->module->orders[p->order]) * MOD_ROWS + p->row) * MOD_CHANNELS * 4;
    for (int i = 0; i < MOD_CHANNELS; ++i) {
        ModChannel& c = p->channels[i];
        const uint8_t* cell = cells + i * 4;
        // The instrument number is split over two bytes. The cell 11 AC 2C 40 (hex) means
        // instrument 0x12, period 0x1AC (428), effect C and parameter 0x40.
        int instrument = (cell[0] & 0xF0) | (cell[2] >> 4);
        int period = ((cell[0] & 0x0F) << 8) | cell[1];
        c.effect = cell[2] & 0x0F;
        c.param = cell[3];
        int x = c.param >> 4, y = c.param & 15;
        c.delayedNote = -1;
        // An instrument number without a note sets volume and finetune at once, but the sounding
        // sample goes on until the next Trigger.
        if (instrument) {
            c.instrument = instrument;
            c.volume = p->module->samples[instrument - 1].volume;
            c.finetune = p->module->samples[instrument - 1].finetune;
        }
        if (period) {
            int note = NoteOfPeriod(period);
            // Must come before the period is looked up below, so that this very note gets the new
            // finetune.
            if (c.effect == 0xE && x == 0x5) c.finetune = SignedNibble(y);
            // A tone portamento doesn't restart the sample; the note only becomes the target that
            // TickEffects slides to.
            if (c.effect == 0x3 || c.effect == 0x5) {
                c.portaTarget = ModPeriod(c.finetune, note);
                c.note = note;
            } else if (c.effect == 0xE && x == 0xD && y > 0) {
                // TickEffects triggers it on tick y. If the row has no such tick, the note is
                // dropped when the next row clears delayedNote.
                c.delayedNote = note;
            } else {
                Trigger(p, c, note);
                if (c.effect == 0x9) ApplySampleOffset(c);
            }
        }
        switch (c.effect) {
        case 0x3:
            // Here and in the next two effects, a zero leaves the earlier setting in force.
            if (c.param) c.portaSpeed = c.param;
            break;
        case 0x4:
            if (x) c.vibratoSpeed = x;
            if (y) c.vibratoDepth = y;
            break;
        case 0x7:
            if (x) c.tremoloSpeed = x;
            if (y) c.tremoloDepth = y;
            break;
        case 0xB:
            p->jumpPending = true;
            p->jumpOrder = c.param;
            break;
        case 0xC: c.volume = std::min(c.param, 64); break;
        case 0xD:
            p->breakPending = true;
            // The row is written in decimal digits: 0x12 means row 12, not 18.
            p->breakRow = x * 10 + y;
            if (p->breakRow >= MOD_ROWS) p->breakRow = 0;
            break;
        case 0xE:
            switch (x) {
            case 0x1: SlidePeriod(c, -y); break;
            case 0x2: SlidePeriod(c, y); break;
            case 0x4: c.vibratoWave = y; break;
            // Loop state is kept per channel. With E60 on row 4 and E62 on row 8, the count goes
            // 2, 1, 0, so rows 4 to 8 play three times in all.
            case 0x6:
                if (y == 0) {
                    c.loopRow = p->row;
                } else if (c.loopCount == 0) {
                    c.loopCount = y;
                    p->loopJumpPending = true;
                    p->loopJumpRow = c.loopRow;
                } else if (--c.loopCount > 0) {
                    p->loopJumpPending = true;
                    p->loopJumpRow = c.loopRow;
                }
                break;
            case 0x7: c.tremoloWave = y; break;
            case 0xA: c.volume = std::min(c.volume + y, 64); break;
            case 0xB: c.volume = std::max(c.volume - y, 0); break;
            case 0xC:
                if (y == 0) c.volume = 0;
                break;
            case 0xE:
                // Holds the row for y more rounds of ticks without reading its cells again: EE2 at
                // speed 6 lasts 18 ticks.
                if (!p->inDelayRepeat) p->delayLeft = y;
                break;
            default: break;
            }
            break;
        case 0xF:
            // Ignoring 0 keeps the speed at 1 or more. Values from 32 up set the tempo, so the
            // divisor in PlayerTick can't become zero.
            if (c.param == 0) break;
            if (c.param < 32) p->speed = c.param;
            else p->tempo = c.param;
            break;
        default: break;
        }
        c.outPeriod = c.period;
        c.outVolume = c.volume;
    }
}

// Runs on every tick after the first, and also on tick 0 when a row delay repeats the row. Slides
// change the stored period and volume and add up; modulations then change only the out values.
void TickEffects(ModPlayer* p, int tick) {
    for (ModChannel& c : p->channels) {
        int x = c.param >> 4, y = c.param & 15;
        switch (c.effect) {
        case 0x1: SlidePeriod(c, -c.param); break;
        case 0x2: SlidePeriod(c, c.param); break;
        case 0x3: TonePortamento(c); break;
        case 0x5:
            TonePortamento(c);
            SlideVolume(c, c.param);
            break;
        case 0x6: SlideVolume(c, c.param); break;
        case 0xA: SlideVolume(c, c.param); break;
        case 0xE:
            // With y = 3 the sample restarts on ticks 3, 6 and so on. Testing y first avoids a
            // division by zero.
            if (x == 0x9 && y && tick % y == 0 && c.sample) {
                c.position = 0;
                c.active = SampleLength(*c.sample) != 0;
            } else if (x == 0xC && tick == y) {
                c.volume = 0;
            } else if (x == 0xD && tick == y && c.delayedNote >= 0) {
                Trigger(p, c, c.delayedNote);
                c.delayedNote = -1;
            }
            break;
        default: break;
        }
        // Taken after the slides, so this tick already sounds with their result.
        c.outPeriod = c.period;
        c.outVolume = c.volume;
        // Effect 0 with parameter 0 is an empty cell. Otherwise 0x47 cycles through the note, 4
        // semitones up and 7 semitones up. It builds on c.note, so earlier period slides aren't
        // heard in it.
        if (c.effect == 0x0 && c.param && c.note >= 0) {
            int phase = tick % 3;
            int note = std::min(c.note + (phase == 1 ? x : phase == 2 ? y : 0), kNotes - 1);
            c.outPeriod = ModPeriod(c.finetune, note);
        } else if (c.effect == 0x4 || c.effect == 0x6) {
            Vibrato(c);
        } else if (c.effect == 0x7) {
            Tremolo(c);
        }
    }
}

// Only sets a flag, so the frames of the current tick are still rendered. PlayerTick acts on it at
// its next call, and ModulePassFrames stops at it.
void EndPass(ModPlayer* p) { p->passEndPending = true; }

void AdvanceRow(ModPlayer* p) {
    ++p->rowsThisPass;
    int order = p->order, row = p->row;
    if (p->jumpPending || p->breakPending) {
        // Jump and break combine: B05 and D12 on one row lead to order 5, row 12. A break alone
        // goes to the next order, a jump alone to row 0.
        order = p->jumpPending ? p->jumpOrder : p->order + 1;
        row = p->breakPending ? p->breakRow : 0;
    } else if (p->loopJumpPending) {
        // A loop returns to played rows on purpose, so only the row cap can end the pass here.
        p->row = p->loopJumpRow;
        if (p->rowsThisPass > kMaxRowsPerPass) EndPass(p);
        return;
    } else if (++row >= MOD_ROWS) {
        order = p->order + 1;
        row = 0;
    } else {
        p->row = row;
        if (p->rowsThisPass > kMaxRowsPerPass) EndPass(p);
        return;
    }
    // The song length must be tested first: a jump parameter can be as high as 255, and Visited
    // would use it as an index.
    if (order >= p->module->songLength || Visited(p, order, row) || p->rowsThisPass > kMaxRowsPerPass) {
        EndPass(p);
        return;
    }
    p->order = order;
    p->row = row;
}

// Turns the period into sample bytes per output frame, in 32.32 fixed point: period 428 at 44100
// Hz gives about 0.188. A channel without a period gets step 0, which MixChannel skips.
void UpdateSteps(ModPlayer* p) {
    for (ModChannel& c : p->channels) {
        int period = std::clamp(c.outPeriod, 28, 3424);
        c.step = c.outPeriod > 0 ? (kPaulaClock << 32) / (static_cast<uint64_t>(period) * p->rate) : 0;
    }
}

// Mixes one channel into the accumulators (weights for the left and right side).
void MixChannel(ModChannel& c, int32_t* left, int32_t* right, size_t frames, int wl, int wr) {
    if (!c.active || !c.sample || c.step == 0) return;
    const ModSample& s = *c.sample;
    const int8_t* d = SampleBytes(s);
    const bool looped = s.loopLength != 0;
    // A looped sample never plays the bytes behind its loop.
    const uint32_t end = looped ? s.loopStart + s.loopLength : static_cast<uint32_t>(SampleLength(s));
    const int volume = c.outVolume;
    for (size_t i = 0; i < frames; ++i) {
        uint32_t index = static_cast<uint32_t>(c.position >> 32);
        if (index >= end) {
            if (!looped) {
                c.active = false;
                return;
            }
            uint64_t start = static_cast<uint64_t>(s.loopStart) << 32;
            // The remainder keeps the overshoot, fraction included, even when a step is longer
            // than the loop. With a loop of 50 bytes at 100, position 153.5 becomes 103.5.
            c.position = start + (c.position - start) % (static_cast<uint64_t>(s.loopLength) << 32);
            index = static_cast<uint32_t>(c.position >> 32);
        }
        uint32_t next = index + 1;
        // The byte after the last is the loop's first, so the join is interpolated too; a one-shot
        // sample runs towards 0.
        int s1 = 0;
        if (next < end) s1 = d[next];
        else if (looped) s1 = d[s.loopStart];
        int s0 = d[index];
        int frac = static_cast<int>((c.position >> 16) & 0xFFFF);
        // Halfway between 10 and 20 this gives 3840, which is 15 * 256.
        int v = (s0 * 65536 + (s1 - s0) * frac) >> 8;   // 16-bit scale
        v = v * volume / 64;
        left[i] += v * wl;
        if (right) right[i] += v * wr;
        c.position += c.step;
    }
}

void MixTick(ModPlayer* p, int16_t* out, size_t frames, int channels) {
    // Amiga panning: channels 0 and 3 left, 1 and 2 right, with a little crossfeed.
    static constexpr int kWeightLeft[MOD_CHANNELS] = {3, 1, 1, 3};
    // Dividing by 4 below gives a channel three quarters on its near side and one quarter on the
    // other; in mono each gets half. Four loud channels can still exceed 16 bits, hence the
    // clamps.
    static constexpr int kWeightRight[MOD_CHANNELS] = {1, 3, 3, 1};
    // Long requests are mixed in blocks of up to 256 frames, so the buffers can stay on the stack.
    int32_t left[256], right[256];
    while (frames > 0) {
        size_t n = std::min<size_t>(frames, 256);
        std::fill_n(left, n, 0);
        std::fill_n(right, n, 0);
        for (int i = 0; i < MOD_CHANNELS; ++i) {
            if (channels == 2) MixChannel(p->channels[i], left, right, n, kWeightLeft[i], kWeightRight[i]);
            else MixChannel(p->channels[i], left, nullptr, n, 2, 0);
        }
        for (size_t i = 0; i < n; ++i) {
            if (channels == 2) {
                out[2 * i] = static_cast<int16_t>(std::clamp(left[i] / 4, -32768, 32767));
                out[2 * i + 1] = static_cast<int16_t>(std::clamp(right[i] / 4, -32768, 32767));
            } else {
                out[i] = static_cast<int16_t>(std::clamp(left[i] / 4, -32768, 32767));
            }
        }
        out += n * channels;
        frames -= n;
    }
}

}  // namespace

// Both arguments are clamped, so no caller can index outside the table.
int ModPeriod(int finetune, int note) {
    return Periods().periods[std::clamp(finetune, -8, 7) + 8][std::clamp(note, 0, kNotes - 1)];
}

namespace {

// With `lent`, the samples point into the caller's bytes, which must then outlive the module;
// otherwise they are copied. The patterns are copied either way.
HssModule* ParseModuleData(const uint8_t* data, size_t size, bool lent) {
    if (!data || size < static_cast<size_t>(MOD_HEADER_SIZE)) return nullptr;
    static const char* const kTags[] = {"M.K.", "M!K!", "4CHN", "FLT4"};
    bool tagOk = false;
    for (const char* tag : kTags) tagOk = tagOk || std::memcmp(data + 1080, tag, 4) == 0;
    if (!tagOk) return nullptr;
    int songLength = data[950];
    if (songLength < 1 || songLength > MOD_MAX_ORDERS) return nullptr;
    int highest = 0;
    // The whole order table counts, including entries past the song length, because the samples
    // start after the highest pattern named anywhere: a highest entry of 5 means six stored
    // patterns.
    for (int i = 0; i < MOD_MAX_ORDERS; ++i) {
        if (data[952 + i] >= MOD_MAX_ORDERS) return nullptr;
        highest = std::max<int>(highest, data[952 + i]);
    }
    size_t offset = MOD_HEADER_SIZE + static_cast<size_t>(highest + 1) * MOD_PATTERN_SIZE;
    if (offset > size) return nullptr;

    // Refusing too high instrument numbers here lets ProcessRow and Trigger index the samples
    // without a check.
    for (size_t cell = MOD_HEADER_SIZE; cell < offset; cell += 4) {
        if (((data[cell] & 0xF0) | (data[cell + 2] >> 4)) > MOD_SAMPLES) return nullptr;
    }

    auto* module = new HssModule;
    module->songLength = songLength;
    std::memcpy(module->orders, data + 952, MOD_MAX_ORDERS);
    module->patternCount = highest + 1;
    module->patterns.assign(data + MOD_HEADER_SIZE, data + offset);
    for (int i = 0; i < MOD_SAMPLES; ++i) {
        const uint8_t* h = data + 20 + i * 30;
        // Lengths are stored in 16-bit words: 0x0100 means 512 bytes.
        size_t length = size_t{Be16(h + 22)} * 2;
        uint32_t loopStart = uint32_t{Be16(h + 26)} * 2;
        uint32_t loopLength = uint32_t{Be16(h + 28)} * 2;
        ModSample& s = module->samples[i];
        s.finetune = SignedNibble(h[24]);
        s.volume = h[25];
        // A loop of one word or less means no loop; it is stored as length 0, which the mixer
        // tests.
        bool loops = loopLength > 2;
        // offset never exceeds size, so the subtraction can't wrap.
        if (s.volume > 64 || length > size - offset || (loops && loopStart + loopLength > length)) {
            delete module;
            return nullptr;
        }
        const auto* bytes = reinterpret_cast<const int8_t*>(data + offset);
        if (lent) {
            s.lent = bytes;
            s.lentLength = length;
        } else {
            s.data.assign(bytes, bytes + length);
        }
        s.loopStart = loops ? loopStart : 0;
        s.loopLength = loops ? loopLength : 0;
        // The sample bytes lie one after another, in the order of their headers.
        offset += length;
    }
    return module;
}

}  // namespace

HssModule* ParseModule(const uint8_t* data, size_t size) {
    return ParseModuleData(data, size, false);
}

HssModule* ParseLentModule(const uint8_t* data, size_t size) {
    return ParseModuleData(data, size, true);
}

void FreeModule(HssModule* module) {
    if (!module) return;
    // Must come before the delete, while the pointer is still valid.
    AudioReleaseModule(module);
    delete module;
}

// Clears all playing state. The starting speed and tempo make a tick 20 ms and a row 120 ms.
// Without a module or a positive rate the player counts as finished at once.
void PlayerStart(ModPlayer* p, const HssModule* module, int rate, bool loop) {
    *p = ModPlayer{};
    p->module = module;
    p->rate = rate;
    p->loop = loop;
    p->finished = module == nullptr || rate <= 0;
    p->speed = 6;
    p->tempo = 125;
    ResetChannels(p);
}

// Prepares the channels for one tick and returns its length in frames; the caller mixes that many
// before calling again. It returns 0 once finished.
size_t PlayerTick(ModPlayer* p) {
    if (p->passEndPending) {
        if (!p->loop) {
            p->finished = true;
            p->passEndPending = false;
        } else {
            // The arguments are passed by value, so they survive PlayerStart clearing the player
            // they came from.
            PlayerStart(p, p->module, p->rate, true);
        }
    }
    if (p->finished) return 0;
    if (p->tick == 0 && !p->inDelayRepeat) ProcessRow(p);
    else TickEffects(p, p->tick);
    UpdateSteps(p);
    // This is rate * 2.5 / tempo in whole numbers, with the remainder carried on so that timing
    // doesn't drift. At 11025 Hz and tempo 125 a tick is 220.5 frames, so ticks alternate between
    // 220 and 221.
    uint32_t total = static_cast<uint32_t>(p->rate) * 5 + p->tickRemainder;
    uint32_t divisor = static_cast<uint32_t>(p->tempo) * 2;
    size_t frames = total / divisor;
    p->tickRemainder = total % divisor;
    if (++p->tick >= p->speed) {
        p->tick = 0;
        if (p->delayLeft > 0) {
            --p->delayLeft;
            p->inDelayRepeat = true;
        } else {
            p->inDelayRepeat = false;
            AdvanceRow(p);
        }
    }
    return frames;
}

// A tick cut off by the end of the buffer continues in the next call through tickFramesLeft, so
// the buffer size doesn't affect the timing.
void PlayerRender(ModPlayer* p, int16_t* out, size_t frames, int channels) {
    while (frames > 0) {
        if (p->tickFramesLeft == 0) {
            p->tickFramesLeft = PlayerTick(p);
            if (p->tickFramesLeft == 0) {
                // With no frames to come, the rest of the buffer becomes silence.
                std::fill_n(out, frames * channels, int16_t{0});
                return;
            }
        }
        size_t n = std::min(frames, p->tickFramesLeft);
        MixTick(p, out, n, channels);
        p->tickFramesLeft -= n;
        out += n * channels;
        frames -= n;
    }
}

void RenderModule(const HssModule* module, int rate, int16_t* out, size_t frames) {
    if (!out) return;
    // All playing state lives in this local player, so the module isn't changed. A null module
    // renders silence.
    ModPlayer player;
    PlayerStart(&player, module, rate, true);
    PlayerRender(&player, out, frames, 1);
}

size_t ModulePassFrames(const HssModule* module, int rate) {
    if (!module || rate <= 0) return 0;
    ModPlayer player;
    PlayerStart(&player, module, rate, true);
    size_t total = 0;
    // Counts ticks without mixing them. The flag is seen before the next PlayerTick would restart
    // the song, and the row cap makes sure that it is set at some point.
    do {
        total += PlayerTick(&player);
    } while (!player.passEndPending);
    return total;
}
