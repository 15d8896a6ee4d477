// The 39 music tracks as four-channel ProTracker modules ("M.K."). Each track
// is written from its own line of the table below: tempo, metre, key and
// mode, a chord progression, and an ensemble — a lead, a harmony part, a
// bass and a percussion groove (or, for the quiet places, a fourth voice:
// an echo of the lead, drips of a bell, or a counter-line). The instruments
// are drawn for the track (instruments.cpp), band-limited for the highest
// note each one plays.
//
// Channel 1 carries the melody, 2 the harmony, 3 the bass, 4 the drums or
// the fourth voice. Effects used: Cxx volume, Fxx tempo, 3xx glides between
// tied notes of sustained instruments, 4xy vibrato on their held notes, Axy
// fades at the ends of notes, Dxx at the end of patterns in three time, and
// B00 at the very end. The channel volumes are scaled, track by track, so
// that the loudest moment the four channels could make together stays below
// full scale.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/gen/content.h"
#include "content/gen/instruments.h"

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

// ---------------------------------------------------------------- the table

enum Scale { MAJOR, MINOR, DORIAN, HARMONIC, PHRYGIAN, LYDIAN, MIXOLYDIAN };

const int kScales[7][7] = {
    {0, 2, 4, 5, 7, 9, 11},   // major
    {0, 2, 3, 5, 7, 8, 10},   // natural minor
    {0, 2, 3, 5, 7, 9, 10},   // dorian
    {0, 2, 3, 5, 7, 8, 11},   // harmonic minor
    {0, 1, 3, 5, 7, 8, 10},   // phrygian
    {0, 2, 4, 6, 7, 9, 11},   // lydian
    {0, 2, 4, 5, 7, 9, 10},   // mixolydian
};

enum Harmony { H_NONE, H_PAD, H_ARP, H_STRUM, H_OOMPAH, H_STABS, H_COUNTER, H_BELLS };
enum Bass { B_NONE, B_ROOT, B_ROOT_FIFTH, B_WALK, B_OSTINATO, B_PIZZ, B_DRONE };
enum Groove {
    G_NONE, G_MARCH, G_BACKBEAT, G_DRIVE, G_JIG, G_WALTZ, G_TRIBAL, G_ANVIL, G_HEART, G_MARKET,
    G_TICK, G_CANTER, G_SHUFFLE, G_TIMPANI, G_FUNERAL, G_SWING, G_PLAYFUL, G_TENSE, G_QUIRKY
};
enum Extra { X_NONE, X_ECHO, X_DRIPS, X_COUNTER };

struct Track {
    const char* mood;
    int bpm;              // beats per minute (in 6/8 the dotted quarter)
    int metre;            // 4 (4/4), 3 (3/4) or 6 (6/8)
    int root;             // pitch class of the tonic, 0 = C
    Scale scale;
    InstrumentKind lead;
    int centre;           // MIDI pitch of the tonic the melody moves around
    InstrumentKind harmony;   // for chords: the major one (the minor follows it)
    Harmony harmonyStyle;
    InstrumentKind bass;
    Bass bassStyle;
    int bassCentre;       // MIDI pitch of the lowest bass tonic
    Groove groove;
    InstrumentKind extra;     // the fourth voice when there are no drums
    Extra extraStyle;
    int density;          // 0 long notes .. 3 running notes
    int rests;            // percent of melody notes left out
    int progression;
    int patterns;         // distinct patterns, the last one ends the loop
};

constexpr InstrumentKind NO = INS_KIND_COUNT;

// Track n at index n-1.
const Track kTracks[39] = {
    {"menu: light catchy title", 126, 4, 2, MAJOR, INS_FLUTE, 74, INS_LUTE, H_ARP, INS_PLUCK_BASS, B_ROOT_FIFTH, 38,
     G_BACKBEAT, NO, X_NONE, 2, 4, 0, 4},
    {"caught: tense mock-menace", 112, 4, 10, HARMONIC, INS_HORN, 58, INS_STRINGS_MAJOR, H_STABS, INS_PIZZICATO,
     B_OSTINATO, 35, G_TENSE, NO, X_NONE, 1, 10, 9, 3},
    {"death: sombre mock-funeral", 60, 4, 7, MINOR, INS_CELLO, 43, INS_ORGAN_MAJOR, H_PAD, INS_BOWED_BASS, B_ROOT,
     31, G_FUNERAL, NO, X_NONE, 0, 10, 3, 3},
    {"palace meanwhile: pompous court", 100, 4, 3, MAJOR, INS_TRUMPET, 75, INS_HARPSICHORD, H_ARP, INS_BOWED_BASS,
     B_ROOT_FIFTH, 39, G_TIMPANI, NO, X_NONE, 2, 0, 4, 3},
    {"armour: swaggering fanfare", 118, 4, 10, MAJOR, INS_HORN, 58, INS_STRINGS_MAJOR, H_PAD, INS_PLUCK_BASS,
     B_ROOT_FIFTH, 34, G_MARCH, NO, X_NONE, 2, 0, 4, 3},
    {"shield: magical shimmer", 80, 4, 4, LYDIAN, INS_CELESTA, 76, INS_CHOIR_MAJOR, H_PAD, INS_BOWED_BASS, B_ROOT, 40,
     G_NONE, INS_CELESTA, X_ECHO, 1, 10, 10, 3},
    {"painting: romantic wistful", 78, 3, 5, MAJOR, INS_FIDDLE, 77, INS_HARP, H_ARP, INS_CELLO, B_ROOT, 41, G_NONE,
     NO, X_NONE, 1, 0, 5, 3},
    {"brunette: sultry cheeky", 90, 4, 2, DORIAN, INS_REED, 62, INS_LUTE_MAJOR, H_OOMPAH, INS_PLUCK_BASS, B_WALK, 38,
     G_SWING, NO, X_NONE, 2, 15, 6, 3},
    {"squirrel: playful woodland", 104, 6, 7, MAJOR, INS_PANPIPE, 79, INS_HARPSICHORD, H_ARP, INS_PLUCK_BASS,
     B_ROOT_FIFTH, 31, G_PLAYFUL, NO, X_NONE, 3, 5, 7, 3},
    {"duel: driving battle", 164, 4, 4, HARMONIC, INS_TRUMPET, 64, INS_STRINGS_MAJOR, H_STABS, INS_BOWED_BASS,
     B_OSTINATO, 40, G_DRIVE, NO, X_NONE, 3, 5, 1, 4},
    {"ending one: triumphant finale", 108, 4, 0, MAJOR, INS_HORN, 60, INS_STRINGS_MAJOR, H_PAD, INS_BOWED_BASS,
     B_ROOT_FIFTH, 36, G_TIMPANI, NO, X_NONE, 1, 0, 0, 4},
    {"ending two: bittersweet ride", 96, 6, 9, MINOR, INS_FIDDLE, 69, INS_HARP, H_ARP, INS_CELLO, B_ROOT_FIFTH, 45,
     G_CANTER, NO, X_NONE, 2, 5, 5, 4},
    {"prison cell: dank dungeon", 54, 4, 4, PHRYGIAN, INS_CELLO, 40, INS_BELL, H_BELLS, INS_DRONE, B_DRONE, 28,
     G_NONE, INS_CELESTA, X_DRIPS, 0, 35, 8, 3},
    {"tunnel: sneaky escape", 106, 4, 11, MINOR, INS_REED, 59, INS_PIZZICATO, H_ARP, INS_PLUCK_BASS, B_WALK, 35,
     G_TICK, NO, X_NONE, 2, 25, 6, 3},
    {"maps: travelling overworld", 116, 4, 9, MAJOR, INS_FIDDLE, 69, INS_LUTE_MAJOR, H_STRUM, INS_PLUCK_BASS,
     B_ROOT_FIFTH, 33, G_MARCH, NO, X_NONE, 2, 0, 2, 4},
    {"torture hall: grim ominous", 62, 4, 1, HARMONIC, INS_CELLO, 37, INS_ORGAN_MAJOR, H_PAD, INS_DRONE, B_DRONE, 25,
     G_HEART, NO, X_NONE, 0, 20, 9, 3},
    {"castle rooms: stealthy", 94, 4, 6, DORIAN, INS_PIZZICATO, 54, INS_CELLO, H_COUNTER, INS_PLUCK_BASS, B_PIZZ,
     30, G_TICK, NO, X_NONE, 1, 30, 6, 3},
    {"castle exit: adventurous breakout", 148, 4, 5, MINOR, INS_HORN, 53, INS_STRINGS_MAJOR, H_STABS,
     INS_PLUCK_BASS, B_OSTINATO, 31, G_BACKBEAT, NO, X_NONE, 3, 5, 1, 4},
    {"gate bridge: calm riverside", 72, 6, 8, MAJOR, INS_REED, 68, INS_HARP, H_ARP, INS_CELLO, B_ROOT, 32,
     G_NONE, INS_MARIMBA, X_DRIPS, 1, 10, 2, 3},
    {"worksite: rhythmic work song", 100, 4, 7, DORIAN, INS_HORN, 55, INS_LUTE_MAJOR, H_STRUM, INS_BOWED_BASS,
     B_ROOT_FIFTH, 31, G_ANVIL, NO, X_NONE, 1, 10, 4, 3},
    {"village inn: tavern jig", 112, 6, 2, MIXOLYDIAN, INS_FIDDLE, 74, INS_LUTE_MAJOR, H_OOMPAH, INS_PLUCK_BASS,
     B_ROOT_FIFTH, 38, G_JIG, NO, X_NONE, 3, 0, 11, 4},
    {"mansion outside: pastoral", 90, 3, 4, MAJOR, INS_FLUTE, 76, INS_HARP, H_ARP, INS_CELLO, B_ROOT, 40, G_WALTZ, NO,
     X_NONE, 1, 5, 2, 3},
    {"mansion inside: homely melancholic", 70, 3, 0, MINOR, INS_CELLO, 48, INS_LUTE, H_ARP, INS_PLUCK_BASS, B_ROOT,
     36, G_NONE, INS_FLUTE, X_COUNTER, 1, 10, 3, 3},
    {"library: quiet scholarly", 76, 4, 1, MAJOR, INS_HARPSICHORD, 61, INS_STRINGS_MAJOR, H_PAD, INS_CELLO, B_ROOT, 37,
     G_NONE, NO, X_NONE, 1, 20, 5, 3},
    {"temple: sacred organ", 58, 4, 2, LYDIAN, INS_CHOIR, 62, INS_ORGAN_MAJOR, H_PAD, INS_BOWED_BASS, B_ROOT, 29,
     G_NONE, INS_CHOIR, X_ECHO, 0, 0, 2, 3},
    {"cemetery: eerie spooky", 66, 3, 8, HARMONIC, INS_FIDDLE, 68, INS_CHOIR_MAJOR, H_PAD, INS_DRONE, B_DRONE, 32,
     G_NONE, INS_BELL, X_DRIPS, 0, 25, 9, 3},
    {"town: bustling market", 134, 4, 7, MAJOR, INS_TRUMPET, 67, INS_LUTE_MAJOR, H_OOMPAH, INS_PLUCK_BASS, B_WALK, 31,
     G_MARKET, NO, X_NONE, 3, 5, 0, 4},
    {"mine entrance: dusty frontier", 104, 4, 4, MIXOLYDIAN, INS_BANJO, 64, INS_LUTE_MAJOR, H_STRUM, INS_PLUCK_BASS,
     B_ROOT_FIFTH, 28, G_SHUFFLE, NO, X_NONE, 2, 10, 11, 3},
    {"mine cave: dark echoing drips", 60, 4, 1, MINOR, INS_MARIMBA, 61, INS_DRONE, H_PAD, INS_BOWED_BASS, B_DRONE, 25,
     G_NONE, INS_MARIMBA, X_ECHO, 0, 40, 8, 3},
    {"witch: witchy mysterious", 88, 3, 11, HARMONIC, INS_REED, 71, INS_ORGAN_MAJOR, H_PAD, INS_PIZZICATO, B_PIZZ, 35,
     G_NONE, INS_CELESTA, X_DRIPS, 1, 15, 9, 3},
    {"pond: watery gentle", 84, 4, 11, MAJOR, INS_MARIMBA, 71, INS_HARP, H_ARP, INS_CELLO, B_ROOT, 43, G_NONE,
     INS_MARIMBA, X_ECHO, 1, 15, 5, 3},
    {"woods: forest drums", 118, 4, 4, DORIAN, INS_PANPIPE, 76, INS_MARIMBA, H_ARP, INS_PLUCK_BASS, B_ROOT_FIFTH, 28,
     G_TRIBAL, NO, X_NONE, 2, 10, 6, 3},
    {"wizard: arcane magical", 92, 4, 6, LYDIAN, INS_CELESTA, 78, INS_CHOIR_MAJOR, H_PAD, INS_HARP, B_ROOT_FIFTH, 42,
     G_NONE, INS_BELL, X_DRIPS, 2, 15, 10, 3},
    {"palace garden: courtly", 100, 3, 6, MAJOR, INS_FLUTE, 78, INS_HARPSICHORD, H_ARP, INS_CELLO, B_ROOT, 38,
     G_WALTZ, NO, X_NONE, 2, 0, 2, 3},
    {"tool shed: quirky tinkering", 126, 4, 5, MIXOLYDIAN, INS_HARPSICHORD, 65, INS_MARIMBA, H_OOMPAH, INS_PIZZICATO,
     B_WALK, 41, G_QUIRKY, NO, X_NONE, 2, 20, 11, 3},
    {"palace outside: grand touristy", 112, 4, 3, MAJOR, INS_TRUMPET, 63, INS_ORGAN_MAJOR, H_PAD, INS_BOWED_BASS,
     B_WALK, 27, G_MARCH, NO, X_NONE, 2, 0, 4, 4},
    {"palace inside: regal confrontation", 124, 4, 7, HARMONIC, INS_HORN, 55, INS_ORGAN_MAJOR, H_STABS,
     INS_BOWED_BASS, B_OSTINATO, 31, G_TIMPANI, NO, X_NONE, 2, 5, 9, 4},
    {"credits: warm closing", 88, 4, 5, MAJOR, INS_HORN, 53, INS_STRINGS_MAJOR, H_PAD, INS_HARP, B_ROOT_FIFTH, 41,
     G_NONE, INS_HARP, X_COUNTER, 1, 0, 0, 5},
    {"intro: once upon a time", 84, 3, 0, LYDIAN, INS_CELESTA, 72, INS_HARP, H_ARP, INS_CELLO, B_ROOT, 43, G_NONE,
     INS_FLUTE, X_COUNTER, 1, 10, 5, 4},
};

// Chord progressions as scale degrees (0-based): bars of the first and the
// second kind of pattern.
const int kProgressions[12][8] = {
    {0, 4, 5, 3, 0, 3, 4, 0},   // bright
    {0, 5, 2, 6, 0, 3, 4, 0},   // minor epic
    {0, 3, 0, 4, 3, 4, 0, 0},   // plain
    {0, 6, 5, 4, 0, 3, 4, 0},   // descending minor
    {0, 0, 3, 4, 5, 3, 4, 0},   // march
    {0, 2, 3, 1, 0, 5, 1, 4},   // wistful
    {0, 1, 0, 6, 0, 1, 6, 0},   // modal sway
    {0, 4, 0, 4, 3, 3, 4, 0},   // jig
    {0, 0, 0, 0, 5, 5, 0, 0},   // pedal
    {0, 5, 0, 4, 0, 5, 3, 4},   // dark
    {0, 1, 0, 1, 0, 4, 1, 0},   // lydian float
    {0, 6, 3, 0, 0, 6, 4, 0},   // mixolydian
};

// ---------------------------------------------------------------- cells

// The game's mixer puts channels 1 and 4 to the left, 2 and 3 to the right:
// the melody and the drums on one side, the harmony and the bass on the other.
constexpr int kBassChannel = 2;
constexpr int kDrumChannel = 3;

const int kPeriods[36] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                          428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                          214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

struct Cell {
    int note = -1;   // 0..35 into kPeriods, -1 none
    InstrumentKind kind = NO;
    int effect = 0;
    int param = 0;
    bool used = false;
};

struct Pattern {
    int rows = 64;
    Cell cells[64][4];
};

// Everything a pattern is written from.
struct Writer {
    const Track& t;
    int barRows, beatRows;
    uint32_t seed;
};

uint32_t Next(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

int Octave(InstrumentKind k) {
    switch (CycleLength(k)) {
    case 16: return -1;
    case 64: return 1;
    case 128: return 2;
    case 256: return 3;
    default: return 0;
    }
}

// Tracker note of a MIDI pitch on an instrument, folded into its range.
int NoteFor(InstrumentKind k, int midi) {
    int n = midi - 48 + 12 * Octave(k);
    while (n > 35)
        n -= 12;
    while (n < 0)
        n += 12;
    return n;
}

// MIDI pitch of scale degree d (any integer) above a tonic.
int Pitch(const Track& t, int tonicMidi, int d) {
    int octave = d >= 0 ? d / 7 : -((-d + 6) / 7);
    int step = d - octave * 7;
    return tonicMidi + kScales[t.scale][step] + 12 * octave;
}

// Semitones from degree d up to degree d + span.
int Interval(const Track& t, int d, int span) {
    int step = ((d % 7) + 7) % 7;
    return (Pitch(t, 0, step + span) - kScales[t.scale][step] + 24) % 12;
}

// A chord degree with a playable quality: diminished chords give way to the
// chord a third below, which holds two of their notes.
int PlayableChord(const Track& t, int d) {
    d = ((d % 7) + 7) % 7;
    if (Interval(t, d, 4) == 6)
        d = (d + 5) % 7;
    return d;
}

bool IsMinorChord(const Track& t, int d) { return Interval(t, d, 2) == 3; }

// The tonic in a register starting at `low`.
int TonicNear(const Track& t, int low) {
    int m = low;
    while ((m - t.root + 120) % 12 != 0)
        ++m;
    return m;
}

void Put(Pattern& p, int row, int ch, int note, InstrumentKind kind, int effect, int param) {
    if (row < 0 || row >= p.rows)
        return;
    Cell& c = p.cells[row][ch];
    c.note = note;
    c.kind = note >= 0 ? kind : NO;
    c.effect = effect;
    c.param = param;
    c.used = true;
}

// A note that lasts `length` rows. Sustained instruments fade on its last
// row, and their held rows get the vibrato command `vibrato` (4xy) if it is
// given; plucked ones just ring.
void PutNote(Pattern& p, int row, int ch, InstrumentKind kind, int midi, int volume, int length, int vibrato = 0,
             bool glide = false) {
    if (row >= p.rows)
        return;
    // plucked and struck notes die away at once: they are struck harder to
    // be heard as much as the held ones
    if (!IsSustained(kind))
        volume = std::min(64, volume * 3 / 2);
    int note = NoteFor(kind, midi);
    if (glide) {
        // no instrument: the note glides from the one before without a new start
        Put(p, row, ch, note, NO, 0x3, 0xFF);
    } else {
        Put(p, row, ch, note, kind, 0xC, volume);
    }
    if (!IsSustained(kind))
        return;
    for (int r = row + 1; r < row + length && r < p.rows; ++r)
        if (!p.cells[r][ch].used)
            Put(p, r, ch, -1, NO, vibrato && r > row + 1 ? 0x4 : 0, vibrato && r > row + 1 ? vibrato : 0);
    int last = row + length - 1;
    if (length >= 2 && last >= 0 && last < p.rows && p.cells[last][ch].note < 0)
        Put(p, last, ch, -1, NO, 0xA, length >= 4 ? 0x06 : 0x0A);
}

// ---------------------------------------------------------------- melody

struct MelodyNote {
    int row, length, degree;
    bool rest;
};

// Rhythms of one bar as note lengths in rows, by metre and density.
const std::vector<std::vector<int>>& Rhythms(int metre, int density) {
    static const std::vector<std::vector<int>> k4[4] = {
        {{16}, {8, 8}, {12, 4}, {8, 4, 4}},
        {{8, 8}, {4, 4, 8}, {6, 2, 8}, {8, 4, 4}, {4, 4, 4, 4}},
        {{4, 4, 4, 4}, {4, 2, 2, 4, 4}, {6, 2, 4, 4}, {2, 2, 4, 4, 4}, {4, 4, 2, 2, 4}},
        {{2, 2, 2, 2, 2, 2, 4}, {2, 2, 4, 2, 2, 4}, {3, 1, 2, 2, 3, 1, 4}, {2, 2, 2, 2, 4, 4}},
    };
    static const std::vector<std::vector<int>> k3[4] = {
        {{12}, {8, 4}, {6, 6}},
        {{8, 4}, {4, 4, 4}, {6, 2, 4}},
        {{4, 4, 4}, {4, 2, 2, 4}, {2, 2, 4, 4}, {6, 2, 4}},
        {{2, 2, 2, 2, 4}, {4, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2}},
    };
    static const std::vector<std::vector<int>> k6[4] = {
        {{12}, {6, 6}, {8, 4}},
        {{6, 6}, {4, 2, 6}, {6, 4, 2}},
        {{4, 2, 4, 2}, {4, 2, 6}, {2, 2, 2, 6}, {6, 2, 2, 2}},
        {{2, 2, 2, 2, 2, 2}, {4, 2, 2, 2, 2}, {2, 2, 2, 4, 2}},
    };
    int d = std::clamp(density, 0, 3);
    return metre == 4 ? k4[d] : metre == 3 ? k3[d] : k6[d];
}

// A motif: a rhythm and the steps between its notes.
struct Motif {
    std::vector<int> lengths;
    std::vector<int> steps;
};

Motif MakeMotif(const Track& t, uint32_t& seed) {
    Motif m;
    const auto& rhythms = Rhythms(t.metre, t.density);
    m.lengths = rhythms[Next(seed) % rhythms.size()];
    static const int kSteps[10] = {1, -1, 1, -1, 2, -2, 1, -1, 3, 0};
    int direction = Next(seed) % 2 ? 1 : -1;
    for (size_t i = 0; i < m.lengths.size(); ++i) {
        int s = kSteps[Next(seed) % 10];
        // mostly along one direction, the way a phrase rises or falls
        if (s != 0 && Next(seed) % 3 != 0)
            s = direction * std::abs(s);
        m.steps.push_back(s);
    }
    return m;
}

// The nearest degree at or around `d` that belongs to chord `c`.
int NearestChordTone(int d, int c) {
    for (int off = 0; off < 4; ++off)
        for (int sign : {-1, 1}) {
            int x = d + sign * off;
            int rel = ((x - c) % 7 + 7) % 7;
            if (rel == 0 || rel == 2 || rel == 4)
                return x;
        }
    return d;
}

// Four bars of melody over four chords. `cadence` ends on the tonic.
std::vector<MelodyNote> WriteMelody(const Writer& w, const int chords[4], uint32_t seed, bool cadence, int& degree) {
    const Track& t = w.t;
    std::vector<MelodyNote> out;
    Motif a = MakeMotif(t, seed), b = MakeMotif(t, seed);
    for (int bar = 0; bar < 4; ++bar) {
        const Motif& m = bar == 1 ? b : a;
        int row = bar * w.barRows;
        if (bar == 3) {
            // the end of the phrase: a chord tone, held
            int target = cadence ? (degree > 3 ? 7 : 0) : NearestChordTone(degree, chords[3]);
            int firstLen = w.barRows / 2;
            int d0 = NearestChordTone((degree + target) / 2, chords[3]);
            out.push_back({row, firstLen, d0, false});
            out.push_back({row + firstLen, w.barRows - firstLen, target, false});
            degree = target;
            continue;
        }
        int d = NearestChordTone(degree + m.steps[0], chords[bar]);
        int strong = t.metre == 3 ? w.barRows : w.barRows / 2;
        for (size_t i = 0; i < m.lengths.size(); ++i) {
            if (i > 0) {
                int before = d;
                d += m.steps[i];
                if (d > 9 || d < -3)
                    d -= 2 * m.steps[i];
                // the strong beats rest on the chord, moving if they can
                if ((row % strong) == 0) {
                    d = NearestChordTone(d, chords[bar]);
                    if (d == before)
                        d = NearestChordTone(d + (m.steps[i] >= 0 ? 2 : -2), chords[bar]);
                }
            }
            bool rest = i > 0 && static_cast<int>(Next(seed) % 100) < t.rests;
            out.push_back({row, m.lengths[i], d, rest});
            row += m.lengths[i];
        }
        degree = d;
    }
    return out;
}

// ---------------------------------------------------------------- parts

void WriteHarmony(const Writer& w, Pattern& p, const int chords[4], bool last) {
    const Track& t = w.t;
    int tonic = TonicNear(t, 48);
    for (int bar = 0; bar < 4; ++bar) {
        int c = chords[bar];
        int row = bar * w.barRows;
        int rootMidi = Pitch(t, tonic, c);
        while (rootMidi >= tonic + 12)
            rootMidi -= 12;
        bool minor = IsMinorChord(t, c);
        InstrumentKind chordKind = t.harmony;
        if (IsChord(t.harmony) && minor)
            chordKind = static_cast<InstrumentKind>(t.harmony + 1);
        switch (t.harmonyStyle) {
        case H_PAD:
            // held for as many bars as the chord lasts
            if (bar == 0 || chords[bar - 1] != c) {
                int bars = 1;
                while (bar + bars < 4 && chords[bar + bars] == c && !last)
                    ++bars;
                PutNote(p, row, 1, chordKind, rootMidi, 34, bars * w.barRows);
            }
            break;
        case H_ARP: {
            // up and down the chord, over the root
            static const int kOffsets[8] = {0, 2, 4, 7, 9, 7, 4, 2};
            int step = t.density >= 2 ? 2 : (t.metre == 6 ? 2 : 4);
            if (t.bpm < 70)
                step *= 2;
            for (int r = 0, k = 0; r < w.barRows; r += step, ++k) {
                int d = c + kOffsets[k % 8];
                PutNote(p, row + r, 1, t.harmony, Pitch(t, tonic, d), k == 0 ? 34 : 28, step);
            }
            break;
        }
        case H_STRUM:
            for (int r = 0; r < w.barRows; r += w.beatRows)
                PutNote(p, row + r, 1, chordKind, rootMidi, r == 0 ? 36 : 26, w.beatRows);
            break;
        case H_OOMPAH: {
            // the chord off the beat, the bass on it
            int first = t.metre == 3 ? 4 : (t.metre == 6 ? 3 : 4);
            int step = t.metre == 3 ? 4 : (t.metre == 6 ? 6 : 8);
            for (int r = first; r < w.barRows; r += step)
                PutNote(p, row + r, 1, chordKind, rootMidi, 30, 2);
            break;
        }
        case H_STABS:
            for (int r = 0; r < w.barRows; r += 2)
                PutNote(p, row + r, 1, chordKind, rootMidi, (r % w.beatRows) == 0 ? 32 : 22, 2);
            break;
        case H_COUNTER: {
            int half = t.metre == 3 ? w.barRows : w.barRows / 2;
            for (int r = 0; r < w.barRows; r += half)
                PutNote(p, row + r, 1, t.harmony, Pitch(t, tonic, c + (r == 0 ? 2 : 4)), 30, half);
            break;
        }
        case H_BELLS:
            if (bar % 2 == 0)
                PutNote(p, row, 1, t.harmony, Pitch(t, tonic, c), 30, 2 * w.barRows);
            break;
        default: break;
        }
    }
}

void WriteBass(const Writer& w, Pattern& p, const int chords[4]) {
    const Track& t = w.t;
    int tonic = TonicNear(t, t.bassCentre);
    for (int bar = 0; bar < 4; ++bar) {
        int c = chords[bar];
        int next = bar < 3 ? chords[bar + 1] : 0;
        int row = bar * w.barRows;
        int root = Pitch(t, tonic, c);
        while (root >= tonic + 9)
            root -= 12;
        int fifth = root + 7;
        switch (t.bassStyle) {
        case B_ROOT: PutNote(p, row, kBassChannel, t.bass, root, 44, w.barRows); break;
        case B_ROOT_FIFTH: {
            int half = t.metre == 3 ? 8 : w.barRows / 2;
            PutNote(p, row, kBassChannel, t.bass, root, 44, half);
            if (t.metre != 3)
                PutNote(p, row + half, kBassChannel, t.bass, fifth - 12 >= tonic - 5 ? fifth - 12 : fifth, 38, half);
            break;
        }
        case B_WALK: {
            int beats = w.barRows / w.beatRows;
            int nextRoot = Pitch(t, tonic, next);
            while (nextRoot >= tonic + 9)
                nextRoot -= 12;
            int walk[4] = {root, Pitch(t, tonic, c + 2), Pitch(t, tonic, c + 4), nextRoot + (nextRoot > root ? -1 : 1)};
            for (int b = 0; b < beats; ++b) {
                int m = walk[b % 4];
                while (m >= tonic + 12)
                    m -= 12;
                PutNote(p, row + b * w.beatRows, kBassChannel, t.bass, m, b == 0 ? 44 : 36, w.beatRows);
            }
            break;
        }
        case B_OSTINATO:
            for (int r = 0; r < w.barRows; r += 2)
                PutNote(p, row + r, kBassChannel, t.bass, (r / 2) % 4 == 3 ? root + 12 : root,
                        r % w.beatRows == 0 ? 44 : 34, 2);
            break;
        case B_PIZZ:
            PutNote(p, row, kBassChannel, t.bass, root, 42, 4);
            PutNote(p, row + w.barRows / 2, kBassChannel, t.bass, fifth - 12, 34, 4);
            PutNote(p, row + w.barRows - 2, kBassChannel, t.bass, root + 2, 26, 2);
            break;
        case B_DRONE:
            if (bar == 0 || bar == 2)
                PutNote(p, row, kBassChannel, t.bass, tonic, 46, 2 * w.barRows);
            break;
        default: break;
        }
    }
}

struct Hit {
    int row;
    InstrumentKind kind;
    int volume;
};

// One bar of a groove; `fill` is the last bar of a pattern.
std::vector<Hit> GrooveBar(const Writer& w, bool fill) {
    const Track& t = w.t;
    std::vector<Hit> h;
    switch (t.groove) {
    case G_MARCH:
        h = {{0, INS_KICK, 44}, {4, INS_SNARE, 36}, {8, INS_KICK, 40}, {12, INS_SNARE, 36}};
        if (fill)
            h.insert(h.end(), {{13, INS_SNARE, 22}, {14, INS_SNARE, 28}, {15, INS_SNARE, 32}});
        break;
    case G_BACKBEAT:
        h = {{0, INS_KICK, 46}, {2, INS_HAT, 22}, {4, INS_SNARE, 38}, {6, INS_HAT, 22},
             {8, INS_KICK, 42}, {10, INS_KICK, 34}, {12, INS_SNARE, 38}, {14, INS_HAT, 22}};
        if (fill)
            h.back() = {14, INS_SNARE, 30};
        break;
    case G_DRIVE:
        h = {{0, INS_KICK, 48}, {2, INS_HAT, 24}, {4, INS_SNARE, 40}, {6, INS_KICK, 40},
             {8, INS_KICK, 44}, {10, INS_HAT, 24}, {12, INS_SNARE, 40}, {14, INS_HAT, 26}};
        if (fill) {
            h.resize(6);
            h.insert(h.end(), {{12, INS_TOM_HIGH, 40}, {13, INS_TOM_HIGH, 34}, {14, INS_TOM_LOW, 42}, {15, INS_TOM_LOW, 38}});
        }
        break;
    case G_JIG:
        h = {{0, INS_FRAME_DRUM, 46}, {2, INS_SHAKER, 22}, {4, INS_TAMBOURINE, 26},
             {6, INS_FRAME_DRUM, 38}, {8, INS_SHAKER, 22}, {10, INS_TAMBOURINE, 26}};
        break;
    case G_WALTZ: h = {{0, INS_FRAME_DRUM, 30}, {4, INS_SHAKER, 18}, {8, INS_SHAKER, 18}}; break;
    case G_TRIBAL:
        h = {{0, INS_TOM_LOW, 46}, {3, INS_TOM_HIGH, 34}, {6, INS_TOM_HIGH, 38}, {8, INS_TOM_LOW, 42},
             {10, INS_SHAKER, 24}, {11, INS_TOM_HIGH, 32}, {12, INS_TOM_LOW, 40}, {14, INS_SHAKER, 24}};
        if (fill)
            h.insert(h.end(), {{13, INS_TOM_HIGH, 34}, {15, INS_TOM_HIGH, 38}});
        break;
    case G_ANVIL:
        h = {{0, INS_KICK, 42}, {4, INS_ANVIL, 30}, {8, INS_KICK, 40}, {12, INS_ANVIL, 30}, {14, INS_SHAKER, 20}};
        break;
    case G_HEART: h = {{0, INS_TOM_LOW, 44}, {3, INS_TOM_LOW, 30}}; break;
    case G_MARKET:
        h = {{0, INS_KICK, 42}, {2, INS_TAMBOURINE, 22}, {4, INS_SNARE, 32}, {6, INS_TAMBOURINE, 22},
             {8, INS_KICK, 40}, {10, INS_TAMBOURINE, 22}, {12, INS_SNARE, 32}, {14, INS_TAMBOURINE, 26}};
        break;
    case G_TICK: h = {{0, INS_WOODBLOCK, 22}, {4, INS_HAT, 16}, {8, INS_HAT, 16}, {10, INS_WOODBLOCK, 18}, {12, INS_HAT, 16}}; break;
    case G_CANTER:
        h = {{0, INS_TOM_LOW, 40}, {2, INS_SHAKER, 18}, {4, INS_TOM_HIGH, 30},
             {6, INS_TOM_LOW, 36}, {8, INS_SHAKER, 18}, {10, INS_TOM_HIGH, 30}};
        break;
    case G_SHUFFLE:
        h = {{0, INS_KICK, 42}, {3, INS_SHAKER, 20}, {4, INS_SNARE, 32}, {7, INS_SHAKER, 20},
             {8, INS_KICK, 40}, {11, INS_SHAKER, 20}, {12, INS_SNARE, 32}, {15, INS_SHAKER, 20}};
        break;
    case G_FUNERAL: h = {{0, INS_TOM_LOW, 36}}; break;
    case G_SWING:
        h = {{0, INS_HAT, 22}, {4, INS_SNARE, 22}, {7, INS_HAT, 16}, {8, INS_HAT, 22}, {12, INS_SNARE, 22}, {15, INS_HAT, 16}};
        break;
    case G_PLAYFUL:
        h = {{0, INS_WOODBLOCK, 28}, {4, INS_SHAKER, 18}, {6, INS_WOODBLOCK, 24}, {10, INS_SHAKER, 18}};
        break;
    case G_TENSE:
        h = {{0, INS_TOM_LOW, 44}, {3, INS_TOM_LOW, 30}, {6, INS_TOM_LOW, 36}, {12, INS_SNARE, 30}};
        if (fill)
            h.insert(h.end(), {{14, INS_SNARE, 24}, {15, INS_SNARE, 30}});
        break;
    case G_QUIRKY:
        h = {{0, INS_WOODBLOCK, 28}, {3, INS_WOODBLOCK, 20}, {6, INS_HAT, 18}, {8, INS_KICK, 30},
             {10, INS_WOODBLOCK, 24}, {13, INS_HAT, 18}, {14, INS_WOODBLOCK, 20}};
        break;
    default: break;
    }
    return h;
}

void WriteDrums(const Writer& w, Pattern& p, const int chords[4]) {
    const Track& t = w.t;
    for (int bar = 0; bar < 4; ++bar) {
        int row = bar * w.barRows;
        if (t.groove == G_TIMPANI) {
            // kettle drums on the chord's root and fifth, a roll into the next phrase
            int tonic = TonicNear(t, 36);
            int root = Pitch(t, tonic, chords[bar]);
            while (root >= tonic + 7)
                root -= 12;
            PutNote(p, row, kDrumChannel, INS_TIMPANI, root, 42, 1);
            PutNote(p, row + w.barRows / 2, kDrumChannel, INS_TIMPANI, root + 7, 34, 1);
            if (bar == 1) {
                // and a stroke of this track's own before the half bar
                uint32_t seed = w.seed;
                int r = 1 + static_cast<int>(Next(seed) % static_cast<uint32_t>(w.barRows / 2 - 1));
                PutNote(p, row + r, kDrumChannel, INS_TIMPANI, root, 24, 1);
            }
            if (bar == 3)
                for (int r = w.barRows - 4; r < w.barRows; ++r)
                    PutNote(p, row + r, kDrumChannel, INS_TIMPANI, TonicNear(t, 36) + 7, 20 + 4 * (r - w.barRows + 4), 1);
            continue;
        }
        std::vector<Hit> hits = GrooveBar(w, bar == 3);
        // each track's drummer plays the groove in a way of their own: a soft
        // extra stroke of the groove's lightest drum, in the second and last
        // bar, where this track's seed puts it
        if ((bar == 1 || bar == 3) && hits.size() >= 2) {
            const Hit& light = *std::min_element(hits.begin(), hits.end(),
                                                 [](const Hit& a, const Hit& b) { return a.volume < b.volume; });
            uint32_t seed = w.seed + static_cast<uint32_t>(bar);
            for (int tries = 0; tries < 8; ++tries) {
                int r = 1 + static_cast<int>(Next(seed) % static_cast<uint32_t>(w.barRows - 1));
                if (std::none_of(hits.begin(), hits.end(), [r](const Hit& h) { return h.row == r; })) {
                    hits.push_back({r, light.kind, std::max(12, light.volume * 2 / 3)});
                    break;
                }
            }
        }
        for (const Hit& h : hits)
            if (h.row < w.barRows)
                Put(p, row + h.row, kDrumChannel, DrumNote(h.kind), h.kind, 0xC, h.volume);
    }
}

void WriteExtra(const Writer& w, Pattern& p, const std::vector<MelodyNote>& melody, const int chords[4], uint32_t seed) {
    const Track& t = w.t;
    int tonic = TonicNear(t, t.centre - 6);
    switch (t.extraStyle) {
    case X_ECHO: {
        // the lead again, a beat and a half later and softer, like a hall
        int delay = w.beatRows + w.beatRows / 2;
        for (const MelodyNote& m : melody)
            if (!m.rest && m.row + delay < p.rows)
                PutNote(p, m.row + delay, kDrumChannel, t.extra, Pitch(t, tonic, m.degree), 20, m.length);
        break;
    }
    case X_DRIPS:
        for (int bar = 0; bar < 4; ++bar) {
            if (Next(seed) % 3 == 0)
                continue;
            int r = bar * w.barRows + static_cast<int>(Next(seed) % static_cast<uint32_t>(w.barRows));
            int d = chords[bar] + 7 + 2 * static_cast<int>(Next(seed) % 3);
            PutNote(p, r, kDrumChannel, t.extra, Pitch(t, tonic, d), 22, 2);
        }
        break;
    case X_COUNTER:
        // a second voice a third under the tune, on its longer notes
        for (const MelodyNote& m : melody)
            if (!m.rest && m.length >= w.beatRows)
                PutNote(p, m.row, kDrumChannel, t.extra, Pitch(t, tonic, m.degree - 2), 26, m.length);
        break;
    default: break;
    }
}

// A cell of the row for a pattern command: one without an effect if there is
// one, else the last channel's (its note then plays at its default volume).
Cell& FreeCell(Pattern& p, int row) {
    for (int ch = 3; ch >= 0; --ch)
        if (p.cells[row][ch].effect == 0 || (p.cells[row][ch].effect == 0xA && p.cells[row][ch].note < 0))
            return p.cells[row][ch];
    return p.cells[row][3];
}

Pattern Compose(const Track& t, int track, int index, int distinct) {
    Pattern p;
    Writer w{t, t.metre == 4 ? 16 : 12, t.metre == 6 ? 6 : 4, static_cast<uint32_t>(track * 7919 + 13)};
    p.rows = 4 * w.barRows;
    bool last = index == distinct - 1;
    // patterns alternate between the two halves of the progression; the last
    // ends on the tonic
    int half = (index % 2 == 1 || last) ? 4 : 0;
    int chords[4];
    for (int b = 0; b < 4; ++b)
        chords[b] = PlayableChord(t, kProgressions[t.progression][half + b]);
    if (last)
        chords[3] = 0;
    // the melody of patterns of one kind shares its motifs, varied a little
    uint32_t seed = w.seed + static_cast<uint32_t>(half * 104729 + (index >= 2 ? 31 * index : 0));
    int degree = index % 3 == 2 ? 4 : 2;
    std::vector<MelodyNote> melody = WriteMelody(w, chords, seed, half == 4, degree);
    int tonic = TonicNear(t, t.centre - 6);
    bool sustained = IsSustained(t.lead);
    // vibrato of about five and a half turns a second, two steps deep, on
    // the long notes (a tick lasts 2.5 / tempo seconds, a turn 64 steps)
    int tempo = t.metre == 6 ? t.bpm * 3 / 2 : t.bpm;
    int vibrato = (std::clamp(880 / tempo, 3, 15) << 4) | 2;
    for (size_t i = 0; i < melody.size(); ++i) {
        const MelodyNote& m = melody[i];
        if (m.rest)
            continue;
        // a new pitch straight after another flows on from it; the same
        // pitch again is sounded again
        bool tied = sustained && i > 0 && !melody[i - 1].rest && melody[i - 1].row + melody[i - 1].length == m.row &&
                    m.row % w.barRows != 0 && Pitch(t, 0, melody[i - 1].degree) != Pitch(t, 0, m.degree);
        if (tied && i > 0) {
            // the note before flows into this one: no fade on its last row
            int prevLast = m.row - 1;
            Cell& c = p.cells[prevLast][0];
            if (c.note < 0 && c.effect == 0xA)
                c = Cell{}, c.used = true;
        }
        PutNote(p, m.row, 0, t.lead, Pitch(t, tonic, m.degree), m.row % w.barRows == 0 ? 42 : 37, m.length,
                m.length >= 6 ? vibrato : 0, tied);
    }
    WriteHarmony(w, p, chords, last);
    WriteBass(w, p, chords);
    if (t.groove != G_NONE)
        WriteDrums(w, p, chords);
    else
        WriteExtra(w, p, melody, chords, seed + 5);
    if (last) {
        // everything fades over the last two rows, so the loop starts afresh
        for (int ch = 0; ch < 4; ++ch)
            for (int r = p.rows - 2; r < p.rows; ++r)
                if (p.cells[r][ch].note < 0)
                    Put(p, r, ch, -1, NO, 0xA, 0x0F);
    }
    if (index == 0) {
        // the tempo at the very start, so every loop restarts alike (speed 6 is the default)
        Cell& c = FreeCell(p, 0);
        c.effect = 0xF;
        c.param = t.metre == 6 ? t.bpm * 3 / 2 : t.bpm;
        c.used = true;
    }
    if (last || p.rows < 64) {
        // back to the first order, or on to the next pattern after four bars
        Cell& end = FreeCell(p, p.rows - 1);
        end.effect = last ? 0xB : 0xD;
        end.param = 0;
        end.used = true;
    }
    return p;
}

// ---------------------------------------------------------------- levels

int PeriodRate(int note) { return 3546895 / kPeriods[note]; }

// Scales every volume of the track so that the four channels, at their
// samples' peaks and their volumes at each row, stay under full scale on
// either side of the game's mixer (channels 1 and 4 weigh three quarters on
// the left, 2 and 3 on the right) and in mono. A struck or plucked sample
// counts with the largest value it still has from where it has got to by
// that row (taking its playback a tenth slower than it is, to be safe).
void LimitLevels(std::vector<Pattern>& patterns, const std::vector<int>& order,
                 const std::map<InstrumentKind, const InstrumentSample*>& samples, double rowSeconds,
                 std::map<InstrumentKind, int>& defaultVolume) {
    std::map<InstrumentKind, std::vector<int>> still;   // largest magnitude from each byte on
    for (const auto& [kind, sample] : samples) {
        std::vector<int>& v = still[kind];
        v.assign(sample->data.size() + 1, 0);
        for (size_t i = sample->data.size(); i-- > 0;)
            v[i] = std::max(v[i + 1], std::abs(static_cast<int>(sample->data[i])));
    }
    double worst = 1;
    InstrumentKind kind[4] = {NO, NO, NO, NO};
    int volume[4] = {0, 0, 0, 0}, note[4] = {0, 0, 0, 0};
    double struck[4] = {0, 0, 0, 0}, now = 0;
    for (int o : order) {
        const Pattern& p = patterns[static_cast<size_t>(o)];
        for (int r = 0; r < p.rows; ++r, now += rowSeconds) {
            double a[4];
            for (int ch = 0; ch < 4; ++ch) {
                const Cell& c = p.cells[r][ch];
                if (c.kind != NO) {
                    kind[ch] = c.kind;
                    note[ch] = c.note;
                    struck[ch] = now;
                    volume[ch] = c.effect == 0xC ? c.param : defaultVolume[c.kind];
                } else if (c.effect == 0xC) {
                    volume[ch] = c.param;
                }
                int peak = 0;
                if (kind[ch] != NO) {
                    const InstrumentSample& s = *samples.at(kind[ch]);
                    const std::vector<int>& left = still.at(kind[ch]);
                    double at = 0.9 * PeriodRate(note[ch]) * (now - struck[ch]);
                    peak = s.loopLength > 0 ? s.peak : left[std::min(left.size() - 1, static_cast<size_t>(at))];
                }
                a[ch] = peak * 256.0 * volume[ch] / 64.0;
            }
            double left = (3 * a[0] + a[1] + a[2] + 3 * a[3]) / 4;
            double right = (a[0] + 3 * a[1] + 3 * a[2] + a[3]) / 4;
            double mono = (a[0] + a[1] + a[2] + a[3]) / 2;
            worst = std::max({worst, left, right, mono});
        }
    }
    // 29000 of 32767: about -1 dB at the worst moment there could be
    double factor = std::min(2.0, 29000.0 / worst);
    for (Pattern& p : patterns)
        for (int r = 0; r < p.rows; ++r)
            for (int ch = 0; ch < 4; ++ch) {
                Cell& c = p.cells[r][ch];
                if (c.effect == 0xC)
                    c.param = std::clamp(static_cast<int>(c.param * factor), 0, 64);
            }
    for (auto& [k, v] : defaultVolume)
        v = std::clamp(static_cast<int>(v * factor), 0, 64);
}

// ---------------------------------------------------------------- the file

void Put16(std::vector<uint8_t>& v, int x) {
    v.push_back(static_cast<uint8_t>((x >> 8) & 255));
    v.push_back(static_cast<uint8_t>(x & 255));
}

using InstrumentCache = std::map<std::pair<int, int>, InstrumentSample>;

std::vector<uint8_t> BuildModule(int track, InstrumentCache& cache) {
    const Track& t = kTracks[track - 1];
    int distinct = t.patterns;
    std::vector<Pattern> patterns;
    for (int p = 0; p < distinct; ++p)
        patterns.push_back(Compose(t, track, p, distinct));

    // order: the patterns in turn, the last one closing, 40..70 seconds
    double rowSeconds = 60.0 / (t.bpm * (t.metre == 6 ? 6 : 4));
    double patternSeconds = rowSeconds * patterns[0].rows;
    std::vector<int> order;
    for (int k = 0; k < distinct - 1; ++k)
        order.push_back(k);
    while ((order.size() + 1) * patternSeconds < 42 && order.size() < 120) {
        size_t n = order.size();
        for (int k = 0; k < distinct - 1 && (n + k + 1) * patternSeconds < 70; ++k)
            order.push_back(k);
        if (order.size() == n)
            break;
    }
    order.push_back(distinct - 1);

    // the instruments, numbered in order of first use, and their highest notes
    std::vector<InstrumentKind> kinds;
    std::map<InstrumentKind, int> highest, defaultVolume;
    for (const Pattern& p : patterns)
        for (int r = 0; r < p.rows; ++r)
            for (int ch = 0; ch < 4; ++ch) {
                const Cell& c = p.cells[r][ch];
                if (c.kind == NO)
                    continue;
                if (!highest.count(c.kind)) {
                    kinds.push_back(c.kind);
                    highest[c.kind] = c.note;
                }
                highest[c.kind] = std::max(highest[c.kind], c.note);
            }
    // a glide (no instrument) may go above the note that started it
    for (const Pattern& p : patterns) {
        InstrumentKind current[4] = {NO, NO, NO, NO};
        for (int r = 0; r < p.rows; ++r)
            for (int ch = 0; ch < 4; ++ch) {
                const Cell& c = p.cells[r][ch];
                if (c.kind != NO)
                    current[ch] = c.kind;
                else if (c.note >= 0 && current[ch] != NO)
                    highest[current[ch]] = std::max(highest[current[ch]], c.note);
            }
    }
    std::vector<const InstrumentSample*> samples;
    std::map<InstrumentKind, const InstrumentSample*> sampleOf;
    for (InstrumentKind k : kinds) {
        int top = IsDrum(k) ? DrumNote(k) : highest[k];
        auto key = std::make_pair(static_cast<int>(k), top);
        if (!cache.count(key))
            cache[key] = MakeInstrument(k, PeriodRate(top), static_cast<uint32_t>(k) * 977u + 5u);
        samples.push_back(&cache[key]);
        sampleOf[k] = &cache[key];
        defaultVolume[k] = 40;
    }
    LimitLevels(patterns, order, sampleOf, rowSeconds, defaultVolume);

    std::vector<uint8_t> v;
    std::string title = std::string("tarnhold ") + std::to_string(track);
    title.resize(20, '\0');
    v.insert(v.end(), title.begin(), title.end());
    for (int i = 0; i < 31; ++i) {
        std::string name;
        int length = 0, volume = 0, loopStart = 0, loopLength = 1;
        if (i < static_cast<int>(samples.size())) {
            const InstrumentSample& s = *samples[static_cast<size_t>(i)];
            name = s.name;
            length = static_cast<int>(s.data.size()) / 2;
            volume = defaultVolume[kinds[static_cast<size_t>(i)]];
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
    for (const Pattern& pat : patterns) {
        for (int row = 0; row < 64; ++row)
            for (int ch = 0; ch < 4; ++ch) {
                Cell c = row < pat.rows ? pat.cells[row][ch] : Cell{};
                int period = c.note >= 0 ? kPeriods[c.note] : 0;
                int ins = 0;
                if (c.kind != NO)
                    ins = static_cast<int>(std::find(kinds.begin(), kinds.end(), c.kind) - kinds.begin()) + 1;
                v.push_back(static_cast<uint8_t>((ins & 0xF0) | (period >> 8)));
                v.push_back(static_cast<uint8_t>(period & 0xFF));
                v.push_back(static_cast<uint8_t>(((ins & 0x0F) << 4) | (c.effect & 0x0F)));
                v.push_back(static_cast<uint8_t>(c.param));
            }
    }
    for (const InstrumentSample* s : samples)
        for (int8_t b : s->data)
            v.push_back(static_cast<uint8_t>(b));
    return v;
}

}  // namespace

void MakeMusic(std::vector<GeneratedResource>& out) {
    InstrumentCache cache;
    for (int track = 1; track <= 39; ++track)
        out.push_back({"PTMOD", AudioResourceId(track), BuildModule(track, cache)});
}
