// Small modules and WAVE files built in memory for the sound tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace audiotest {

// Builds sound files byte by byte, so a test can set or spoil any field before the bytes reach a
// parser. A ModBuilder collects orders, patterns and samples, takes notes through Cell, and Build
// then lays everything out as one module. MakeWave does the same from a WaveSpec, appending chunks
// through the little-endian Put helpers. Neither builder checks its input, which lets tests
// describe broken files on purpose.
constexpr int kC2 = 428, kE2 = 339, kG2 = 285, kD2 = 381;

struct ModBuilder {
    struct Sample {
        std::vector<int8_t> data;
        int volume = 64, finetune = 0;
        int loopStart = 0, loopLength = 2;   // bytes
    };
    std::vector<uint8_t> orders;
    int patternCount;
    std::vector<uint8_t> patterns;
    Sample samples[31];
    std::string tag = "M.K.";

    ModBuilder(int patternCount_, std::vector<uint8_t> orders_)
        : orders(std::move(orders_)), patternCount(patternCount_), patterns(size_t(patternCount_) * 1024, 0) {}

    void Cell(int pattern, int row, int channel, int sample, int period, int effect = 0, int param = 0) {
        // A pattern is 64 rows of four 4-byte cells, 1024 bytes. Pattern 1, row 8, channel 1
        // starts at (64 + 8) * 16 + 4 = 1156.
        uint8_t* c = &patterns[(size_t(pattern) * 64 + row) * 16 + channel * 4];
        // The sample number is split: its high nibble shares this byte with the top four period
        // bits, its low nibble sits above the effect. Sample 1 at period 428 (0x1AC) gives 01 AC
        // 10 00.
        c[0] = uint8_t((sample & 0xF0) | ((period >> 8) & 0x0F));
        c[1] = uint8_t(period & 0xFF);
        c[2] = uint8_t(((sample & 0x0F) << 4) | (effect & 0x0F));
        c[3] = uint8_t(param);
    }

    std::vector<uint8_t> Build() const {
        std::vector<uint8_t> out(1084, 0);
        std::memcpy(out.data(), "test tune", 9);
        for (int i = 0; i < 31; ++i) {
            uint8_t* h = &out[20 + i * 30];
            const Sample& s = samples[i];
            // Lengths and loop points are stored big-endian in 16-bit words, hence the halving.
            // Keep sample data even in length, since every byte of it is appended below.
            size_t words = s.data.size() / 2;
            h[22] = uint8_t(words >> 8);
            h[23] = uint8_t(words);
            // A signed finetune is kept as a four-bit two's complement value: -8 becomes 8.
            h[24] = uint8_t(s.finetune & 15);
            h[25] = uint8_t(s.volume);
            h[26] = uint8_t((s.loopStart / 2) >> 8);
            h[27] = uint8_t(s.loopStart / 2);
            h[28] = uint8_t((s.loopLength / 2) >> 8);
            h[29] = uint8_t(s.loopLength / 2);
        }
        out[950] = uint8_t(orders.size());
        out[951] = 127;
        for (size_t i = 0; i < orders.size() && i < 128; ++i) out[952 + i] = orders[i];
        std::memcpy(&out[1080], tag.data(), 4);
        out.insert(out.end(), patterns.begin(), patterns.end());
        // Sample data follows the patterns in header order without separators, so a wrong length
        // in one header shifts all later samples.
        for (const Sample& s : samples) {
            for (int8_t v : s.data) out.push_back(uint8_t(v));
        }
        return out;
    }
};

// A looping square wave of 32 bytes.
inline std::vector<int8_t> SquareWave() {
    std::vector<int8_t> d(32);
    for (int i = 0; i < 32; ++i) d[i] = i < 16 ? 100 : -100;
    return d;
}

// Two patterns, notes on all four channels, one sample.
inline ModBuilder Tune() {
    ModBuilder b(2, {0, 1});
    b.samples[0].data = SquareWave();
    b.samples[0].loopStart = 0;
    b.samples[0].loopLength = 32;
    b.Cell(0, 0, 0, 1, kC2);
    b.Cell(0, 16, 1, 1, kE2);
    b.Cell(0, 32, 2, 1, kG2, 0x4, 0x46);
    b.Cell(0, 48, 3, 1, kD2, 0xA, 0x02);
    b.Cell(1, 0, 0, 1, kG2, 0x0, 0x37);
    b.Cell(1, 8, 1, 1, kC2, 0x3, 0x08);
    // Sample 0 and period 0 mean no new note; the cell only sets the volume of channel 2 to 0.
    b.Cell(1, 40, 2, 0, 0, 0xC, 0x00);
    return b;
}

struct WaveSpec {
    uint16_t format = 1, channels = 1;
    uint32_t rate = 11025;
    uint16_t bits = 8;
    int blockAlign = -1;            // -1: channels x bits / 8
    int fmtSize = 16;
    std::vector<uint8_t> data;
    bool junkBefore = false;        // an odd-sized chunk with its pad byte before "fmt "
    bool withFmt = true, withData = true;
    int dataSizeExtra = 0;          // added to the declared data size
    int riffSizeExtra = 0;
};

inline void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}
inline void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
inline void PutTag(std::vector<uint8_t>& v, const char* t) {
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(t[i]));
}

inline std::vector<uint8_t> MakeWave(const WaveSpec& s) {
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    if (s.junkBefore) {
        PutTag(body, "LIST");
        Put32(body, 3);
        body.insert(body.end(), {1, 2, 3, 0});
    }
    if (s.withFmt) {
        PutTag(body, "fmt ");
        Put32(body, uint32_t(s.fmtSize));
        // Only a negative blockAlign is replaced, so a test can still ask for 0. The byte rate
        // below uses the same value.
        int align = s.blockAlign >= 0 ? s.blockAlign : s.channels * s.bits / 8;
        Put16(body, s.format);
        Put16(body, s.channels);
        Put32(body, s.rate);
        Put32(body, s.rate * uint32_t(align));
        Put16(body, uint16_t(align));
        Put16(body, s.bits);
        // The sixteen standard bytes are written whatever fmtSize says; a larger size adds zeros,
        // a smaller one only changes the declared length.
        for (int i = 16; i < s.fmtSize; ++i) body.push_back(0);
    }
    if (s.withData) {
        PutTag(body, "data");
        Put32(body, uint32_t(int(s.data.size()) + s.dataSizeExtra));
        body.insert(body.end(), s.data.begin(), s.data.end());
        // Chunks start at even offsets. The pad byte is left out of the declared data size but is
        // counted in the RIFF size.
        if (s.data.size() & 1) body.push_back(0);
    }
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, uint32_t(int(body.size()) + s.riffSizeExtra));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A short, loud 16-bit mono click at 22050 Hz.
inline std::vector<uint8_t> Click(size_t frames = 200) {
    WaveSpec s;
    s.rate = 22050;
    s.bits = 16;
    for (size_t i = 0; i < frames; ++i) {
        // The sign flips every ten frames, starting negative, so the first sample is -12000.
        int16_t v = (i / 10) % 2 ? 12000 : -12000;
        s.data.push_back(uint8_t(v));
        s.data.push_back(uint8_t(uint16_t(v) >> 8));
    }
    return MakeWave(s);
}

}  // namespace audiotest
