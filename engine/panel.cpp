#include "engine/panel.h"

#include "core/app_state.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"

PanelState panelState;

namespace {

constexpr int FRAME_KEY_R = 255, FRAME_KEY_G = 204, FRAME_KEY_B = 255;  // keyed out of the focus frame

// The four page-arrow bitmaps of one orientation.
struct ArrowBitmaps {
    int backActive, backInactive, forwardActive, forwardInactive;
};
constexpr ArrowBitmaps ARROWS_UPRIGHT = {190, 191, 193, 192};  // 11x30, one above the other
constexpr ArrowBitmaps ARROWS_LYING = {196, 197, 194, 195};    // 30x11, side by side

struct Placement {
    int x, y, width, height;
};

struct PanelGeometry {
    uint32_t layout;
    uint32_t panelLayout;
    Point origin;  // of the panel picture, in panelRects coordinates
    int background, backgroundWidth, backgroundHeight;
    Placement blit;  // where the panel goes on the display
    int32_t rects[PANEL_ELEMENT_COUNT][4];
    int32_t cells[INVENTORY_CELLS][2];
    int32_t arrows[2][4];
    ArrowBitmaps arrowBitmaps;
};

constexpr PanelGeometry BOTTOM_PANEL_240X320 = {
    LAYOUT_240X320,
    PANEL_BOTTOM,
    {0, 240},
    BMP_PANEL_BOTTOM,
    240,
    80,
    {0, 240, 240, 80},
    {{17, 248, 7, 14},
     {36, 248, 42, 14},
     {3, 271, 35, 18},
     {43, 271, 35, 18},
     {3, 297, 20, 18},
     {31, 297, 20, 18},
     {58, 297, 20, 18}},
    {{81, 244}, {118, 244}, {155, 244}, {192, 244}, {81, 281}, {118, 281}, {155, 281}, {192, 281}},
    {{228, 244, 11, 30}, {228, 286, 11, 30}},
    ARROWS_UPRIGHT,
};

constexpr PanelGeometry WithLayout(PanelGeometry g, uint32_t layout, Placement blit) {
    g.layout = layout;
    g.blit = blit;
    return g;
}

constexpr PanelGeometry PANEL_GEOMETRIES[] = {
    BOTTOM_PANEL_240X320,
    {
        LAYOUT_320X240,
        PANEL_RIGHT,
        {240, 0},
        BMP_PANEL_SIDE,
        80,
        240,
        {240, 0, 80, 240},
        {{257, 7, 7, 14},
         {276, 7, 42, 14},
         {242, 30, 35, 18},
         {282, 30, 35, 18},
         {242, 56, 20, 18},
         {270, 56, 20, 18},
         {297, 56, 20, 18}},
        {{244, 80}, {244, 117}, {244, 154}, {244, 191}, {281, 80}, {281, 117}, {281, 154}, {281, 191}},
        {{244, 228, 30, 11}, {286, 228, 30, 11}},
        ARROWS_LYING,
    },
    {
        LAYOUT_240X240,
        PANEL_OVERLAY_HIDDEN,
        {0, 160},
        BMP_PANEL_BOTTOM,
        240,
        80,
        {0, 160, 240, 80},
        {{17, 168, 7, 14},
         {36, 168, 42, 14},
         {3, 191, 35, 18},
         {43, 191, 35, 18},
         {3, 217, 20, 18},
         {31, 217, 20, 18},
         {58, 217, 20, 18}},
        {{81, 164}, {118, 164}, {155, 164}, {192, 164}, {81, 201}, {118, 201}, {155, 201}, {192, 201}},
        {{228, 164, 11, 30}, {228, 206, 11, 30}},
        ARROWS_UPRIGHT,
    },
    // 320x320 keeps the 240x320 coordinates; the panel is copied 40 pixels right.
    WithLayout(BOTTOM_PANEL_240X320, LAYOUT_320X320, {40, 240, 240, 80}),
};

const PanelGeometry* GeometryFor(uint32_t layout) {
    for (const PanelGeometry& g : PANEL_GEOMETRIES)
        if (g.layout == layout) return &g;
    return nullptr;
}

// Icons by ItemId; the shield's entry is 0 (its icon follows the chapter).
constexpr int ITEM_ICONS[ITEM_ID_LAST + 1] = {
    0,                   // ITEM_NONE
    328,                 // ITEM_SPOON
    301,                 // ITEM_CROWBAR
    263,                 // ITEM_LADDER
    285,                 // ITEM_SHOVEL
    274,                 // ITEM_SAW
    252,                 // ITEM_LOG
    241,                 // ITEM_ROPE
    229,                 // ITEM_WHIP
    219,                 // ITEM_KNIFE
    327,                 // ITEM_BUCKET
    316,                 // ITEM_BUCKET_DIRTY_WATER
    309,                 // ITEM_WEIGHT
    308,                 // ITEM_STRONG_DRINK
    307,                 // ITEM_NET
    306,                 // ITEM_X_MARK
    305,                 // ITEM_PICKAX
    304,                 // ITEM_ARMOR
    303,                 // ITEM_SMALL_ROCKS
    302,                 // ITEM_LAZY_WORKER
    300,                 // ITEM_TRUMPET
    299,                 // ITEM_FISH
    298,                 // ITEM_ROAST_CHICKEN
    0 /* by chapter */,  // ITEM_SHIELD
    291,                 // ITEM_COOKED_FISH
    290,                 // ITEM_FISHING_ROD
    289,                 // ITEM_HOLY_WATER
    288,                 // ITEM_VINEGAR_SOLUTION
    287,                 // ITEM_ACID
    286,                 // ITEM_BELT
    284,                 // ITEM_EMPTY_BOWL
    283,                 // ITEM_SHEET
    282,                 // ITEM_GREEN_APPLE
    281,                 // ITEM_ROCK
    280,                 // ITEM_HORSESHOE
    279,                 // ITEM_ROOF_TILE
    278,                 // ITEM_LIBRARIAN_CROWBAR
    277,                 // ITEM_QUILL
    276,                 // ITEM_TILE_SKETCH
    275,                 // ITEM_INKED_QUILL
    273,                 // ITEM_BOOKS
    272,                 // ITEM_SMALL_KEY
    271,                 // ITEM_PICKAX_HEAD
    270,                 // ITEM_STICK
    269,                 // ITEM_MENDED_PICKAX
    268,                 // ITEM_TORCH
    267,                 // ITEM_TORCH_WITH_CLOTH
    266,                 // ITEM_LIT_TORCH
    265,                 // ITEM_CLOTH
    264,                 // ITEM_OILED_TORCH
    262,                 // ITEM_BLUE_GLASS
    261,                 // ITEM_IRON_BAR
    260,                 // ITEM_CRANK
    259,                 // ITEM_STEEL_SCREW
    258,                 // ITEM_WOODEN_WEDGE
    257,                 // ITEM_DUNG_WEDGE
    256,                 // ITEM_COW_BUCKET
    255,                 // ITEM_BUCKET_OF_WATER
    254,                 // ITEM_BUCKET_ON_ROPE
    253,                 // ITEM_STONES
    251,                 // ITEM_STONE_BALL
    250,                 // ITEM_TRIANGULAR_STONE
    249,                 // ITEM_FLINTS
    248,                 // ITEM_GOLD
    247,                 // ITEM_RED_APPLE
    246,                 // ITEM_WHITE_HEN
    245,                 // ITEM_BLUE_FLOWER
    244,                 // ITEM_FROG
    243,                 // ITEM_WET_DYNAMITE
    242,                 // ITEM_DRY_DYNAMITE
    240,                 // ITEM_HAMMER_CHISEL
    239,                 // ITEM_SHED_KEY
    238,                 // ITEM_COBRA
    237,                 // ITEM_PIRANHA
    236,                 // ITEM_GLASS_BOWL
    235,                 // ITEM_MOUSE
    234,                 // ITEM_MAGIC_BOX_SAW
    232,                 // ITEM_WITCH_WAND
    231,                 // ITEM_COMB
    230,                 // ITEM_JUNGLE_KNIFE
    228,                 // ITEM_BROKEN_KNIFE
    227,                 // ITEM_LOLLIPOP
    226,                 // ITEM_DUCK
    225,                 // ITEM_FLUTE
    224,                 // ITEM_REED
    223,                 // ITEM_WOODEN_CONTRAPTION
    233,                 // ITEM_SQUIRREL
    222,                 // ITEM_STICKS
    221,                 // ITEM_PARALYSIS_POTION
    220,                 // ITEM_ORANGE_BOTTLE
    218,                 // ITEM_PINK_BOTTLE
    217,                 // ITEM_BLUE_BOTTLE
    216,                 // ITEM_GREY_BOTTLE
    215,                 // ITEM_RED_MIXTURE
    214,                 // ITEM_BLUE_MIXTURE
    213,                 // ITEM_PURPLE_MIXTURE
    212,                 // ITEM_BLACK_MIXTURE
    211,                 // ITEM_SCROLL
    210,                 // ITEM_WIZARD_WAND
    209,                 // ITEM_IMMOBILITY_POTION
    326,                 // ITEM_EMPTY_CAN
    325,                 // ITEM_CAN_OF_RED_JUICE
    324,                 // ITEM_EMPTY_OILCAN
    323,                 // ITEM_FULL_OILCAN
    322,                 // ITEM_MAZE_MAP
    321,                 // ITEM_BEETROOT
    320,                 // ITEM_FLOWER_POT
    319,                 // ITEM_POT_WITH_SOIL
    318,                 // ITEM_SWORD
    317,                 // ITEM_SHARP_SWORD
    315,                 // ITEM_CAN_OPENER
    314,                 // ITEM_POT_WITH_PESTICIDE
    313,                 // ITEM_POT_OF_CARROTS
    312,                 // ITEM_CARROT_SEEDS
    311,                 // ITEM_POT_WITH_SEEDS
    310,                 // ITEM_PESTICIDE_POT
};

// The shield by chapter 0..9: one crystal more for each of chapters 5 to 9.
constexpr int SHIELD_ICONS[10] = {297, 297, 297, 297, 297, 296, 295, 294, 293, 292};

// How many pages the strip has for an item count 0..16.
int PageCountFor(uint32_t items) {
    if (items <= 8) return 1;
    if (items <= 12) return 2;
    return 3;
}

// By page count (1..3) and page (1..3): whether the back and forward arrows
// are active. A page outside the strip shows both inactive.
struct ArrowState {
    bool back, forward;
};
constexpr ArrowState ARROW_STATES[4][4] = {
    {},
    {{}, {false, false}, {false, false}, {false, false}},
    {{}, {false, true}, {true, false}, {false, false}},
    {{}, {false, true}, {true, true}, {true, false}},
};

// First slot shown on a page: page p shows slots 4(p-1)+1 .. 4(p-1)+8.
int FirstSlotOf(int page) {
    return INVENTORY_PAGE_STEP * (page - 1) + 1;
}

// The cell 1..8 of a slot on the current page, or 0 when it is not shown.
int CellOfSlot(long long slot) {
    const int first = FirstSlotOf(panelState.inventoryPage);
    if (slot < first || slot > first + INVENTORY_CELLS - 1) return 0;
    return static_cast<int>(slot - first + 1);
}

void DrawPanelBitmap(int id, const int32_t rect[4]) {
    const Point o = PanelOrigin(appState.layoutMode);
    DrawBitmap(graphics.panelDC, BitmapHandle(id), rect[2], rect[3], rect[0] - o.x, rect[1] - o.y);
}

}  // namespace

int ItemIconBitmap(uint32_t item, int chapter) {
    if (item < 1 || item > ITEM_ID_LAST) return 0;
    if (item != ITEM_SHIELD) return ITEM_ICONS[item];
    // A chapter outside 0..9 takes the nearest end of the shield's icons.
    if (chapter < 0) chapter = 0;
    if (chapter > 9) chapter = 9;
    return SHIELD_ICONS[chapter];
}

Point PanelOrigin(uint32_t layout) {
    const PanelGeometry* g = GeometryFor(layout);
    return g ? g->origin : Point{0, 0};
}

void LayoutControlPanel(DcHandle dc) {
    const PanelGeometry* g = GeometryFor(appState.layoutMode);
    if (g == nullptr) return;
    PanelState& p = panelState;
    for (int i = 0; i < PANEL_ELEMENT_COUNT; ++i)
        for (int k = 0; k < 4; ++k) p.panelRects[i][k] = g->rects[i][k];
    for (int i = 0; i < INVENTORY_CELLS; ++i)
        for (int k = 0; k < 2; ++k) p.cellPos[i][k] = g->cells[i][k];
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k) p.arrowRects[i][k] = g->arrows[i][k];
    p.panelFocus = PANEL_FOCUS_LOOK_USE;
    p.panelLayout = g->panelLayout;
    DrawBitmap(graphics.panelDC, BitmapHandle(g->background), g->backgroundWidth, g->backgroundHeight, 0, 0);
    DrawControlPanel();
    BlitControlPanel(dc);
}

void DrawControlPanel() {
    PanelState& p = panelState;
    DrawPanelBitmap(p.panelFocus == PANEL_FOCUS_LOOK_USE ? BMP_PANEL_LOOK_USE_FOCUS : BMP_PANEL_LOOK_USE_HELD,
                    p.panelRects[PANEL_LOOK_USE_BUTTON - 1]);
    DrawInventoryPage();

    const int heldCell = CellOfSlot(static_cast<long long>(p.panelFocus) - 1);
    if (heldCell > 0) {
        const Point o = PanelOrigin(appState.layoutMode);
        DrawBitmapTransparent(graphics.panelDC, BitmapHandle(BMP_PANEL_FOCUS_FRAME), p.cellSize[0], p.cellSize[1],
                              p.cellPos[heldCell - 1][0] - o.x, p.cellPos[heldCell - 1][1] - o.y,
                              MakeRgb(FRAME_KEY_R, FRAME_KEY_G, FRAME_KEY_B));
    }

    DrawPanelBitmap(gameStatus.audioOn == 1 ? BMP_PANEL_MUSIC_ON : BMP_PANEL_MUSIC_OFF,
                    p.panelRects[PANEL_MUSIC_BUTTON - 1]);

    DrawPanelNumber(PANEL_SCORE, gameStatus.score);
    DrawPanelNumber(PANEL_HEALTH, gameStatus.health);
}

void DrawPanelNumber(int element, int32_t value) {
    if (element != PANEL_HEALTH && element != PANEL_SCORE) return;
    const int32_t* rect = panelState.panelRects[element - 1];
    const Point o = PanelOrigin(appState.layoutMode);
    const int left = rect[0] - o.x, top = rect[1] - o.y, right = left + rect[2], bottom = top + rect[3];
    GdiHandle oldFont = SelectIntoDc(graphics.panelDC, graphics.fonts[PANEL_NUMBER_FONT_SLOT]);
    // The whole box goes black first: the text's own background covers only
    // the digits, and a shorter number must leave none of a longer one.
    FillRectRgb(graphics.panelDC, MakeRgb(0, 0, 0), {left, top, right, bottom});
    DrawNumberInRect(graphics.panelDC, value, MakeRgb(231, 224, 214), MakeRgb(0, 0, 0), {left, top, right, bottom}, 0,
                     TEXT_RIGHT);
    SelectIntoDc(graphics.panelDC, oldFont);
}

void DrawInventoryPage() {
    PanelState& p = panelState;
    uint32_t items = 0;
    for (int s = 1; s <= INVENTORY_SLOTS; ++s)
        if (gameStatus.inventory[s] > 0) ++items;
    p.itemCount = items;

    const int pages = PageCountFor(items);
    if (pages < 3 && p.inventoryPage > pages) p.inventoryPage = static_cast<int16_t>(pages);

    const PanelGeometry* g = GeometryFor(appState.layoutMode);
    if (g != nullptr) {
        const int page = p.inventoryPage;
        const ArrowState state = page >= 1 && page <= 3 ? ARROW_STATES[pages][page] : ArrowState{false, false};
        const ArrowBitmaps& b = g->arrowBitmaps;
        DrawPanelBitmap(state.back ? b.backActive : b.backInactive, p.arrowRects[0]);
        DrawPanelBitmap(state.forward ? b.forwardActive : b.forwardInactive, p.arrowRects[1]);
    }

    if (p.inventoryPage < 1 || p.inventoryPage > 3) return;
    const int first = FirstSlotOf(p.inventoryPage);
    for (int s = first; s < first + INVENTORY_CELLS; ++s) DrawInventoryCell(s);
}

void DrawInventoryCell(int slot) {
    if (slot < 1 || slot > INVENTORY_SLOTS) return;
    const int cell = CellOfSlot(slot);
    if (cell == 0) return;
    const uint32_t item = gameStatus.inventory[slot];
    if (item > 0) {
        DrawItemIcon(cell, item);
        return;
    }
    const Point o = PanelOrigin(appState.layoutMode);
    const int x = panelState.cellPos[cell - 1][0] - o.x, y = panelState.cellPos[cell - 1][1] - o.y;
    FillRectRgb(graphics.panelDC, MakeRgb(0, 0, 0), {x, y, x + CELL_SIZE, y + CELL_SIZE});
}

void DrawItemIcon(int cell, uint32_t item) {
    if (cell < 1 || cell > INVENTORY_CELLS) return;
    const int icon = ItemIconBitmap(item, gameStatus.chapter);
    if (icon == 0) return;
    const Point o = PanelOrigin(appState.layoutMode);
    DrawBitmap(graphics.panelDC, BitmapHandle(icon), CELL_SIZE, CELL_SIZE, panelState.cellPos[cell - 1][0] - o.x,
               panelState.cellPos[cell - 1][1] - o.y);
}

void BlitControlPanel(DcHandle dc) {
    const PanelGeometry* g = GeometryFor(appState.layoutMode);
    if (g == nullptr) return;
    if (g->layout == LAYOUT_240X240 && panelState.panelLayout != PANEL_OVERLAY_SHOWN) return;
    BlitCopy(dc, g->blit.x, g->blit.y, g->blit.width, g->blit.height, graphics.panelDC, 0, 0);
}
