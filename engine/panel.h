// The control panel beside or below the location picture: health and score,
// the options, look/use, back-to-menu, abort and music buttons, and the
// inventory strip of eight cells with two page arrows. It is composed in its
// own off-screen picture (panelDC) and copied to the display in one block.
#pragma once

#include <cstdint>

#include "core/item_ids.h"
#include "platform/platform.h"

enum PanelLayout : uint32_t {
    PANEL_BOTTOM = 1,          // 240x80 below the picture: 240x320, 320x320
    PANEL_RIGHT = 2,           // 80x240 right of the picture: 320x240
    PANEL_OVERLAY_HIDDEN = 3,  // 240x240: not shown; the corner mark shows it
    PANEL_OVERLAY_SHOWN = 4,   // 240x240: over the lower 80 rows of the picture
};

// panelFocus: the look/use button, or 2..17 for inventory slot panelFocus - 1 held.
constexpr uint32_t PANEL_FOCUS_LOOK_USE = 1;

// Entries of panelRects, counted from 1.
enum PanelElement : int {
    PANEL_HEALTH = 1,
    PANEL_SCORE = 2,
    PANEL_OPTIONS_BUTTON = 3,
    PANEL_LOOK_USE_BUTTON = 4,
    PANEL_BACK_BUTTON = 5,
    PANEL_ABORT_BUTTON = 6,
    PANEL_MUSIC_BUTTON = 7,
};
constexpr int PANEL_ELEMENT_COUNT = 7;
constexpr int INVENTORY_CELLS = 8;
constexpr int INVENTORY_SLOTS = 16;
constexpr int INVENTORY_PAGE_STEP = 4;  // consecutive pages overlap by four slots
constexpr int CELL_SIZE = 35;
constexpr int PANEL_NUMBER_FONT_SLOT = 0;  // Tahoma 14 bold

struct PanelState {
    uint32_t panelFocus = PANEL_FOCUS_LOOK_USE;
    uint32_t panelLayout;
    int16_t inventoryPage = 1;
    int32_t cellSize[2] = {CELL_SIZE, CELL_SIZE};
    uint32_t itemCount;
    int32_t panelRects[PANEL_ELEMENT_COUNT][4];  // {x, y, width, height} of entries 1..7
    int32_t cellPos[INVENTORY_CELLS][2];         // (x, y) of cells 1..8
    int32_t arrowRects[2][4];                    // page back, page forward
};

extern PanelState panelState;

// Panel bitmaps (resource ids).
constexpr int BMP_PANEL_MUSIC_OFF = 187;
constexpr int BMP_PANEL_MUSIC_ON = 188;
constexpr int BMP_PANEL_SIDE = 198;            // 80x240, 320x240
constexpr int BMP_PANEL_LOOK_USE_HELD = 200;   // an item is held
constexpr int BMP_PANEL_LOOK_USE_FOCUS = 201;  // the button has the focus
constexpr int BMP_PANEL_BOTTOM = 202;          // 240x80
constexpr int BMP_PANEL_FOCUS_FRAME = 208;     // 35x35, colour-keyed

// The 35x35 icon of an item (the shield's by chapter); 0 for a number that
// is no item.
int ItemIconBitmap(uint32_t item, int chapter);

// The panel picture's origin in the coordinates of panelRects; (0, 0) on a
// layout without a panel.
Point PanelOrigin(uint32_t layout);

// Lays the panel out for the current layout, draws its background and the
// rest, and copies it to dc. On an unsupported layout nothing happens.
void LayoutControlPanel(DcHandle dc);
// Composes everything but the background into panelDC.
void DrawControlPanel();
// Counts the items, corrects inventoryPage, draws the arrows and the cells.
void DrawInventoryPage();
// Draws inventory slot 1..16 into its cell when it is on the current page.
void DrawInventoryCell(int slot);
// Draws an item's icon into cell 1..8.
void DrawItemIcon(int cell, uint32_t item);
// Draws the health or the score number (PANEL_HEALTH, PANEL_SCORE) into its
// box of panelDC, right-aligned on black, with the numbers font.
void DrawPanelNumber(int element, int32_t value);
// Copies the composed panel to the display.
void BlitControlPanel(DcHandle dc);
