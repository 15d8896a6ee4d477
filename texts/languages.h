// The five text languages and their loaders.
#pragma once

enum Language {
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_GREEK = 1,
    LANGUAGE_RUSSIAN = 2,
    LANGUAGE_GERMAN = 3,
    LANGUAGE_ITALIAN = 4,
};

constexpr int LANGUAGE_COUNT = 5;

// Each loader points the common slots of the text tables at its language's
// lines, and the screen slots at the lines of the given screen (screen 7 by
// the current chapter). Screens without lines leave textTableS as it was.
void LoadTextsEnglish(int screen);
void LoadTextsGreek(int screen);
void LoadTextsRussian(int screen);
void LoadTextsGerman(int screen);
void LoadTextsItalian(int screen);
