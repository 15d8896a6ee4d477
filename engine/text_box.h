// The text box: narration, descriptions and dialogue drawn straight onto the
// picture, word-wrapped, centred, in white with a black shadow, and kept for a
// number of steps of the text clock. A speaker line adds a yellow label one
// row above the box. The word-wrap buffers here are shared with the questions.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr int WRAP_TEXT_UNITS = 512;  // a text of at most 511 characters
constexpr int WRAP_WORD_UNITS = 256;
constexpr int WRAP_WORD_COUNT = 50;   // at most 50 words
constexpr int WRAP_WORD_CHARS = 128;  // a word of at most 127 characters
constexpr int WRAP_ROWS = 6;          // rows 1..5 are used, row 0 stays empty
constexpr int WRAP_ROW_UNITS = 256;   // a line of at most 255 characters
constexpr int WRAP_MAX_ROWS = 5;
constexpr int SPEAKER_LABEL_UNITS = 60;  // a label of at most 59 characters

constexpr int TEXT_FONT_SLOT = 13;  // Tahoma 18 bold
constexpr int TEXT_BOX_WRAP_WIDTH = 230;
constexpr int TEXT_ROW_HEIGHT = 20;

using WrapRows = char16_t[WRAP_ROWS][WRAP_ROW_UNITS];

// How the text box lays out its rows on a layout and view: the width a text
// is wrapped to, the width of the rectangle each row (and the speaker label)
// is drawn in, and how many rows it shows before "...".
struct TextBoxRows {
    int wrapWidth;
    int rowWidth;
    int rows;
};
TextBoxRows TextBoxRowsFor(uint32_t layout, bool locationView);

struct TextBoxState {
    // 0 no text; 1 the next tick closes it; above 1 a text is showing.
    uint32_t textCountdown;
    // left, top, right, height of the last text box (or of a question).
    int32_t textRect[4];
    // y is the base line of the box, x the left recorded in textRect.
    Point textAnchor;
    char16_t speakerLabel[SPEAKER_LABEL_UNITS];
    int16_t speakerLabelPending;
    // Word-wrap scratch: the copy of the text and then the line being filled,
    // the word being collected, one character, the words, the wrapped lines.
    char16_t wrapLine[WRAP_TEXT_UNITS];
    char16_t wrapWord[WRAP_WORD_UNITS];
    char16_t wrapChar[2];
    char16_t wrapWords[WRAP_WORD_COUNT][WRAP_WORD_CHARS];
    char16_t messageLines[WRAP_ROWS][WRAP_ROW_UNITS];
};

extern TextBoxState textBoxState;

// Draws the text over the picture and starts its display time (steps of the
// text clock). A pending speaker label is drawn above it and then dropped.
void ShowTextBox(DcHandle dc, const char16_t* text, int displayTime);
// The same with a speaker label one row above the box.
void ShowSpeakerText(DcHandle dc, const char16_t* speaker, const char16_t* text, int displayTime);

// The word wrap of the text box and the questions, measured with the font
// selected into dc: words are split at every space and laid into lines of at
// most `width` pixels (trailing space included). Rows 1..5 of `rows` receive
// the first five lines; row 0 and unused rows are left empty. Returns the
// number of lines the whole text takes, which may be more than five.
// Texts beyond the buffers are cut: after 511 characters, after the 50th
// word, each word after 127 characters; a line that would pass 255
// characters is broken as if it were too wide.
int WrapTextIntoRows(DcHandle dc, const char16_t* text, int width, WrapRows& rows);
