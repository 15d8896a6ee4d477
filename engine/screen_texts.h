// The three text tables the game draws its lines from: the common lines in
// textTableM and textTableX, the current screen's lines in textTableS.
#pragma once

constexpr int TEXT_TABLE_SLOTS = 300;

struct LocalizedTexts {
    const char16_t* textTableM[TEXT_TABLE_SLOTS];
    const char16_t* textTableS[TEXT_TABLE_SLOTS];
    const char16_t* textTableX[TEXT_TABLE_SLOTS];
};

// Null in every slot until the first load. Readers copy what they draw and
// never write through a slot.
extern LocalizedTexts localizedTexts;

// Fills the tables with the lines of the current language for the screen;
// a language value outside the five loads nothing.
void LoadScreenTexts(int screen);
