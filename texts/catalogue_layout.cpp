/*
 * Holds one fixed table of slot ranges and counts per screen, and answers which slots exist by
 * reading it. FindScreenSlots picks a row, and IsScreenSlot and SlotCount then work on that row,
 * so a layout change is made in the table alone. The common slots have no rows; their ranges are
 * written into IsCommonSlot.
 */
#include "texts/catalogue_layout.h"

// Rows are matched on screen and chapter together, so each pair should appear once: a second row
// for the same pair would never be found. The last slot is an index, not a count, and skipped
// slots still lie within the range.
const ScreenSlots SCREEN_SLOTS[] = {
    // screen, chapter, last slot, skipped, labels, prompts, answers
    {1, CATALOGUE_NO_CHAPTER, 25, {-1, -1}, 2, 2, 4},
    {3, CATALOGUE_NO_CHAPTER, 8, {-1, -1}, 2, 0, 0},
    {4, CATALOGUE_NO_CHAPTER, 11, {-1, -1}, 0, 1, 2},
    {5, CATALOGUE_NO_CHAPTER, 9, {-1, -1}, 2, 0, 0},
    {6, CATALOGUE_NO_CHAPTER, 10, {-1, -1}, 2, 0, 0},
    {7, 4, 8, {-1, -1}, 1, 0, 0},
    {7, 5, 8, {-1, -1}, 1, 0, 0},
    {7, 6, 6, {-1, -1}, 1, 0, 0},
    {7, 7, 6, {-1, -1}, 1, 0, 0},
    {7, 8, 6, {-1, -1}, 1, 0, 0},
    {7, 9, 7, {-1, -1}, 1, 0, 0},
    {8, CATALOGUE_NO_CHAPTER, 10, {-1, -1}, 2, 0, 0},
    {9, CATALOGUE_NO_CHAPTER, 12, {-1, -1}, 2, 0, 0},
    {10, CATALOGUE_NO_CHAPTER, 116, {96, -1}, 0, 14, 29},
    {11, CATALOGUE_NO_CHAPTER, 60, {-1, -1}, 1, 6, 17},
    {12, CATALOGUE_NO_CHAPTER, 7, {-1, -1}, 0, 0, 0},
    {13, CATALOGUE_NO_CHAPTER, 64, {-1, -1}, 5, 4, 13},
    {14, CATALOGUE_NO_CHAPTER, 46, {-1, -1}, 1, 4, 8},
    {15, CATALOGUE_NO_CHAPTER, 14, {-1, -1}, 0, 1, 2},
    {16, CATALOGUE_NO_CHAPTER, 58, {-1, -1}, 1, 3, 7},
    {17, CATALOGUE_NO_CHAPTER, 33, {-1, -1}, 0, 0, 0},
    {18, CATALOGUE_NO_CHAPTER, 65, {-1, -1}, 3, 6, 14},
    {19, CATALOGUE_NO_CHAPTER, 46, {-1, -1}, 0, 3, 9},
    {20, CATALOGUE_NO_CHAPTER, 64, {-1, -1}, 4, 4, 13},
    {21, CATALOGUE_NO_CHAPTER, 104, {96, -1}, 5, 6, 18},
    {22, CATALOGUE_NO_CHAPTER, 90, {-1, -1}, 2, 6, 14},
    {23, CATALOGUE_NO_CHAPTER, 58, {-1, -1}, 1, 4, 12},
    {24, CATALOGUE_NO_CHAPTER, 92, {-1, -1}, 2, 6, 16},
    {25, CATALOGUE_NO_CHAPTER, 53, {-1, -1}, 1, 4, 13},
    {26, CATALOGUE_NO_CHAPTER, 69, {-1, -1}, 3, 5, 14},
    {27, CATALOGUE_NO_CHAPTER, 40, {-1, -1}, 0, 1, 3},
    {28, CATALOGUE_NO_CHAPTER, 88, {-1, -1}, 5, 3, 10},
    {29, CATALOGUE_NO_CHAPTER, 108, {43, 96}, 3, 6, 22},
    {30, CATALOGUE_NO_CHAPTER, 85, {-1, -1}, 4, 5, 19},
    {31, CATALOGUE_NO_CHAPTER, 72, {-1, -1}, 4, 5, 16},
    {32, CATALOGUE_NO_CHAPTER, 95, {-1, -1}, 1, 5, 16},
    {33, CATALOGUE_NO_CHAPTER, 72, {-1, -1}, 1, 4, 13},
    {34, CATALOGUE_NO_CHAPTER, 93, {-1, -1}, 4, 5, 17},
    {35, CATALOGUE_NO_CHAPTER, 70, {-1, -1}, 5, 2, 6},
    {36, CATALOGUE_NO_CHAPTER, 61, {-1, -1}, 3, 2, 7},
    {37, CATALOGUE_NO_CHAPTER, 61, {-1, -1}, 2, 4, 11},
    {38, CATALOGUE_NO_CHAPTER, 92, {-1, -1}, 2, 8, 17},
    {39, CATALOGUE_NO_CHAPTER, 71, {-1, -1}, 2, 3, 11},
    {40, CATALOGUE_NO_CHAPTER, 61, {-1, -1}, 1, 3, 10},
    {41, CATALOGUE_NO_CHAPTER, 102, {96, -1}, 4, 6, 20},
    {42, CATALOGUE_NO_CHAPTER, 65, {-1, -1}, 3, 2, 8},
    {101, CATALOGUE_NO_CHAPTER, 11, {-1, -1}, 2, 0, 0},
    {102, CATALOGUE_NO_CHAPTER, 40, {-1, -1}, 2, 3, 12},
    {103, CATALOGUE_NO_CHAPTER, 34, {-1, -1}, 4, 1, 2},
    {104, CATALOGUE_NO_CHAPTER, 13, {-1, -1}, 0, 0, 0},
    {105, CATALOGUE_NO_CHAPTER, 15, {-1, -1}, 2, 0, 0},
};

// Computed here because the header declares the array without a size, so sizeof works only where
// the rows are visible.
const int SCREEN_SLOT_SETS = sizeof(SCREEN_SLOTS) / sizeof(SCREEN_SLOTS[0]);

// Position is the Language value, so LANGUAGE_GERMAN (3) gives "german"; reorder both together.
const char* const CATALOGUE_LANGUAGES[5] = {"english", "greek", "russian", "german", "italian"};

bool IsCommonSlot(char table, int slot) {
    // M62 to M64 are a gap: 102 numbers less 3 leaves 99 valid slots.
    if (table == 'M')
        return slot >= 0 && slot <= 101 && !(slot >= 62 && slot <= 64);
    if (table == 'X')
        return slot >= 0 && slot <= 32;
    return false;
}

// Both values must match exactly: screen 7 with chapter 3 gives null, and so does screen 10 with
// any chapter but CATALOGUE_NO_CHAPTER.
const ScreenSlots* FindScreenSlots(int screen, int chapter) {
    for (const ScreenSlots& set : SCREEN_SLOTS)
        if (set.screen == screen && set.chapter == chapter)
            return &set;
    return nullptr;
}

bool IsScreenSlot(const ScreenSlots& set, int slot) {
    // The test for slot >= 0 also keeps the -1 fillers in skipped from ever matching a real slot.
    return slot >= 0 && slot <= set.lastSlot && slot != set.skipped[0] && slot != set.skipped[1];
}

// Ignores the chapter, so screen 7 counts as having lines even when FindScreenSlots finds no row
// for the current chapter.
bool ScreenHasLines(int screen) {
    for (const ScreenSlots& set : SCREEN_SLOTS)
        if (set.screen == screen)
            return true;
    return false;
}

int SlotCount(const ScreenSlots& set) {
    int count = 0;
    // Inclusive bound, since S0 counts too: screen 29 has 109 numbers up to 108, less 43 and 96,
    // giving 107.
    for (int slot = 0; slot <= set.lastSlot; ++slot)
        count += IsScreenSlot(set, slot) ? 1 : 0;
    return count;
}
