// Which keys every catalogue holds: the common M and X slots, and for each
// screen with lines its slots (screen 7 once per chapter 4..9), with how many
// of them the screen's script shows as speaker labels, prompts and answers.
#pragma once

#include <string>

constexpr int CATALOGUE_NO_CHAPTER = -1;

struct ScreenSlots {
    int screen;
    int chapter;         // CATALOGUE_NO_CHAPTER except on the shield screen
    int lastSlot;        // slots run from S0 up to this one...
    int skipped[2];      // ...without these (-1: none)
    int labels;          // slots shown as speaker labels
    int prompts;         // slots shown as question prompts
    int answers;         // slots shown as answers
};

extern const ScreenSlots SCREEN_SLOTS[];
extern const int SCREEN_SLOT_SETS;

// The catalogue's file names, in the order of the Language values.
extern const char* const CATALOGUE_LANGUAGES[5];

bool IsCommonSlot(char table, int slot);                     // 'M' or 'X'
const ScreenSlots* FindScreenSlots(int screen, int chapter);  // null: no lines
bool IsScreenSlot(const ScreenSlots& set, int slot);
bool ScreenHasLines(int screen);
int SlotCount(const ScreenSlots& set);
