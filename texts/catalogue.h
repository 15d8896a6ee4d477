// A language's catalogue as the build compiles it: constant tables of
// (slot, text) pairs for the common lines and for each screen's lines.
#pragma once

#include <cstdint>

struct CatalogueLine {
    uint16_t slot;
    const char16_t* text;
};

struct CatalogueLines {
    const CatalogueLine* lines;
    int count;
};

constexpr int CATALOGUE_SCREENS = 106;         // screens 0..105
constexpr int CATALOGUE_SHIELD_SCREEN = 7;     // lines chosen by chapter
constexpr int CATALOGUE_CHAPTERS = 10;         // chapters 0..9

struct Catalogue {
    CatalogueLines commonM;
    CatalogueLines commonX;
    CatalogueLines screens[CATALOGUE_SCREENS];        // empty for screen 7
    CatalogueLines shieldLines[CATALOGUE_CHAPTERS];   // screen 7, by chapter
};

extern const Catalogue catalogueEnglish;
extern const Catalogue catalogueGreek;
extern const Catalogue catalogueRussian;
extern const Catalogue catalogueGerman;
extern const Catalogue catalogueItalian;

// Sets every common slot from the catalogue, then the slots of the screen's
// lines, if it has any. Nothing is copied: the slots point into the catalogue.
void LoadCatalogue(const Catalogue& catalogue, int screen);
