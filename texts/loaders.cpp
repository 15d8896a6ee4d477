/*
 * Points the shared text tables at one language's lines. Each language loader hands its catalogue
 * to LoadCatalogue, which fills the M and X tables through Assign and then, for a screen in range,
 * the S table. The shield screen takes its S lines by the current chapter, so gameStatus.chapter
 * must be set before loading.
 */
#include "texts/catalogue.h"
#include "texts/languages.h"

#include "core/records.h"
#include "engine/screen_texts.h"

namespace {

// Only listed slots are written, so the others keep the pointers of an earlier load.
void Assign(const char16_t** table, const CatalogueLines& lines) {
    for (int i = 0; i < lines.count; ++i)
        table[lines.lines[i].slot] = lines.lines[i].text;
}

}  // namespace

void LoadCatalogue(const Catalogue& catalogue, int screen) {
    Assign(localizedTexts.textTableM, catalogue.commonM);
    Assign(localizedTexts.textTableX, catalogue.commonX);
    if (screen == CATALOGUE_SHIELD_SCREEN) {
        const int chapter = gameStatus.chapter;
        if (chapter >= 0 && chapter < CATALOGUE_CHAPTERS)
            Assign(localizedTexts.textTableS, catalogue.shieldLines[chapter]);
    } else if (screen >= 0 && screen < CATALOGUE_SCREENS) {
        Assign(localizedTexts.textTableS, catalogue.screens[screen]);
    }
}

void LoadTextsEnglish(int screen) { LoadCatalogue(catalogueEnglish, screen); }
void LoadTextsGreek(int screen) { LoadCatalogue(catalogueGreek, screen); }
void LoadTextsRussian(int screen) { LoadCatalogue(catalogueRussian, screen); }
void LoadTextsGerman(int screen) { LoadCatalogue(catalogueGerman, screen); }
void LoadTextsItalian(int screen) { LoadCatalogue(catalogueItalian, screen); }
