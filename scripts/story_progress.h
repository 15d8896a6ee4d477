// What carries the story from run to run: the chapter, and the progress value
// of every object (`objectStates` of the game record), one block of entries
// per location. Scripts reach the entries only through the accessors below,
// which refuse an entry outside the calling screen's own block (or one of the
// few entries it shares with another screen), so that no script writes into
// another location's block by accident.
#pragma once

#include <cstdint>

#include "core/story_ids.h"

// A run of consecutive entries and the screen whose script keeps them
// (0: no location, only the scripts named in OBJECT_STATE_SHARES).
struct ObjectStateBlock {
    int16_t first;
    int16_t count;
    uint32_t owner;
};
constexpr int OBJECT_STATE_BLOCK_COUNT = 34;
extern const ObjectStateBlock OBJECT_STATE_BLOCKS[OBJECT_STATE_BLOCK_COUNT];

// An entry of another block that a screen's script may also read, or read
// and write.
struct ObjectStateShare {
    uint32_t screen;
    int16_t entry;
    bool writes;
};
constexpr int OBJECT_STATE_SHARE_COUNT = 14;
extern const ObjectStateShare OBJECT_STATE_SHARES[OBJECT_STATE_SHARE_COUNT];

// The block that holds an entry; nullptr for one outside every block
// (231..498 and anything outside 0..498).
const ObjectStateBlock* BlockOfEntry(int entry);
bool ScreenOwnsEntry(uint32_t screen, int entry);
bool ScreenMayReadEntry(uint32_t screen, int entry);
bool ScreenMayWriteEntry(uint32_t screen, int entry);

// The entry as the script of `screen` sees it; 0 when the screen may not
// read it.
int16_t ObjectState(uint32_t screen, int entry);
// Sets the entry for the script of `screen`; false, and nothing written, when
// the screen may not write it.
bool SetObjectState(uint32_t screen, int entry, int value);
// Any entry 0..498 for the engine's own readers (picture layers, hotspot
// placement, items on the hero); 0 outside the record.
int16_t ObjectStateEntry(int entry);
