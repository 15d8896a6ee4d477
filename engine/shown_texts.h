// Which texts of the tables the game page has on show, for the replay's state
// line: the text box with its speaker label, and the open question.
#pragma once

#include <string>

constexpr int SHOWN_KEY_UNITS = 8;  // "S123", "M101" and the terminating 0

// The keys are found as the texts are shown and kept with them, so that a
// later change of language or screen, or another screen's lines loaded into
// the slot, does not change what the line names; and since every slot holds
// a text of its own, two slots with the same words are told apart.
struct ShownTexts {
    const char16_t* text;       // the last text box
    const char16_t* label;      // its speaker label, null when it had none
    const char16_t* choice[5];  // prompt and answers 1..4 of the last question
    char textKey[SHOWN_KEY_UNITS];
    char labelKey[SHOWN_KEY_UNITS];
    char choiceKeys[5][SHOWN_KEY_UNITS];
};
extern ShownTexts shownTexts;

// The table and slot of a text ("S12", "M60", "X3"), searched in the screen's
// table first; empty when the text stands in no slot.
std::string TextKeyOf(const char16_t* text);

// Records a text as shown: its pointer and the key of its slot now.
void KeepShownText(const char16_t*& shown, char (&key)[SHOWN_KEY_UNITS], const char16_t* text);

// Three JSON members: "text":"S12","label":"S13",
// "choice":{"prompt":"S20","answers":["S21","S22"]}, with null for what is
// not on show (no text counting down, no question open) and "?" for a text
// that stood in no slot when it was shown.
void AppendShownTextKeys(std::string& out);
