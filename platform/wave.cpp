// WAVE samples: RIFF files with PCM data, 8 or 16 bits, mono or stereo, any
// rate. Decoded to 16-bit at load (a sample of the program's resources, which
// stay in place, when first played); converted to the device's stereo rate
// once, when first played.
#include <bit>
#include <cstring>

#include "platform/audio_internal.h"

namespace {

// Read byte by byte, so neither the host's byte order nor the alignment of `p` matters.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint32_t kMinRate = 1000;
constexpr uint32_t kMaxRate = 192000;

// The stored samples as 16-bit values.
void DecodePcm(HssSample* sample, const uint8_t* samples, int bits) {
    size_t values = sample->frames * sample->channels;
    sample->pcm.resize(values);
    int16_t* pcm = sample->pcm.data();
    if (bits == 8) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (size_t i = 0; i < values; ++i) pcm[i] = static_cast<int16_t>((samples[i] - 128) * 256);
    } else if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(pcm, samples, values * 2);   // already little-endian 16-bit values
    } else {
        for (size_t i = 0; i < values; ++i) pcm[i] = static_cast<int16_t>(Le16(samples + 2 * i));
    }
}

// Returns null for anything malformed or unsupported, else a new sample that FreeWave deletes. A
// lent sample only points into `data`, which must then outlive it.
HssSample* ParseWaveData(const uint8_t* data, size_t size, bool lent) {
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return nullptr;
    }
    uint32_t riffSize = Le32(data + 4);
    // Bytes past the RIFF size are ignored. From here `end` is at least 12 and at most `size`,
    // which the chunk walk relies on.
    if (riffSize < 4 || riffSize > size - 8) return nullptr;
    const size_t end = size_t{8} + riffSize;
    const uint8_t* format = nullptr;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    size_t pos = 12;
    // `pos` never passes `end`, so the unsigned difference cannot wrap; a rest too short for a
    // chunk header ends the walk.
    while (end - pos >= 8) {
        const uint8_t* chunk = data + pos;
        size_t length = Le32(chunk + 4);
        size_t body = pos + 8;
        if (length > end - body) return nullptr;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (format || length < 16) return nullptr;
            format = data + body;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (samples) return nullptr;
            samples = data + body;
            sampleBytes = length;
        }
        pos = body + length;
        // A chunk of odd length is followed by a pad byte, which may be absent after the last
        // chunk.
        if (length & 1) {
            if (pos == end) break;
            ++pos;
        }
    }
    if (!format || !samples) return nullptr;
    uint16_t tag = Le16(format);
    uint16_t channels = Le16(format + 2);
    uint32_t rate = Le32(format + 4);
    uint16_t blockAlign = Le16(format + 12);
    uint16_t bits = Le16(format + 14);
    // The blockAlign test also keeps the division below from dividing by zero: 16-bit stereo must
    // give 4.
    if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < kMinRate ||
        rate > kMaxRate || blockAlign != channels * bits / 8) {
        return nullptr;
    }

    auto* sample = new HssSample;
    sample->rate = static_cast<int>(rate);
    sample->channels = channels;
    // An incomplete frame at the end of the data is dropped.
    sample->frames = sampleBytes / blockAlign;
    if (lent) {
        sample->lent = samples;
        sample->lentBits = bits;
    } else {
        DecodePcm(sample, samples, bits);
    }
    return sample;
}

}  // namespace

HssSample* ParseWave(const uint8_t* data, size_t size) {
    return ParseWaveData(data, size, false);
}

HssSample* ParseLentWave(const uint8_t* data, size_t size) {
    return ParseWaveData(data, size, true);
}

void FreeWave(HssSample* sample) {
    if (!sample) return;
    AudioReleaseSample(sample);
    delete sample;
}

bool SampleHasOutput(const HssSample* s, int rate) {
    return s->frames != 0 && rate > 0;
}

// Keeps the result for one rate only: asking for another rate rebuilds the vector behind the
// returned reference.
const std::vector<int16_t>& SampleForOutput(HssSample* s, int rate) {
    if (s->outputRate == rate) return s->output;
    s->outputRate = rate;
    s->output.clear();
    if (!SampleHasOutput(s, rate)) return s->output;
    if (s->lent && s->pcm.empty()) DecodePcm(s, s->lent, s->lentBits);
    // Positions are 32.32 fixed point: from 22050 to 44100 Hz the step is 0x80000000, half a
    // frame, so each stored frame yields two.
    const uint64_t step = (static_cast<uint64_t>(s->rate) << 32) / static_cast<uint64_t>(rate);
    const uint64_t total = static_cast<uint64_t>(s->frames) << 32;
    // Must equal the passes of the loop below, which writes through a bare pointer; hence the
    // rounding up.
    const uint64_t count = total / step + (total % step != 0);   // a frame for each step below the end
    s->output.resize(static_cast<size_t>(count) * 2);
    int16_t* out = s->output.data();
    const int16_t* pcm = s->pcm.data();
    const size_t channels = static_cast<size_t>(s->channels);
    for (uint64_t pos = 0; pos < total; pos += step) {
        size_t i = static_cast<size_t>(pos >> 32);
        int64_t frac = static_cast<int64_t>((pos >> 16) & 0xFFFF);
        // The last frame has no successor and is blended with itself.
        size_t j = i + 1 < s->frames ? i + 1 : i;
        for (size_t c = 0; c < 2; ++c) {
            size_t ch = channels == 2 ? c : 0;
            // Linear blend by the top 16 bits of the fraction: 100 and 200 at 0x8000 give 150.
            int64_t a = pcm[i * channels + ch];
            int64_t b = pcm[j * channels + ch];
            *out++ = static_cast<int16_t>(a + (((b - a) * frac) >> 16));
        }
    }
    // The swap gives the memory back, which clear() need not do.
    if (s->lent) std::vector<int16_t>().swap(s->pcm);   // decoded again if ever needed
    return s->output;
}
