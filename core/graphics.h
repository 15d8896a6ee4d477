// Long-lived drawing objects (fonts, resource bitmaps, main-menu pictures,
// the game page's off-screen pictures) and the small drawing routines every
// page shares. Colours are three values 0..255.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr int FONT_COUNT = 17;

// Resource bitmaps are 168..362 except the program icon 350.
enum BitmapId : int {
    BITMAP_ID_FIRST = 168,
    BMP_DIALOG_TOP = 169,
    BMP_DIALOG_RIGHT = 170,
    BMP_DIALOG_LEFT = 171,
    BMP_DIALOG_BOTTOM = 172,
    BMP_KEY_POINTER = 186,
    BMP_ITEM_ICON_FIRST = 209,
    BMP_ITEM_ICON_LAST = 328,
    BMP_CLOSE_ICON = 331,
    BMP_CHOICE_MARKER = 343,
    BMP_CHOICE_BULLET = 344,
    PROGRAM_ICON_ID = 350,
    BITMAP_ID_LAST = 362,
};
constexpr int RESOURCE_BITMAP_COUNT = 194;

constexpr int MENU_BITMAP_COUNT = 11;
constexpr int SCREEN_BITMAP_SLOTS = 249;
constexpr int PATH_UNITS = 264;
constexpr int PROGRAM_PATH_UNITS = 260;

// The main-menu picture files, in load order (`menuBitmaps` index).
extern const char16_t* const MENU_BITMAP_FILES[MENU_BITMAP_COUNT];

struct FontSpec {
    int height;
    int weight;
};
// Height and weight of each font slot.
extern const FontSpec FONT_SPECS[FONT_COUNT];
// The slots in the order they are created.
extern const int FONT_CREATION_ORDER[FONT_COUNT];

struct GraphicsResources {
    GdiHandle fonts[FONT_COUNT];
    GdiHandle bitmaps[BITMAP_ID_LAST + 1];   // by BitmapId; others stay 0
    GdiHandle menuBitmaps[MENU_BITMAP_COUNT];
    GdiHandle screenBitmaps[SCREEN_BITMAP_SLOTS];
    GdiHandle locationBitmap, storyBitmap, panelBitmap;
    DcHandle locationDC, storyDC, panelDC;
    GdiHandle offscreenOldBitmaps[3];
    uint32_t offscreenReady;
    char16_t programFolder[PATH_UNITS];
    char16_t bitmapPath[PATH_UNITS];
};

extern GraphicsResources graphics;

// The handle of a resource bitmap; 0 for an id that is none.
GdiHandle BitmapHandle(int id);
bool IsResourceBitmapId(int id);

// `programFolder` from the program's full path: everything up to and
// including the last '/'.
void SetProgramFolder(const char16_t* programPath);
// `bitmapPath` := `programFolder` + name. False (and an empty path) when the
// two do not fit together.
bool ComposeBitmapPath(const char16_t* fileName);

// The font of a slot of graphics.fonts, made anew (0 for no such slot).
GdiHandle CreateGameFont(int slot);
void CreateFontsAndLoadBitmaps(InstanceHandle instance);
void FreeGdiResources();

// ---------------------------------------------------------------- drawing routines

int InvalidateArea(WindowHandle window, int left, int top, int right, int bottom);
// The whole window, without erasing, repeated until accepted.
void InvalidateWholeWindow(WindowHandle window);

// Colours are the device layer's Rgb (MakeRgb), areas its Rect.
void FillRectRgb(DcHandle dc, Rgb colour, Rect rect);
void DrawRoundRectRgb(DcHandle dc, int penWidth, int x, int y, int width, int height, int ellipseWidth,
                      int ellipseHeight, Rgb pen, Rgb brush);
void DrawBitmap(DcHandle dc, GdiHandle bitmap, int width, int height, int x, int y);
void StretchDrawBitmap(DcHandle dc, GdiHandle bitmap, int sourceWidth, int sourceHeight, int sourceX, int sourceY,
                       int x, int y, int width, int height);
void DrawBitmapTransparent(DcHandle dc, GdiHandle bitmap, int width, int height, int x, int y, Rgb key);
// The text wrapped in `rect`; the background `back` only when not transparent.
void DrawTextInRect(DcHandle dc, const char16_t* text, Rgb colour, Rgb back, Rect rect, uint8_t transparent,
                    uint16_t format);
void DrawNumberInRect(DcHandle dc, int32_t value, Rgb colour, Rgb back, Rect rect, uint8_t transparent,
                      uint16_t format);
void DrawLine(DcHandle dc, Rgb colour, int x1, int y1, int x2, int y2);
void DrawKeyBadge(int number, DcHandle dc, Rgb fill, Rgb text, int x, int y);
void DrawRoundButton(DcHandle dc, const char16_t* caption, int x, int y, int width, int height, int ellipseWidth,
                     int ellipseHeight, Rgb fill, Rgb captionColour);
void DrawDialogFrame(DcHandle dc, const char16_t* title, Rgb colour);

// "%d" of a value into a UTF-16 buffer of `capacity` units; returns the length.
int FormatNumber(int32_t value, char16_t* buffer, int capacity);
