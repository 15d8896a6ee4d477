// Questions with two to four answers drawn over the picture: a yellow prompt,
// white answers with a bullet before each, and a marker on the answer the
// keys point at. The pick goes back to the script through choiceAnswer.
// ChoiceState lives with the game page's records (engine/engine_state.h).
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr int CHOICE_PROMPT_WRAP_WIDTH = 220;
constexpr int CHOICE_ANSWER_WRAP_WIDTH = 195;
constexpr int CHOICE_LINE_BUDGET = 10;
constexpr int BULLET_WIDTH = 21;
constexpr int BULLET_HEIGHT = 19;

// How a question lays out its rows on a layout and view: the widths the
// prompt and the answers are wrapped to, the widths of the rectangles their
// rows are drawn in, and the rows every block is sure of in a question of
// any size (a longer block may get more when the question has room).
struct ChoiceRows {
    int promptWrapWidth, promptRowWidth;
    int answerWrapWidth, answerRowWidth;
    int rows;
};
ChoiceRows ChoiceRowsFor(uint32_t layout, bool locationView);

// Each draws the question and leaves it waiting for its answer; while
// choiceAnswer is not CHOICE_NONE they return at once and change nothing.
void ShowChoice2(DcHandle dc, const char16_t* prompt, const char16_t* answer1, const char16_t* answer2);
void ShowChoice3(DcHandle dc, const char16_t* prompt, const char16_t* answer1, const char16_t* answer2,
                 const char16_t* answer3);
void ShowChoice4(DcHandle dc, const char16_t* prompt, const char16_t* answer1, const char16_t* answer2,
                 const char16_t* answer3, const char16_t* answer4);

// Draws the open question again from its kept rows; changes nothing.
void RedrawChoice(DcHandle dc);

// An answer action: moves the marker to answer 1..4, or picks it when the
// marker already stands there.
void MoveChoiceMarker(WindowHandle window, int answer);
