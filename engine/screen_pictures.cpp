// Composition of screen pictures: the screen's music, its picture files
// loaded into their slots, and its layers drawn into the off-screen story or
// location picture. A composition holds only its own screen's bitmaps; a file
// that has not changed since the composition before is not read again.
#include "engine/screen_pictures.h"

#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"

namespace {

// Both ends of a range count, and the first row that matches wins. {14, 15, 17} gives track 17 on
// screens 14 and 15 alike.
struct ScreenMusic {
    int16_t from, to;
    int16_t track;
};
// The track each screen starts; screens that are not listed keep the music.
constexpr ScreenMusic SCREEN_MUSIC[] = {
    {1, 1, 39},     {3, 3, 2},      {4, 4, 3},      {5, 5, 4},      {6, 6, 5},      {7, 7, 6},
    {8, 8, 7},      {9, 9, 8},      {101, 101, 9},  {102, 102, 10}, {104, 104, 11}, {105, 105, 12},
    {10, 10, 13},   {11, 11, 14},   {12, 12, 15},   {17, 17, 15},   {13, 13, 16},   {14, 15, 17},
    {16, 16, 18},   {18, 18, 19},   {19, 20, 20},   {21, 21, 21},   {22, 22, 22},   {23, 23, 23},
    {24, 24, 24},   {25, 26, 25},   {27, 28, 26},   {29, 31, 27},   {32, 32, 28},   {33, 33, 29},
    {34, 34, 30},   {35, 35, 31},   {36, 37, 32},   {38, 38, 33},   {39, 39, 34},   {40, 40, 35},
    {41, 41, 36},   {42, 42, 37},
};

// Screen 103 passes although the music table has no row for it, so its picture is composed while
// the music stays as it was.
bool HasPicture(int32_t screen) { return (screen >= 1 && screen <= LAST_LOCATION) || (screen >= 101 && screen <= 105); }

// Loads the screen's files into their slots. A slot may still hold the
// bitmap of its file from the composition before: the loader hands it back
// when the file is unchanged, and reads the file again when it is not.
void LoadScreenFiles(int32_t screen) {
    for (int slot = 0; slot < SCREEN_PICTURE_FILE_COUNT; ++slot) {
        if (SCREEN_PICTURE_FILE_SCREEN[slot] != screen) continue;
        GdiHandle& bitmap = graphics.screenBitmaps[slot];
        if (ComposeBitmapPath(SCREEN_PICTURE_FILES[slot])) {
            bitmap = ReloadBitmapFile(graphics.bitmapPath, bitmap);
        } else if (bitmap != 0) {
            ReleaseBitmapFile(bitmap);
            bitmap = 0;
        }
    }
}

// Releases every slot but those of `screen`'s own files, which LoadScreenFiles
// offers back to the loader.
void FreeOtherScreensBitmaps(int32_t screen) {
    for (int slot = 0; slot < SCREEN_BITMAP_SLOTS; ++slot) {
        GdiHandle& bitmap = graphics.screenBitmaps[slot];
        if (bitmap == 0 || (slot < SCREEN_PICTURE_FILE_COUNT && SCREEN_PICTURE_FILE_SCREEN[slot] == screen)) continue;
        ReleaseBitmapFile(bitmap);
        bitmap = 0;
    }
}

void DrawLayer(DcHandle dc, const PictureLayer& layer) {
    int x = layer.x, y = layer.y, width = layer.width, height = layer.height;
    if (layer.hotspot > 0) {
        const Hotspot& h = hotspotTable.hotspots[layer.hotspot];
        x = h.x;
        y = h.y;
        width = h.width;
        height = h.height;
    }
    if (layer.kind == LAYER_FILL_BLACK) {
        FillRectRgb(dc, MakeRgb(0, 0, 0), {x, y, x + width, y + height});
        return;
    }
    const GdiHandle bitmap = layer.fileSlot >= 0 ? graphics.screenBitmaps[layer.fileSlot] : BitmapHandle(layer.bitmapId);
    if (layer.kind == LAYER_KEYED)
        DrawBitmapTransparent(dc, bitmap, width, height, x, y, MakeRgb(COLOUR_KEY_R, COLOUR_KEY_G, COLOUR_KEY_B));
    else
        DrawBitmap(dc, bitmap, width, height, x, y);
}

}  // namespace

int ScreenMusicTrack(int32_t screen) {
    for (const ScreenMusic& m : SCREEN_MUSIC)
        if (screen >= m.from && screen <= m.to) return m.track;
    return 0;
}

bool LayerConditionHolds(const LayerCondition& c) {
    // This returns before any indexing, since the negative marker is no objectStates entry;
    // alsoPositive is not consulted either.
    if (c.value == CONDITION_ALWAYS) return true;
    const int v = c.value == CONDITION_CHAPTER ? gameStatus.chapter : gameStatus.objectStates[c.value];
    // Bounds are inclusive: with 1..2 or 5..5 the values 1, 2 and 5 hold, while 3 does not.
    const bool inRange = (v >= c.from && v <= c.to) || (v >= c.orFrom && v <= c.orTo);
    return inRange && (c.alsoPositive < 0 || gameStatus.objectStates[c.alsoPositive] > 0);
}

void FreeScreenBitmaps() {
    for (GdiHandle& bitmap : graphics.screenBitmaps) {
        if (bitmap == 0) continue;
        ReleaseBitmapFile(bitmap);
        bitmap = 0;
    }
}

void ComposeScreenPicture(int32_t screen) {
    if (HasPicture(screen)) FreeOtherScreensBitmaps(screen);
    else FreeScreenBitmaps();
    if (HasPicture(screen)) {
        const int track = ScreenMusicTrack(screen);
        if (track != 0 && audio.currentMusic != track) {
            audio.currentMusic = track;
            PlayMusicTrack(track);
        }
        LoadScreenFiles(screen);
        const DcHandle dc = IsLocation(screen) ? graphics.locationDC : graphics.storyDC;
        for (int i = 0; i < SCREEN_PICTURE_LAYER_COUNT; ++i) {
            const PictureLayer& layer = SCREEN_PICTURE_LAYERS[i];
            if (layer.screen == screen && LayerConditionHolds(layer.condition)) DrawLayer(dc, layer);
        }
    }
    if (appState.layoutMode == LAYOUT_240X240)
        DrawBitmapTransparent(graphics.locationDC, BitmapHandle(BMP_CORNER_MARK), 10, 10, 230, 230,
                              MakeRgb(COLOUR_KEY_R, COLOUR_KEY_G, COLOUR_KEY_B));
}
