// The instruments of the music modules: each a sampled sound drawn by the
// synthesis routines, band-limited for the highest note its track plays.
//
// Pitched instruments repeat every `CycleLength(kind)` samples at their
// reference, so the tracker note C-2 (8287 Hz playback) sounds at
// 8287 / CycleLength Hz; drums are drawn for the playback rate of the one
// note they are struck at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum InstrumentKind {
    // sustained, looped
    INS_FLUTE,
    INS_PANPIPE,     // breathy, wooden
    INS_REED,        // clarinet-like, hollow odd harmonics
    INS_ORGAN,       // pipe organ with a mixture
    INS_STRINGS,     // bowed section, chorused
    INS_FIDDLE,      // solo bowed string
    INS_CELLO,
    INS_HORN,        // mellow brass
    INS_TRUMPET,     // bright brass
    INS_CHOIR,       // "aah"
    INS_BOWED_BASS,
    INS_DRONE,       // low, dark, slowly beating
    // chords (root position, played on their root), looped
    INS_STRINGS_MAJOR,
    INS_STRINGS_MINOR,
    INS_ORGAN_MAJOR,
    INS_ORGAN_MINOR,
    INS_CHOIR_MAJOR,
    INS_CHOIR_MINOR,
    // plucked and struck, one-shot
    INS_LUTE,
    INS_HARP,
    INS_HARPSICHORD,
    INS_BANJO,
    INS_PIZZICATO,
    INS_PLUCK_BASS,
    INS_BELL,        // church bell, FM
    INS_CELESTA,
    INS_MARIMBA,     // wooden bars
    INS_LUTE_MAJOR,  // strummed chords
    INS_LUTE_MINOR,
    // drums, one-shot, unpitched
    INS_KICK,
    INS_SNARE,
    INS_HAT,
    INS_OPEN_HAT,
    INS_TOM_LOW,
    INS_TOM_HIGH,
    INS_TIMPANI,
    INS_TAMBOURINE,
    INS_WOODBLOCK,
    INS_ANVIL,
    INS_FRAME_DRUM,
    INS_SHAKER,
    INS_KIND_COUNT
};

struct InstrumentSample {
    std::string name;
    std::vector<int8_t> data;   // even length
    int loopStart = 0;          // bytes; loopLength 0 = one-shot
    int loopLength = 0;
    int peak = 0;               // largest magnitude in data
};

bool IsDrum(InstrumentKind kind);
bool IsChord(InstrumentKind kind);
bool IsSustained(InstrumentKind kind);
// Samples per cycle at the reference (32 = middle C at C-2; 64 an octave lower).
int CycleLength(InstrumentKind kind);
// The tracker note a drum is struck at.
int DrumNote(InstrumentKind kind);
const char* InstrumentName(InstrumentKind kind);

// Draws the instrument. `playbackRate` is the highest rate (Hz) it will be
// played at in its track: content is kept below 10 kHz there and below 0.42
// of the sample's own rate. `seed` varies the noise between tracks.
InstrumentSample MakeInstrument(InstrumentKind kind, double highestRate, uint32_t seed);
