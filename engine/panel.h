// The control panel beside or below the location picture: health and score,
// the options, look/use, back-to-menu, abort and music buttons, and the
// inventory strip of eight cells with two page arrows. It is composed in its
// own off-screen picture (panelDC) and copied to the display in one block.
#pragma once

#include <cstdint>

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

// The number of an inventory item; 0 is no item (an empty slot, the empty hand).
enum ItemId : uint32_t {
    ITEM_NONE = 0,
    ITEM_SPOON = 1,                 // spoon
    ITEM_CROWBAR = 2,               // crowbar (prison)
    ITEM_LADDER = 3,                // wooden ladder
    ITEM_SHOVEL = 4,                // shovel
    ITEM_SAW = 5,                   // saw (prison)
    ITEM_LOG = 6,                   // log
    ITEM_ROPE = 7,                  // rope
    ITEM_WHIP = 8,                  // whip
    ITEM_KNIFE = 9,                 // knife (prison)
    ITEM_BUCKET = 10,               // empty bucket (guards' room)
    ITEM_BUCKET_DIRTY_WATER = 11,   // bucket of dirty water
    ITEM_WEIGHT = 12,               // weight
    ITEM_STRONG_DRINK = 13,         // bottle of strong drink
    ITEM_NET = 14,                  // net
    ITEM_X_MARK = 15,               // red X marker
    ITEM_PICKAX = 16,               // pickax (worksite)
    ITEM_ARMOR = 17,                // armour
    ITEM_SMALL_ROCKS = 18,          // small rocks
    ITEM_LAZY_WORKER = 19,          // the lazy worker as a companion
    ITEM_TRUMPET = 20,              // trumpet
    ITEM_FISH = 21,                 // fish
    ITEM_ROAST_CHICKEN = 22,        // the knight's roast chicken
    ITEM_SHIELD = 23,               // shield
    ITEM_COOKED_FISH = 24,          // cooked fish
    ITEM_FISHING_ROD = 25,          // fishing rod
    ITEM_HOLY_WATER = 26,           // bowl of holy water
    ITEM_VINEGAR_SOLUTION = 27,     // holy water with vinegar-wine (purple solution)
    ITEM_ACID = 28,                 // acid
    ITEM_BELT = 29,                 // belt
    ITEM_EMPTY_BOWL = 30,           // empty bowl
    ITEM_SHEET = 31,                // bed sheet
    ITEM_GREEN_APPLE = 32,          // green apple
    ITEM_ROCK = 33,                 // rock
    ITEM_HORSESHOE = 34,            // horseshoe
    ITEM_ROOF_TILE = 35,            // roof tile
    ITEM_LIBRARIAN_CROWBAR = 36,    // the librarian's crowbar
    ITEM_QUILL = 37,                // quill
    ITEM_TILE_SKETCH = 38,          // paper with the roof-tile outline
    ITEM_INKED_QUILL = 39,          // quill dipped in ink
    ITEM_BOOKS = 40,                // books
    ITEM_SMALL_KEY = 41,            // small key
    ITEM_PICKAX_HEAD = 42,          // iron pickax head
    ITEM_STICK = 43,                // stick
    ITEM_MENDED_PICKAX = 44,        // pickax made of head and stick
    ITEM_TORCH = 45,                // torch
    ITEM_TORCH_WITH_CLOTH = 46,     // torch with a cloth on it
    ITEM_LIT_TORCH = 47,            // burning torch
    ITEM_CLOTH = 48,                // old cloth
    ITEM_OILED_TORCH = 49,          // oiled torch
    ITEM_BLUE_GLASS = 50,           // piece of blue glass
    ITEM_IRON_BAR = 51,             // straight iron bar
    ITEM_CRANK = 52,                // crank
    ITEM_STEEL_SCREW = 53,          // steel screw
    ITEM_WOODEN_WEDGE = 54,         // wooden wedge
    ITEM_DUNG_WEDGE = 55,           // wedge covered with dung
    ITEM_COW_BUCKET = 56,           // empty bucket (the cow's)
    ITEM_BUCKET_OF_WATER = 57,      // bucket full of water
    ITEM_BUCKET_ON_ROPE = 58,       // bucket tied to the rope
    ITEM_STONES = 59,               // little stones
    ITEM_STONE_BALL = 60,           // stone ball (a keepsake)
    ITEM_TRIANGULAR_STONE = 61,     // triangular stone
    ITEM_FLINTS = 62,               // flints
    ITEM_GOLD = 63,                 // piece of gold
    ITEM_RED_APPLE = 64,            // apple from the cemetery tree
    ITEM_WHITE_HEN = 65,            // white hen
    ITEM_BLUE_FLOWER = 66,          // blue flower
    ITEM_FROG = 67,                 // frog
    ITEM_WET_DYNAMITE = 68,         // wet dynamite
    ITEM_DRY_DYNAMITE = 69,         // dry dynamite
    ITEM_HAMMER_CHISEL = 70,        // hammer and chisel
    ITEM_SHED_KEY = 71,             // key (from the hawk)
    ITEM_COBRA = 72,                // cobra
    ITEM_PIRANHA = 73,              // piranha in the glass bowl
    ITEM_GLASS_BOWL = 74,           // glass bowl
    ITEM_MOUSE = 75,                // mouse
    ITEM_MAGIC_BOX_SAW = 76,        // saw from the magic box
    ITEM_WITCH_WAND = 77,           // the witch's magic wand
    ITEM_COMB = 78,                 // comb
    ITEM_JUNGLE_KNIFE = 79,         // the woodsman's knife, turned back from the lollipop
    ITEM_BROKEN_KNIFE = 80,         // broken knife (serves as a screwdriver)
    ITEM_LOLLIPOP = 81,             // lollipop (the enchanted knife)
    ITEM_DUCK = 82,                 // duck
    ITEM_FLUTE = 83,                // reed flute
    ITEM_REED = 84,                 // reed
    ITEM_WOODEN_CONTRAPTION = 85,   // sticks tied with the rope
    ITEM_SQUIRREL = 86,             // squirrel
    ITEM_STICKS = 87,               // sticks of wood
    ITEM_PARALYSIS_POTION = 88,     // home-made potion from the blender
    ITEM_ORANGE_BOTTLE = 89,        // orange bottle
    ITEM_PINK_BOTTLE = 90,          // pink bottle
    ITEM_BLUE_BOTTLE = 91,          // blue bottle
    ITEM_GREY_BOTTLE = 92,          // grey bottle
    ITEM_RED_MIXTURE = 93,          // red mixture (orange and pink)
    ITEM_BLUE_MIXTURE = 94,         // blue mixture (blue and grey)
    ITEM_PURPLE_MIXTURE = 95,       // purple mixture (red and blue mixtures)
    ITEM_BLACK_MIXTURE = 96,        // black mixture (any other pair of bottles)
    ITEM_SCROLL = 97,               // the wizard's scroll (a potion recipe)
    ITEM_WIZARD_WAND = 98,          // the wizard's magic wand
    ITEM_IMMOBILITY_POTION = 99,    // potion labelled as an immobilizing spell
    ITEM_EMPTY_CAN = 100,           // empty can
    ITEM_CAN_OF_RED_JUICE = 101,    // can filled with red beetroot juice
    ITEM_EMPTY_OILCAN = 102,        // empty oilcan
    ITEM_FULL_OILCAN = 103,         // oilcan filled with suntan lotion
    ITEM_MAZE_MAP = 104,            // map of the maze
    ITEM_BEETROOT = 105,            // beetroot
    ITEM_FLOWER_POT = 106,          // empty flower pot
    ITEM_POT_WITH_SOIL = 107,       // pot with soil and manure
    ITEM_SWORD = 108,               // sword (pulled from the rock)
    ITEM_SHARP_SWORD = 109,         // sharpened sword
    ITEM_CAN_OPENER = 110,          // can opener
    ITEM_POT_WITH_PESTICIDE = 111,  // pot with seeds and pesticide
    ITEM_POT_OF_CARROTS = 112,      // pot with grown carrots
    ITEM_CARROT_SEEDS = 113,        // carrot seeds
    ITEM_POT_WITH_SEEDS = 114,      // pot with soil and seeds
    ITEM_PESTICIDE_POT = 115,       // pot with the blue liquid (pesticide)
};
constexpr uint32_t ITEM_ID_LAST = 115;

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
