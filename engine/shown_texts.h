// Which texts of the tables the game page has on show, for the replay's state
// line: the text box with its speaker label, and the open question.
#pragma once

#include <string>

struct ShownTexts {
    const char16_t* text;       // the last text box
    const char16_t* label;      // its speaker label, null when it had none
    const char16_t* choice[5];  // prompt and answers 1..4 of the last question
};
extern ShownTexts shownTexts;

// The table and slot of a text ("S12", "M60", "X3"), searched in the screen's
// table first; empty when the text stands in no slot.
std::string TextKeyOf(const char16_t* text);

// Three JSON members: "text":"S12","label":"S13",
// "choice":{"prompt":"S20","answers":["S21","S22"]}, with null for what is
// not on show (no text counting down, no question open) and "?" for a text
// that stands in no slot.
void AppendShownTextKeys(std::string& out);
