// Screen pictures: the picture files of every screen, the layers each
// composition draws, and the music each screen starts.
#pragma once

#include <cstdint>

#include "engine/game_page.h"

constexpr int SCREEN_PICTURE_FILE_COUNT = 248;

enum LayerKind : uint8_t {
    LAYER_OPAQUE,      // plain copy of the top-left width x height
    LAYER_KEYED,       // colour-keyed copy
    LAYER_FILL_BLACK,  // the rectangle filled black
};

// A layer is drawn when the value (an objectStates entry, or the chapter) lies
// in from..to or in orFrom..orTo, and, when alsoPositive is an entry, that
// entry is above 0 too.
constexpr int16_t CONDITION_ALWAYS = -1;
constexpr int16_t CONDITION_CHAPTER = -2;
struct LayerCondition {
    int16_t value;
    int16_t from, to;
    int16_t orFrom, orTo;
    int16_t alsoPositive;
};

struct PictureLayer {
    int16_t screen;
    LayerKind kind;
    int16_t fileSlot;   // slot of screenBitmaps, or -1
    int16_t bitmapId;   // resource bitmap (exit signs), or 0
    int16_t hotspot;    // drawn in this hotspot's rectangle, or 0 for the stated one
    int16_t width, height, x, y;
    LayerCondition condition;
};

extern const char16_t* const SCREEN_PICTURE_FILES[SCREEN_PICTURE_FILE_COUNT];
extern const int16_t SCREEN_PICTURE_FILE_SCREEN[SCREEN_PICTURE_FILE_COUNT];
extern const PictureLayer SCREEN_PICTURE_LAYERS[];
extern const int SCREEN_PICTURE_LAYER_COUNT;
extern const Point LOCATION_STARTS[LOCATION_COUNT];

// The track a screen's composition starts, or 0 to leave the music playing.
int ScreenMusicTrack(int32_t screen);
bool LayerConditionHolds(const LayerCondition& condition);

void ComposeScreenPicture(int32_t screen);
void FreeScreenBitmaps();
