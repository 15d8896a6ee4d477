// The shell's own record: which page and overlay the main window shows, the
// layout chosen from the display size, the density factors, the window
// handles and the small bits of state the front-end pages share.
#pragma once

#include <cstdint>

#include "platform/platform.h"

enum AppPage : uint32_t {
    PAGE_MAIN_MENU = 0,
    PAGE_GAME = 1,
    PAGE_HIGH_SCORES = 2,
    PAGE_NEW_HIGH_SCORE = 3,
    PAGE_LANGUAGE_CHOICE = 9,
    PAGE_OPTIONS = 10,
};

enum OverlayKind : uint32_t {
    OVERLAY_NONE = 0,
    OVERLAY_NAME_KEYBOARD = 1,
    OVERLAY_LANGUAGE_LIST = 2,
};

enum PopupKind : uint32_t {
    POPUP_NONE = 0,
    POPUP_ABOUT = 1,
    POPUP_EXPORT = 2,
};

enum LayoutMode : uint32_t {
    LAYOUT_240X320 = 1,
    LAYOUT_320X240 = 2,
    LAYOUT_240X240 = 5,
    LAYOUT_320X320 = 7,
    LAYOUT_UNSUPPORTED = 8,
};

// One supported display size with the picture origins of the game page.
struct LayoutEntry {
    int32_t width, height;
    LayoutMode mode;
    Point locationOrigin;
    Point storyOrigin;
};
extern const LayoutEntry LAYOUTS[4];

// The layout of a display size; LAYOUT_UNSUPPORTED for any size but the four.
LayoutMode LayoutForSize(int width, int height);
// The row of a layout, or nullptr for a mode without one.
const LayoutEntry* FindLayout(uint32_t mode);

constexpr int NUMBER_TEXT_UNITS = 16;
constexpr int COMPOSED_TEXT_UNITS = 256;

struct AppState {
    uint32_t appPage;
    uint32_t pagePrepared;
    uint32_t overlay;
    uint32_t popupKind;
    WindowHandle popupWindow;
    uint32_t popupButtonCreated;
    int32_t dialogHeight;
    uint32_t layoutMode;
    int32_t screenWidth, screenHeight;
    double dpiScaleX, dpiScaleY;
    WindowHandle mainWindow;
    InstanceHandle appInstance;
    Point layoutOrigin;
    Point storyOrigin;
    uint32_t menuCursor;
    uint8_t optionsFromGame;
    uint32_t optionsOkPressed;
    uint8_t deactivated;
    uint8_t musicPausedByFocus;
    Point exitIconPos;
    int32_t highScoreButtons[4];
    int32_t highScoreLayout[4];
    char16_t numberText[NUMBER_TEXT_UNITS];
    char16_t composedText[COMPOSED_TEXT_UNITS];
    uint32_t langListMeasured;
    uint32_t langListOpen;
    int32_t langCount;
    Point langBoxPos;
    int32_t langBoxWidth;
    int32_t langListGeometry[4];
    int32_t langListSelection;
    int32_t langListIndex;
};

extern AppState appState;

// The density factor of a dots-per-inch value: dpi / 96, exactly 1.0 at 96
// and at 131.
double DensityFactor(int dpi);

// Sets `appPage` and, in the same step, `pagePrepared` := 0.
void SwitchPage(uint32_t page);
