/*
 * Hands the loading of a screen's lines to the loader of the current language.
 */
#include "engine/screen_texts.h"

#include "core/records.h"
#include "texts/languages.h"

LocalizedTexts localizedTexts;

namespace {

using TextLoader = void (*)(int screen);

// Indexed by the language value, so the rows must keep the order of the LANGUAGE_ constants.
constexpr TextLoader LOADERS[LANGUAGE_COUNT] = {
    LoadTextsEnglish,  // LANGUAGE_ENGLISH
    LoadTextsGreek,    // LANGUAGE_GREEK
    LoadTextsRussian,  // LANGUAGE_RUSSIAN
    LoadTextsGerman,   // LANGUAGE_GERMAN
    LoadTextsItalian,  // LANGUAGE_ITALIAN
};

}  // namespace

void LoadScreenTexts(int screen) {
    const int language = gameStatus.language;
    if (language >= 0 && language < LANGUAGE_COUNT)
        LOADERS[language](screen);
}
