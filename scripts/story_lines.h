// What the story screens, game over and the endings share: a line table
// played one line per run on screenStep, the wipe of the game record that a
// new game starts with, and the hand-over of a good score to the name entry.
#pragma once

#include <cstdint>

#include "scripts/script_protocol.h"

constexpr int8_t NO_LABEL = -1;

// One line of a story screen: a plain line (label NO_LABEL) or a speaker
// line, its display time, the sound that goes with it (0: none) and the
// points it scores.
struct StoryLine {
    int8_t label;
    int8_t text;
    int8_t time;
    int8_t sound;
    int8_t points;
};

// When screenStep is firstStep + i for a line i of the table: plays its
// sound, shows it, adds its points and moves screenStep to the next step.
// False, doing nothing, for a step outside the table.
bool PlayLineOfTable(const ScriptRun& run, const StoryLine* lines, int count, int firstStep);

template <int N>
bool PlayStoryLine(const ScriptRun& run, const StoryLine (&lines)[N], int firstStep = 0) {
    return PlayLineOfTable(run, lines, N, firstStep);
}

// A random pick 0..choices-1, as rand() x choices / 32768.
int PickLine(int choices);

// The game record back to the start of a game: screen 1, full health, no
// score, no items, the intro chapter, every step and object state 0, one
// game more played. Settings and the key pointer stay.
void ResetGameProgress();

// Whether a score beats the fifth entry of the high-score table.
bool ScoreQualifies(int32_t score);
// Stops the game timer and opens the name entry for the waiting score. The
// caller has already set screenStep to the step that follows.
void HandOverToNameEntry(WindowHandle window);
// Stops the game timer and leaves the game page for `page`, to be prepared
// by its first paint.
void LeaveGamePage(WindowHandle window, uint32_t page);
