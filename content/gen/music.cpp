// The 39 music tracks as four-channel ProTracker modules ("M.K."): a few
// synthesized instruments and a small sequencer that writes chords, a bass,
// a melody and drums from each track's style. Only plain notes, Cxx volume,
// Fxx speed/tempo and a final B00 are used.
#include <algorithm>
#include <string>

#include "content/gen/content.h"
#include "content/gen/synth.h"

int SineByte(int phase) {
    // Bhaskara's approximation on degrees: sin d ~ 4d(180-d) / (40500 - d(180-d))
    phase &= 255;
    int half = phase < 128 ? 1 : -1;
    int d = (phase & 127) * 180 / 128;
    int p = d * (180 - d);
    int s = 4 * p * 127 / (40500 - p);
    return half * s;
}

int AudioResourceId(int n) {
    // place of n's text among "1".."39" sorted as text
    int place = 0;
    std::string t = std::to_string(n);
    for (int m = 1; m <= 39; ++m)
        if (std::to_string(m) < t)
            ++place;
    return 129 + place;
}

namespace {

// ---------------------------------------------------------------- instruments

enum Instrument {
    INS_SQUARE = 1,   // bright lead
    INS_FLUTE,        // soft triangle
    INS_BASS,         // saw bass
    INS_ORGAN,        // square harmonics
    INS_KICK,
    INS_SNARE,
    INS_HAT,
    INS_BELL,         // one-shot, decaying
    INS_STRINGS,      // mellow saw
    INS_PLUCK,        // one-shot pluck
    INS_COUNT_PLUS_ONE
};

struct Sample {
    std::string name;
    std::vector<int8_t> data;
    int volume;
    int loopStart;   // in bytes; loopLength 0 = no loop
    int loopLength;
};

int8_t Clip(int v) {
    return static_cast<int8_t>(v < -127 ? -127 : (v > 127 ? 127 : v));
}

// One cycle is 32 samples, so at C-2 (8287 Hz playback) it sounds at about
// 259 Hz, close to middle C; several cycles make the loop.
Sample Waveform(const char* name, int kind, int volume) {
    Sample s{name, {}, volume, 0, 0};
    const int cycle = 32, cycles = 8;
    for (int i = 0; i < cycle * cycles; ++i) {
        int ph = (i % cycle) * 256 / cycle;
        int v = 0;
        switch (kind) {
        case 0: v = (i % cycle) < cycle / 4 ? 90 : -40; break;                         // pulse
        case 1: v = ph < 128 ? ph * 2 - 128 : 383 - ph * 2; v = v * 3 / 4; break;     // triangle
        case 2: v = 100 - (i % cycle) * 200 / cycle; break;                            // saw
        case 3: v = (SineByte(ph) + SineByte(ph * 2) / 2 + SineByte(ph * 4) / 4) * 2 / 3; break;
        default: v = (100 - (i % cycle) * 200 / cycle) / 2 + SineByte(ph) / 3; break;   // soft saw
        }
        s.data.push_back(Clip(v));
    }
    s.loopStart = 0;
    s.loopLength = static_cast<int>(s.data.size());
    return s;
}

Sample Drum(const char* name, int kind, int volume) {
    Sample s{name, {}, volume, 0, 0};
    uint32_t noise = 0x1234567u + static_cast<uint32_t>(kind);
    int length = kind == 0 ? 2400 : (kind == 1 ? 2600 : 900);
    int phase = 0;
    int low = 0;
    for (int i = 0; i < length; ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        int n = static_cast<int>(noise & 255) - 128;
        int env = 127 * (length - i) / length;
        int v = 0;
        if (kind == 0) {   // kick: falling sine
            int inc = 12 - i * 10 / length;
            phase += inc;
            v = SineByte(phase) * env / 127;
        } else if (kind == 1) {   // snare: noise and a body tone
            phase += 9;
            low = (low * 3 + n) / 4;
            v = (low + SineByte(phase) / 3) * env * env / (127 * 127);
        } else {   // hat: bright noise, fast decay
            v = (n - low) / 2 * env * env / (127 * 127);
            low = n;
        }
        s.data.push_back(Clip(v));
    }
    return s;
}

Sample Decaying(const char* name, int kind, int volume) {
    Sample s{name, {}, volume, 0, 0};
    int length = kind == 0 ? 6000 : 3000;
    for (int i = 0; i < length; ++i) {
        int ph = (i % 32) * 8;
        int env = 127 * (length - i) / length;
        int v;
        if (kind == 0)   // bell: sine with an inharmonic overtone
            v = (SineByte(ph) + SineByte((i * 8 * 27 / 10) & 255) / 3) * env / 160;
        else   // pluck: bright at first, rounder later
            v = ((i % 32) < 16 ? 80 : -80) * env / 127 * (length - i) / length + SineByte(ph) * env / 300;
        s.data.push_back(Clip(v));
    }
    return s;
}

std::vector<Sample> Instruments() {
    std::vector<Sample> v(10);
    v[0] = Waveform("lead", 0, 44);
    v[1] = Waveform("flute", 1, 56);
    v[2] = Waveform("bass", 2, 52);
    v[3] = Waveform("organ", 3, 46);
    v[4] = Drum("kick", 0, 60);
    v[5] = Drum("snare", 1, 44);
    v[6] = Drum("hat", 2, 30);
    v[7] = Decaying("bell", 0, 56);
    v[8] = Waveform("strings", 4, 40);
    v[9] = Decaying("pluck", 1, 50);
    return v;
}

// ---------------------------------------------------------------- notes

// Periods of octaves 1..3 (C-1 .. B-3).
const int kPeriods[36] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                          428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                          214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

struct Cell {
    int note = -1;   // 0..35 into kPeriods, -1 none
    int instrument = 0;
    int effect = 0;
    int param = 0;
};

struct Pattern {
    Cell cells[64][4];
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
const int kHarmonic[7] = {0, 2, 3, 5, 7, 8, 11};

struct Style {
    const char* mood;
    int tempo;      // beats per minute (Fxx >= 32)
    int speed;      // ticks per row
    int root;       // 0 = C
    int scale;      // 0 major, 1 minor, 2 dorian, 3 harmonic minor
    int lead;       // instrument of the melody
    int harmony;    // instrument of the chords
    int drums;      // 0 none, 1 gentle, 2 march, 3 driving, 4 waltz-like
    int density;    // melody notes per bar, 2..8
    int progression;
    int patterns;   // distinct patterns
};

// Progressions as scale degrees (0-based), four bars each, two variants per track.
const int kProgressions[8][2][4] = {
    {{0, 4, 5, 3}, {0, 3, 4, 0}},   // bright pop
    {{0, 5, 2, 6}, {0, 3, 4, 0}},   // minor epic
    {{0, 3, 0, 4}, {3, 4, 0, 0}},   // plain
    {{0, 6, 5, 4}, {0, 3, 6, 0}},   // descending minor
    {{0, 0, 3, 4}, {5, 3, 4, 0}},   // march
    {{0, 2, 3, 1}, {0, 5, 1, 4}},   // wistful
    {{0, 1, 0, 6}, {0, 1, 6, 0}},   // modal sway
    {{0, 4, 0, 4}, {3, 3, 4, 0}},   // tonic-dominant jig
};

// Track n at index n-1.
const Style kStyles[39] = {
    {"menu: light catchy title", 140, 6, 0, 0, INS_SQUARE, INS_STRINGS, 2, 6, 0, 4},
    {"caught: tense mock-menace", 120, 6, 9, 3, INS_ORGAN, INS_BASS, 2, 4, 3, 3},
    {"death: sombre mock-funeral", 80, 6, 2, 1, INS_ORGAN, INS_STRINGS, 1, 2, 3, 3},
    {"palace meanwhile: pompous court", 110, 6, 7, 0, INS_SQUARE, INS_ORGAN, 2, 4, 4, 3},
    {"armour: swaggering fanfare", 130, 6, 10, 0, INS_SQUARE, INS_STRINGS, 2, 5, 4, 3},
    {"shield: magical shimmer", 90, 6, 4, 0, INS_BELL, INS_STRINGS, 0, 4, 5, 3},
    {"painting: romantic wistful", 84, 6, 5, 0, INS_FLUTE, INS_STRINGS, 1, 3, 5, 3},
    {"brunette: sultry cheeky", 96, 6, 2, 2, INS_FLUTE, INS_PLUCK, 1, 4, 6, 3},
    {"squirrel: playful woodland", 150, 6, 7, 0, INS_FLUTE, INS_PLUCK, 1, 7, 7, 3},
    {"duel: driving battle", 160, 6, 4, 3, INS_SQUARE, INS_BASS, 3, 8, 1, 4},
    {"ending one: triumphant finale", 125, 6, 0, 0, INS_SQUARE, INS_ORGAN, 2, 5, 0, 4},
    {"ending two: bittersweet ride", 100, 6, 9, 1, INS_FLUTE, INS_STRINGS, 1, 4, 5, 4},
    {"prison cell: dank dungeon", 72, 6, 4, 1, INS_BELL, INS_BASS, 1, 2, 3, 3},
    {"tunnel: sneaky escape", 118, 6, 11, 1, INS_PLUCK, INS_BASS, 1, 4, 6, 3},
    {"maps: travelling overworld", 128, 6, 2, 0, INS_SQUARE, INS_STRINGS, 2, 5, 0, 4},
    {"torture hall: grim ominous", 76, 6, 1, 3, INS_ORGAN, INS_BASS, 1, 2, 3, 3},
    {"castle rooms: stealthy", 104, 6, 6, 2, INS_PLUCK, INS_BASS, 1, 3, 6, 3},
    {"castle exit: adventurous breakout", 144, 6, 9, 1, INS_SQUARE, INS_STRINGS, 3, 6, 1, 4},
    {"gate bridge: calm riverside", 92, 6, 5, 0, INS_FLUTE, INS_PLUCK, 1, 3, 2, 3},
    {"worksite: rhythmic work song", 112, 6, 7, 2, INS_ORGAN, INS_BASS, 2, 4, 4, 3},
    {"village inn: tavern jig", 165, 6, 2, 0, INS_FLUTE, INS_PLUCK, 4, 8, 7, 4},
    {"mansion outside: pastoral", 100, 6, 0, 0, INS_FLUTE, INS_STRINGS, 1, 4, 2, 3},
    {"mansion inside: homely melancholic", 86, 6, 9, 1, INS_PLUCK, INS_STRINGS, 0, 3, 5, 3},
    {"library: quiet scholarly", 80, 6, 3, 0, INS_BELL, INS_STRINGS, 0, 2, 5, 3},
    {"temple: sacred organ", 70, 6, 5, 0, INS_ORGAN, INS_STRINGS, 0, 2, 2, 3},
    {"cemetery: eerie spooky", 78, 6, 8, 3, INS_BELL, INS_ORGAN, 1, 3, 3, 3},
    {"town: bustling market", 136, 6, 10, 0, INS_SQUARE, INS_PLUCK, 2, 6, 7, 4},
    {"mine entrance: dusty frontier", 108, 6, 4, 2, INS_PLUCK, INS_BASS, 2, 4, 6, 3},
    {"mine cave: dark echoing drips", 66, 6, 1, 1, INS_BELL, INS_BASS, 0, 2, 3, 3},
    {"witch: witchy mysterious", 94, 6, 11, 3, INS_ORGAN, INS_BELL, 1, 3, 3, 3},
    {"pond: watery gentle", 88, 6, 7, 0, INS_BELL, INS_FLUTE, 0, 3, 5, 3},
    {"woods: forest drums", 122, 6, 9, 2, INS_FLUTE, INS_BASS, 3, 4, 6, 3},
    {"wizard: arcane magical", 98, 6, 6, 3, INS_BELL, INS_ORGAN, 1, 4, 1, 3},
    {"palace garden: courtly", 106, 6, 2, 0, INS_FLUTE, INS_PLUCK, 4, 5, 2, 3},
    {"tool shed: quirky tinkering", 132, 6, 5, 2, INS_PLUCK, INS_BELL, 1, 6, 7, 3},
    {"palace outside: grand touristy", 118, 6, 0, 0, INS_SQUARE, INS_ORGAN, 2, 4, 4, 4},
    {"palace inside: regal confrontation", 112, 6, 4, 3, INS_ORGAN, INS_STRINGS, 3, 5, 1, 4},
    {"credits: warm closing", 96, 6, 5, 0, INS_FLUTE, INS_STRINGS, 1, 4, 0, 5},
    {"intro: once upon a time", 88, 6, 7, 0, INS_BELL, INS_STRINGS, 0, 3, 5, 4},
};

uint32_t Next(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

const int* ScaleOf(int scale) {
    switch (scale) {
    case 1: return kMinor;
    case 2: return kDorian;
    case 3: return kHarmonic;
    default: return kMajor;
    }
}

// Note index (into kPeriods) of scale degree `degree` (may exceed 6) in octave 0..2.
int NoteOf(const Style& st, int degree, int octave) {
    const int* scale = ScaleOf(st.scale);
    int oct = octave + degree / 7;
    int n = st.root + scale[((degree % 7) + 7) % 7] + 12 * oct;
    while (n > 35)
        n -= 12;
    while (n < 0)
        n += 12;
    return n;
}

void Put(Pattern& p, int row, int ch, int note, int ins, int effect = 0, int param = 0) {
    if (row < 0 || row >= 64 || ch < 0 || ch >= 4)
        return;
    Cell& c = p.cells[row][ch];
    c.note = note;
    c.instrument = note >= 0 ? ins : 0;
    c.effect = effect;
    c.param = param;
}

struct Motif {
    int count = 0;
    int rows[16] = {};
    int moves[16] = {};
    bool rest[16] = {};
    int start = 0;
};

// A bar of melody: where the notes fall (denser styles use more of the
// sixteenth rows), whether a row rests, and the step from the note before.
Motif MakeMotif(const Style& st, uint32_t& seed) {
    Motif m;
    int step = std::max(1, 16 / st.density);
    m.start = 2 * static_cast<int>(Next(seed) % 3);
    for (int r = 0; r < 16; r += step) {
        // now and then a note on the half step after, for a dotted feel
        int row = r;
        if (step >= 2 && r > 0 && r + step < 16 && Next(seed) % 5 == 0)
            row = r + step / 2;
        m.rows[m.count] = row;
        m.rest[m.count] = r > 0 && Next(seed) % 7 == 0;
        static const int kMoves[8] = {1, -1, 2, -2, 1, -1, 0, 3};
        m.moves[m.count] = m.count == 0 ? 0 : kMoves[Next(seed) % 8];
        ++m.count;
    }
    return m;
}

Pattern Compose(const Style& st, int track, int index, bool last) {
    Pattern p;
    uint32_t seed = static_cast<uint32_t>(track * 7919 + index * 104729 + 17);
    Motif motifs[2] = {MakeMotif(st, seed), MakeMotif(st, seed)};
    const int(&prog)[4] = kProgressions[st.progression][index % 2];
    for (int bar = 0; bar < 4; ++bar) {
        int chord = prog[bar];
        // the last bar of the last pattern leads back home
        if (last && bar == 3)
            chord = 4;
        if (last && bar == 2 && chord == 4)
            chord = 3;
        int base = bar * 16;
        // chords on channel 2, in one of three rhythms by track
        int harmonyIns = st.harmony == INS_BASS ? INS_ORGAN : st.harmony;
        int harmonyVolume = st.harmony == INS_BASS ? 22 : 28;
        switch (track % 3) {
        case 0:   // broken chord on the beats
            for (int beat = 0; beat < 4; ++beat)
                Put(p, base + beat * 4, 1, NoteOf(st, chord + (beat % 3) * 2, 1), harmonyIns, 0xC, harmonyVolume);
            break;
        case 1:   // the chord held, root then third at half bar
            Put(p, base, 1, NoteOf(st, chord, 1), harmonyIns, 0xC, harmonyVolume);
            Put(p, base + 8, 1, NoteOf(st, chord + 2, 1), harmonyIns, 0xC, harmonyVolume);
            break;
        default:   // off-beat stabs
            for (int beat = 0; beat < 4; ++beat) {
                Put(p, base + beat * 4 + 2, 1, NoteOf(st, chord + 2 * (beat % 2), 1), harmonyIns, 0xC, harmonyVolume);
                Put(p, base + beat * 4 + 3, 1, -1, 0, 0xC, 0);
            }
            break;
        }
        // bass on channel 3: root and fifth
        int bassPattern[4] = {0, 8, 4, 12};
        int bassNotes = st.tempo > 120 ? 4 : 2;
        for (int k = 0; k < bassNotes; ++k) {
            int row = base + bassPattern[k];
            int degree = chord + (k % 2 == 1 ? 4 : 0);
            Put(p, row, 2, NoteOf(st, degree, 0), INS_BASS, 0xC, 48);
        }
        // melody on channel 1: a one-bar motif of rhythm and steps, made once
        // per pattern and sung again over each chord, so the tune has a shape;
        // the last bar of every pattern varies it and lands on a chord tone
        const Motif& motif = motifs[bar == 3 ? 1 : 0];
        int degree = chord + motif.start;
        for (int k = 0; k < motif.count; ++k) {
            int r = motif.rows[k];
            if (motif.rest[k]) {
                Put(p, base + r, 0, -1, 0, 0xC, 0);
                continue;
            }
            degree += motif.moves[k];
            if (k == motif.count - 1 && bar == 3)
                degree = chord + (degree - chord > 3 ? 4 : 2);
            Put(p, base + r, 0, NoteOf(st, degree + 7, 1), st.lead, 0xC, k == 0 ? 44 : 38);
        }
        if (last && bar == 3)
            Put(p, base + 12, 0, NoteOf(st, 4 + 7, 1), st.lead, 0xC, 40);
        // drums on channel 4
        for (int r = 0; r < 16; ++r) {
            int row = base + r;
            switch (st.drums) {
            case 1:
                if (r == 0)
                    Put(p, row, 3, 12, INS_KICK, 0xC, 40);
                else if (r == 8)
                    Put(p, row, 3, 12, INS_HAT, 0xC, 30);
                break;
            case 2:
                if (r % 8 == 0)
                    Put(p, row, 3, 12, INS_KICK, 0xC, 50);
                else if (r % 8 == 4)
                    Put(p, row, 3, 12, INS_SNARE, 0xC, 44);
                else if (r % 2 == 0)
                    Put(p, row, 3, 24, INS_HAT, 0xC, 20);
                break;
            case 3:
                if (r % 4 == 0)
                    Put(p, row, 3, 12, INS_KICK, 0xC, 56);
                else if (r % 8 == 6)
                    Put(p, row, 3, 12, INS_SNARE, 0xC, 48);
                else if (r % 2 == 0)
                    Put(p, row, 3, 24, INS_HAT, 0xC, 24);
                break;
            case 4:
                if (r == 0 || r == 6 || r == 12)
                    Put(p, row, 3, 12, r == 0 ? INS_KICK : INS_HAT, 0xC, 36);
                break;
            default: break;
            }
        }
    }
    if (index == 0) {
        // speed and tempo at the very start, so every loop restarts alike
        Put(p, 0, 2, p.cells[0][2].note, p.cells[0][2].instrument, 0xF, st.speed);
        Put(p, 0, 3, p.cells[0][3].note, p.cells[0][3].instrument, 0xF, st.tempo);
    }
    if (last) {
        // back to the first order: the loop
        Cell& c = p.cells[63][3];
        c.effect = 0xB;
        c.param = 0;
    }
    return p;
}

void Put16(std::vector<uint8_t>& v, int x) {
    v.push_back(static_cast<uint8_t>((x >> 8) & 255));
    v.push_back(static_cast<uint8_t>(x & 255));
}

std::vector<uint8_t> BuildModule(int track) {
    const Style& st = kStyles[track - 1];
    std::vector<Sample> samples = Instruments();
    // pattern count and order: A B A C ... ending on the unique last pattern
    int distinct = st.patterns;
    std::vector<int> order;
    // rows last speed * 2.5 / tempo seconds; aim for 40..70 seconds
    int rowMillis = st.speed * 2500 / st.tempo;
    int patternMillis = rowMillis * 64;
    int wanted = 50000 / patternMillis;
    if (wanted < distinct)
        wanted = distinct;
    while (wanted * patternMillis > 88000)
        --wanted;
    while (wanted * patternMillis < 32000)
        ++wanted;
    for (int k = 0; k < wanted - 1; ++k)
        order.push_back(k % (distinct - 1));
    order.push_back(distinct - 1);

    std::vector<uint8_t> v;
    std::string title = std::string("tarnhold ") + std::to_string(track);
    title.resize(20, '\0');
    v.insert(v.end(), title.begin(), title.end());
    for (int i = 0; i < 31; ++i) {
        std::string name;
        int length = 0, volume = 0, loopStart = 0, loopLength = 1;
        if (i < static_cast<int>(samples.size())) {
            const Sample& s = samples[static_cast<size_t>(i)];
            name = s.name;
            length = static_cast<int>(s.data.size()) / 2;
            volume = s.volume;
            if (s.loopLength > 0) {
                loopStart = s.loopStart / 2;
                loopLength = s.loopLength / 2;
            }
        }
        name.resize(22, '\0');
        v.insert(v.end(), name.begin(), name.end());
        Put16(v, length);
        v.push_back(0);   // finetune
        v.push_back(static_cast<uint8_t>(volume));
        Put16(v, loopStart);
        Put16(v, loopLength);
    }
    v.push_back(static_cast<uint8_t>(order.size()));
    v.push_back(127);
    for (int i = 0; i < 128; ++i)
        v.push_back(static_cast<uint8_t>(i < static_cast<int>(order.size()) ? order[static_cast<size_t>(i)] : 0));
    v.push_back('M');
    v.push_back('.');
    v.push_back('K');
    v.push_back('.');
    for (int p = 0; p < distinct; ++p) {
        Pattern pat = Compose(st, track, p, p == distinct - 1);
        for (int row = 0; row < 64; ++row)
            for (int ch = 0; ch < 4; ++ch) {
                const Cell& c = pat.cells[row][ch];
                int period = c.note >= 0 ? kPeriods[c.note] : 0;
                int ins = c.note >= 0 ? c.instrument : 0;
                v.push_back(static_cast<uint8_t>((ins & 0xF0) | (period >> 8)));
                v.push_back(static_cast<uint8_t>(period & 0xFF));
                v.push_back(static_cast<uint8_t>(((ins & 0x0F) << 4) | (c.effect & 0x0F)));
                v.push_back(static_cast<uint8_t>(c.param));
            }
    }
    for (const Sample& s : samples)
        for (size_t i = 0; i < s.data.size(); ++i)
            v.push_back(static_cast<uint8_t>(i < 2 && s.loopLength == 0 ? 0 : s.data[i]));
    return v;
}

}  // namespace

void MakeMusic(std::vector<GeneratedResource>& out) {
    for (int track = 1; track <= 39; ++track)
        out.push_back({"PTMOD", AudioResourceId(track), BuildModule(track)});
}
