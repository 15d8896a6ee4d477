#include "scripts/story_progress.h"

#include "core/records.h"

// In entry order. Woods entrance (36) keeps two blocks; the kingdom map (17)
// only entry 191; the castle map and the story screens keep none; 231..498
// belong to nobody and stay 0.
const ObjectStateBlock OBJECT_STATE_BLOCKS[OBJECT_STATE_BLOCK_COUNT] = {
    {0, 14, 10},    // prison cell (entry 6 stays 0)
    {14, 6, 11},    // tunnel and yard
    {20, 6, 13},    // torture hall
    {26, 9, 14},    // guards' room
    {35, 4, 15},    // upper room
    {39, 6, 16},    // castle exit
    {45, 8, 19},    // worksite
    {53, 1, 0},     // armour worn: set by screen 6, read by screen 21
    {54, 6, 20},    // quarry
    {60, 9, 21},    // village inn
    {69, 7, 18},    // gate bridge
    {76, 6, 25},    // temple inside
    {82, 7, 26},    // temple front
    {89, 10, 22},   // mansion outside
    {99, 8, 24},    // library
    {107, 5, 23},   // mansion inside
    {112, 9, 29},   // town entrance
    {121, 7, 30},   // town centre
    {128, 7, 31},   // town end
    {135, 7, 32},   // mine entrance
    {142, 7, 33},   // mine cave
    {149, 8, 28},   // inner cemetery
    {157, 6, 27},   // cemetery
    {163, 1, 36},   // woods entrance: the elephant is gone
    {164, 9, 34},   // witch's house
    {173, 5, 36},   // woods entrance
    {178, 7, 35},   // pond dock
    {185, 6, 37},   // woods middle
    {191, 1, 17},   // kingdom map: the immobility spell
    {192, 7, 38},   // wizard's house
    {199, 8, 41},   // palace outside
    {207, 11, 39},  // palace garden
    {218, 9, 40},   // tool shed
    {227, 4, 42},   // palace inside
};

const ObjectStateShare OBJECT_STATE_SHARES[OBJECT_STATE_SHARE_COUNT] = {
    {6, ENTRY_ARMOR_WORN, true},    // the armour cut-scene puts it on
    {21, ENTRY_ARMOR_WORN, false},  // the inn sees the armour
    {7, 60, true},                  // the shield's chapter-4 sequence: the inn moves on
    {7, 62, true},
    {20, 60, false},                // the quarry reads the inn's state
    {29, 207, true},                // the blacksmith sharpens the garden's sword
    {41, 207, false},
    {39, 203, true},                // the garden writes the palace outside
    {39, 204, true},
    {40, 204, false},
    {40, 210, false},
    {30, 119, false},               // the town centre reads the town entrance
    {27, 142, false},               // the cemetery reads the mine cave
    {27, 146, false},               // and whether its gold is broken off yet
};

namespace {

bool InRecord(int entry) { return entry >= 0 && entry < OBJECT_STATE_COUNT; }

const ObjectStateShare* FindShare(uint32_t screen, int entry) {
    for (const ObjectStateShare& share : OBJECT_STATE_SHARES) {
        if (share.screen == screen && share.entry == entry) return &share;
    }
    return nullptr;
}

}  // namespace

const ObjectStateBlock* BlockOfEntry(int entry) {
    if (!InRecord(entry)) return nullptr;
    for (const ObjectStateBlock& block : OBJECT_STATE_BLOCKS) {
        if (entry >= block.first && entry < block.first + block.count) return block.owner != 0 ? &block : nullptr;
    }
    return nullptr;
}

bool ScreenOwnsEntry(uint32_t screen, int entry) {
    const ObjectStateBlock* block = BlockOfEntry(entry);
    return block != nullptr && screen != 0 && block->owner == screen;
}

bool ScreenMayReadEntry(uint32_t screen, int entry) {
    return ScreenOwnsEntry(screen, entry) || FindShare(screen, entry) != nullptr;
}

bool ScreenMayWriteEntry(uint32_t screen, int entry) {
    if (ScreenOwnsEntry(screen, entry)) return true;
    const ObjectStateShare* share = FindShare(screen, entry);
    return share != nullptr && share->writes;
}

int16_t ObjectState(uint32_t screen, int entry) {
    return ScreenMayReadEntry(screen, entry) ? gameStatus.objectStates[entry] : 0;
}

bool SetObjectState(uint32_t screen, int entry, int value) {
    if (!ScreenMayWriteEntry(screen, entry)) return false;
    gameStatus.objectStates[entry] = static_cast<int16_t>(value);
    return true;
}

int16_t ObjectStateEntry(int entry) { return InRecord(entry) ? gameStatus.objectStates[entry] : 0; }
