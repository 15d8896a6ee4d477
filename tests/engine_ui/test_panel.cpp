/*
 * Checks the control panel: where its parts land on the display, how pages, arrows, focus frame
 * and icons follow the game state, and how an item number maps to its icon bitmap. Drawing tests
 * set the global state, call the drawing functions and read single pixels back. Start comes first,
 * since it clears that state, and LayoutControlPanel next, since it sets the positions used
 * afterwards. Pixels come either from the display picture through At or from the panel's
 * off-screen picture through PanelAt, where positions must first be reduced by PanelOrigin.
 */
#include <map>

#include "ui_fixture.h"

namespace {

class PanelTest : public UiTest {
protected:
    // Slots 1..count hold items 40 + slot, each with an icon of its own.
    void FillInventory(int count) {
        // Slots past the count are set to 0, the empty value, so a call also clears what an
        // earlier fill left. With a count of 3, slots 1..3 hold 41, 42 and 43.
        for (int s = 1; s <= INVENTORY_SLOTS; ++s) gameStatus.inventory[s] = s <= count ? 40 + s : 0;
    }
    // The expected pixel is worked out for chapter 0, the chapter Start leaves in gameStatus.
    uint32_t IconOfSlot(int slot) { return BitmapPixel(ItemIconBitmap(gameStatus.inventory[slot], 0)); }
};

// Where each element stands on the display (the 320x320 panel stands
// 40 pixels right of its 240x320 coordinates).
struct PanelPixels {
    int width, height;
    uint32_t panelLayout;
    int background;
    Point backgroundPoint;  // a point of the background between the elements
    // Top left corners of the 35x35 cells. They stand 37 pixels apart, which leaves a 2-pixel gap
    // of background between neighbours.
    Point cells[8];
    Point lookUse, music, options, back, forward;
    // Right and bottom are exclusive: {17, 248, 24, 262} covers columns 17..23 and rows 248..261.
    Rect health, score;
    // Bitmap ids, not positions: the panel at the side has arrow bitmaps of its own, 197 and 195
    // instead of 191 and 192.
    int backInactive, forwardInactive;
};
// The 240x240 entry is the 240x320 one moved up by 80 rows, so cell 1 goes from y 244 to 164. In
// the 320x240 entry the panel stands at the right edge and cells 1..4 run down a column instead of
// along a row.
const PanelPixels PANEL_PIXELS[] = {
    {240,
     320,
     PANEL_BOTTOM,
     BMP_PANEL_BOTTOM,
     {1, 241},
     {{81, 244}, {118, 244}, {155, 244}, {192, 244}, {81, 281}, {118, 281}, {155, 281}, {192, 281}},
     {43, 271},
     {58, 297},
     {3, 271},
     {228, 244},
     {228, 286},
     {17, 248, 24, 262},
     {36, 248, 78, 262},
     191,
     192},
    {320,
     240,
     PANEL_RIGHT,
     BMP_PANEL_SIDE,
     {241, 1},
     {{244, 80}, {244, 117}, {244, 154}, {244, 191}, {281, 80}, {281, 117}, {281, 154}, {281, 191}},
     {282, 30},
     {297, 56},
     {242, 30},
     {244, 228},
     {286, 228},
     {257, 7, 264, 21},
     {276, 7, 318, 21},
     197,
     195},
    {240,
     240,
     PANEL_OVERLAY_HIDDEN,
     BMP_PANEL_BOTTOM,
     {1, 161},
     {{81, 164}, {118, 164}, {155, 164}, {192, 164}, {81, 201}, {118, 201}, {155, 201}, {192, 201}},
     {43, 191},
     {58, 217},
     {3, 191},
     {228, 164},
     {228, 206},
     {17, 168, 24, 182},
     {36, 168, 78, 182},
     191,
     192},
    {320,
     320,
     PANEL_BOTTOM,
     BMP_PANEL_BOTTOM,
     {41, 241},
     {{121, 244}, {158, 244}, {195, 244}, {232, 244}, {121, 281}, {158, 281}, {195, 281}, {232, 281}},
     {83, 271},
     {98, 297},
     {43, 271},
     {268, 244},
     {268, 286},
     {57, 248, 64, 262},
     {76, 248, 118, 262},
     191,
     192},
};

TEST_F(PanelTest, EveryElementStandsAtItsPixelsOnEachLayout) {
    for (const PanelPixels& p : PANEL_PIXELS) {
        SCOPED_TRACE(testing::Message() << p.width << "x" << p.height);
        Start(p.width, p.height);
        FillInventory(3);
        // Replaces ordinary item 43, so that cell 3 shows the shield, whose icon in chapter 0 is
        // bitmap 297.
        gameStatus.inventory[3] = ITEM_SHIELD;
        gameStatus.score = 42;
        panelState.panelFocus = 3;  // LayoutControlPanel drops a held item
        LayoutControlPanel(screen);

        EXPECT_EQ(panelState.panelLayout, p.panelLayout);
        EXPECT_EQ(panelState.panelFocus, PANEL_FOCUS_LOOK_USE);
        if (p.panelLayout == PANEL_OVERLAY_HIDDEN) {
            Rect anything;
            EXPECT_FALSE(FindColour(BitmapPixel(p.background), &anything)) << "a hidden panel is not copied";
            // The hidden panel is drawn off-screen but not copied. Switching the state by hand and
            // copying it lets the pixel checks below serve this layout too.
            panelState.panelLayout = PANEL_OVERLAY_SHOWN;
            BlitControlPanel(screen);
        }

        EXPECT_EQ(At(p.backgroundPoint.x, p.backgroundPoint.y), BitmapPixel(p.background));
        EXPECT_EQ(At(p.options.x + 5, p.options.y + 5), BitmapPixel(p.background)) << "drawn on the background";
        const uint32_t cellIcons[8] = {IconOfSlot(1), IconOfSlot(2), BitmapPixel(297), BLACK, BLACK, BLACK,
                                       BLACK,         BLACK};
        for (int c = 0; c < 8; ++c) {
            const Point cell = p.cells[c];
            EXPECT_EQ(At(cell.x, cell.y), cellIcons[c]) << "cell " << c + 1;
            // The fixture's icons are 40x40, so their colour at +34 and its absence at +35 show
            // that drawing cuts them to the cell. An empty cell is black over the same area.
            EXPECT_EQ(At(cell.x + 34, cell.y + 34), cellIcons[c]) << "cell " << c + 1;
            EXPECT_NE(At(cell.x + 35, cell.y + 35), cellIcons[c]) << "cell " << c + 1 << " is 35x35";
        }
        // Dropping the held item moved the focus to this button, hence its focus bitmap. The music
        // button below shows as on because Start sets audioOn to 1.
        EXPECT_EQ(At(p.lookUse.x, p.lookUse.y), BitmapPixel(BMP_PANEL_LOOK_USE_FOCUS));
        EXPECT_EQ(At(p.lookUse.x + 34, p.lookUse.y + 17), BitmapPixel(BMP_PANEL_LOOK_USE_FOCUS));
        EXPECT_EQ(At(p.music.x, p.music.y), BitmapPixel(BMP_PANEL_MUSIC_ON));
        EXPECT_EQ(At(p.music.x + 19, p.music.y + 17), BitmapPixel(BMP_PANEL_MUSIC_ON));
        // Three items fit on one page, so neither arrow is active.
        EXPECT_EQ(At(p.back.x, p.back.y), BitmapPixel(p.backInactive));
        EXPECT_EQ(At(p.forward.x, p.forward.y), BitmapPixel(p.forwardInactive));

        // The numbers: right-aligned on black inside their boxes.
        for (const Rect& box : {p.health, p.score}) {
            int inkRight = 0, ink = 0;
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) {
                    const uint32_t c = At(x, y);
                    if (c == BLACK) continue;
                    // Compares red with green. Unlike a test for one exact colour, this also
                    // accepts glyph edges blended with the black, which scales both channels
                    // alike.
                    EXPECT_GE(c >> 16, (c >> 8) & 0xFF) << "digits are drawn in the numbers' colour";
                    ++ink;
                    // One past the last inked column, so it can be compared with the exclusive
                    // box.right.
                    inkRight = std::max(inkRight, x + 1);
                }
            EXPECT_GT(ink, 10);
            EXPECT_GE(inkRight, box.right - 3) << "right-aligned";
            // The black box covers exactly its rectangle.
            EXPECT_EQ(At(box.left, box.top), BLACK);
            EXPECT_EQ(At(box.left, box.bottom - 1), BLACK);
            EXPECT_EQ(At(box.left - 1, box.top), BitmapPixel(p.background));
            EXPECT_EQ(At(box.left, box.top - 1), BitmapPixel(p.background));
            EXPECT_EQ(At(box.left, box.bottom), BitmapPixel(p.background));
        }
        // Start makes a new data directory and overwrites dataDir, so the platform must be stopped
        // and the old directory deleted before the next round, or that directory would stay
        // behind.
        TearDown();
    }
}

TEST_F(PanelTest, AnUnsupportedLayoutLaysNothingOut) {
    Start(240, 320);
    appState.layoutMode = LAYOUT_UNSUPPORTED;
    // A known value, so that the check below can tell whether the layout call wrote to it. The
    // mode above is set after Start, which derives it from the display size.
    panelState.panelLayout = 0;
    LayoutControlPanel(screen);
    EXPECT_EQ(panelState.panelLayout, 0u);
    Rect anything;
    EXPECT_FALSE(FindColour(BitmapPixel(BMP_PANEL_BOTTOM), &anything));
}

// A page shows eight slots and starts four after the previous one, so page n begins at slot 4 * (n
// - 1) + 1. Up to 8 items give one page, 9 to 12 two, 13 to 16 three. A page number past the last
// is brought back: 12 items on page 3 end on page 2, with slot 5 in cell 1.
TEST_F(PanelTest, PagesArrowsAndCellsFollowTheItemCount) {
    struct Case {
        int width, height;
        int items, pageBefore, pageAfter;
        // Active arrows are 190 and 193, inactive ones 191 and 192; on 320x240 they are 196 and
        // 194, and 197 and 195. With 13 items on page 2 both are active: slots 1..4 lie before the
        // cells and slot 13 after them.
        int back, forward;  // arrow bitmaps drawn
        int firstSlot;      // slot in cell 1
    };
    const Case cases[] = {
        {240, 320, 0, 1, 1, 191, 192, 1},  {240, 320, 8, 3, 1, 191, 192, 1},  {240, 320, 9, 1, 1, 191, 193, 1},
        {240, 320, 12, 2, 2, 190, 192, 5}, {240, 320, 12, 3, 2, 190, 192, 5}, {240, 320, 13, 1, 1, 191, 193, 1},
        {240, 320, 13, 2, 2, 190, 193, 5}, {240, 320, 13, 3, 3, 190, 192, 9}, {240, 320, 16, 3, 3, 190, 192, 9},
        {320, 240, 13, 2, 2, 196, 194, 5}, {320, 240, 8, 2, 1, 197, 195, 1},  {320, 240, 12, 2, 2, 196, 195, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.items << " items on page "
                                        << c.pageBefore);
        Start(c.width, c.height);
        // Laid out while the inventory is still empty, so the count and page checked below must
        // come from DrawInventoryPage.
        LayoutControlPanel(screen);
        FillInventory(c.items);
        panelState.inventoryPage = static_cast<int16_t>(c.pageBefore);
        DrawInventoryPage();
        EXPECT_EQ(panelState.itemCount, static_cast<uint32_t>(c.items));
        EXPECT_EQ(panelState.inventoryPage, c.pageAfter);
        // panelState keeps display positions while PanelAt reads the off-screen panel, so the
        // panel's origin is taken off each one.
        const Point o = PanelOrigin(appState.layoutMode);
        const int32_t* back = panelState.arrowRects[0];
        const int32_t* forward = panelState.arrowRects[1];
        EXPECT_EQ(PanelAt(back[0] - o.x, back[1] - o.y), BitmapPixel(c.back));
        EXPECT_EQ(PanelAt(forward[0] - o.x, forward[1] - o.y), BitmapPixel(c.forward));
        for (int cell = 1; cell <= 8; ++cell) {
            const int slot = c.firstSlot + cell - 1;
            // With 13 items on page 3, cells 1..5 hold slots 9..13 and cells 6..8 are black.
            const uint32_t expected = slot <= c.items ? IconOfSlot(slot) : BLACK;
            const int32_t* pos = panelState.cellPos[cell - 1];
            EXPECT_EQ(PanelAt(pos[0] - o.x + 17, pos[1] - o.y + 17), expected) << "cell " << cell;
        }
        TearDown();
    }
}

TEST_F(PanelTest, FocusFrameStandsOnTheHeldSlotOnlyWhereItIsShown) {
    struct Case {
        int heldSlot, page, frameCell;  // 0: no frame on this page
    };
    // The frame's cell is the held slot minus the page's first slot plus 1: page 2 starts at slot
    // 5, so slot 6 is in cell 2, and page 3 starts at slot 9, so slot 13 is in cell 5. Slot 3 lies
    // before page 2 and gets no frame there.
    const Case cases[] = {{3, 1, 3}, {3, 2, 0}, {3, 3, 0}, {6, 1, 6}, {6, 2, 2}, {6, 3, 0}, {13, 3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.heldSlot << " page " << c.page);
        Start(240, 320);
        LayoutControlPanel(screen);
        // Sixteen items fill the three pages, so no cell is empty and page 3 is not brought back.
        FillInventory(16);
        panelState.inventoryPage = static_cast<int16_t>(c.page);
        // A held item is stored as its slot plus 1, so slot 3 gives focus 4. It has to be set
        // after the layout, which would drop it.
        panelState.panelFocus = static_cast<uint32_t>(c.heldSlot + 1);
        DrawControlPanel();
        const Point o = PanelOrigin(appState.layoutMode);
        const int first = 4 * (c.page - 1) + 1;
        for (int cell = 1; cell <= 8; ++cell) {
            const int32_t* pos = panelState.cellPos[cell - 1];
            const uint32_t border =
                cell == c.frameCell ? BitmapPixel(BMP_PANEL_FOCUS_FRAME) : IconOfSlot(first + cell - 1);
            // An offset of 1 hits the 3-pixel border of the frame bitmap, an offset of 17 the
            // middle of the cell.
            EXPECT_EQ(PanelAt(pos[0] - o.x + 1, pos[1] - o.y + 1), border) << "cell " << cell;
            EXPECT_EQ(PanelAt(pos[0] - o.x + 17, pos[1] - o.y + 17), IconOfSlot(first + cell - 1))
                << "the frame is keyed: the icon shows inside";
        }
        // The button shows the held bitmap even on pages where the frame is out of view. Part
        // numbers count from 1, panelRects from 0.
        const int32_t* button = panelState.panelRects[PANEL_LOOK_USE_BUTTON - 1];
        EXPECT_EQ(PanelAt(button[0] - o.x, button[1] - o.y), BitmapPixel(BMP_PANEL_LOOK_USE_HELD));
        TearDown();
    }
}

TEST_F(PanelTest, ShieldIconFollowsTheChapter) {
    // Chapters 0 to 4 share bitmap 297; after that the number drops by one each chapter, so
    // chapter 7 gives 297 - 3 = 294.
    const int expected[] = {297, 297, 297, 297, 297, 296, 295, 294, 293, 292};
    for (int chapter = 0; chapter <= 9; ++chapter) EXPECT_EQ(ItemIconBitmap(ITEM_SHIELD, chapter), expected[chapter]);
    // A chapter outside 0..9 from a damaged record takes the nearest end.
    EXPECT_EQ(ItemIconBitmap(ITEM_SHIELD, -3), 297);
    EXPECT_EQ(ItemIconBitmap(ITEM_SHIELD, 12), 292);
    EXPECT_EQ(ItemIconBitmap(ITEM_SHIELD, 32767), 292);

    // Above, the chapter was passed in; here the cell drawing has to take it from gameStatus, and
    // a redraw without a new layout must pick up the change.
    Start(240, 320);
    LayoutControlPanel(screen);
    gameStatus.inventory[1] = ITEM_SHIELD;
    gameStatus.chapter = 4;
    DrawInventoryCell(1);
    const Point o = PanelOrigin(appState.layoutMode);
    const int32_t* pos = panelState.cellPos[0];
    EXPECT_EQ(PanelAt(pos[0] - o.x, pos[1] - o.y), BitmapPixel(297));
    gameStatus.chapter = 7;
    DrawInventoryCell(1);
    EXPECT_EQ(PanelAt(pos[0] - o.x, pos[1] - o.y), BitmapPixel(294));
}

TEST_F(PanelTest, EveryIconBitmapBelongsToExactlyOneItem) {
    std::map<int, int> uses;
    for (uint32_t item = 1; item <= ITEM_ID_LAST; ++item) {
        if (item == ITEM_SHIELD) continue;
        ++uses[ItemIconBitmap(item, 0)];
    }
    // Starts at 4 because chapters 0..3 repeat bitmap 297 and would raise its count above 1.
    for (int chapter = 4; chapter <= 9; ++chapter) ++uses[ItemIconBitmap(ITEM_SHIELD, chapter)];
    // The ids 209..328 are 120 numbers, so 120 different keys within that range leave none unused.
    // Six belong to the shield and 114 to the other items.
    EXPECT_EQ(uses.size(), 120u);
    for (const auto& [bitmap, count] : uses) {
        EXPECT_GE(bitmap, 209);
        EXPECT_LE(bitmap, 328);
        EXPECT_EQ(count, 1) << "bitmap " << bitmap;
    }
    // The items the table names out of order, and the ends.
    EXPECT_EQ(ItemIconBitmap(ITEM_SPOON, 0), 328);
    EXPECT_EQ(ItemIconBitmap(ITEM_LADDER, 0), 263);
    EXPECT_EQ(ItemIconBitmap(ITEM_SHOVEL, 0), 285);
    EXPECT_EQ(ItemIconBitmap(ITEM_SAW, 0), 274);
    EXPECT_EQ(ItemIconBitmap(ITEM_SQUIRREL, 0), 233);
    EXPECT_EQ(ItemIconBitmap(ITEM_PESTICIDE_POT, 0), 310);
    // Numbers that are no item, as a damaged record may hold.
    for (uint32_t item : {0u, 116u, 500u, 0xFFFFFFFFu}) EXPECT_EQ(ItemIconBitmap(item, 0), 0) << item;
}

TEST_F(PanelTest, AnUnknownItemDrawsNothingInItsCell) {
    Start(240, 320);
    LayoutControlPanel(screen);
    // Slot 1 stays empty, so the count of 1 expected below shows that filled slots are counted,
    // not the highest one, and that an unknown number counts too.
    gameStatus.inventory[2] = 500;
    const Point o = PanelOrigin(appState.layoutMode);
    const int32_t* pos = panelState.cellPos[1];
    const uint32_t before = PanelAt(pos[0] - o.x + 5, pos[1] - o.y + 5);
    DrawInventoryPage();
    EXPECT_EQ(panelState.itemCount, 1u);
    EXPECT_EQ(PanelAt(pos[0] - o.x + 5, pos[1] - o.y + 5), before);
    DrawInventoryCell(0);  // slots outside 1..16 draw nothing
    DrawInventoryCell(17);
    DrawItemIcon(9, ITEM_SPOON);
}

TEST_F(PanelTest, AShorterNumberLeavesNoDigitsOfALongerOne) {
    Start(240, 320);
    LayoutControlPanel(screen);
    // Holds x, y, width and height, unlike a Rect, which holds its right and bottom edges.
    const int32_t* r = panelState.panelRects[PANEL_SCORE - 1];
    const Point o = PanelOrigin(appState.layoutMode);
    // Copies the whole number box, so comparing two copies also reveals stray pixels beside the
    // digits.
    auto box = [&]() {
        std::vector<uint32_t> pixels;
        for (int y = r[1]; y < r[1] + r[3]; ++y)
            for (int x = r[0]; x < r[0] + r[2]; ++x) pixels.push_back(PanelAt(x - o.x, y - o.y));
        return pixels;
    };
    DrawPanelNumber(PANEL_SCORE, 7);
    const std::vector<uint32_t> seven = box();
    DrawPanelNumber(PANEL_SCORE, 18888);
    // Guards the last check: if 18888 had changed nothing, the two pictures of 7 would match
    // without proving that the box is cleared.
    EXPECT_NE(box(), seven);
    DrawPanelNumber(PANEL_SCORE, 7);
    EXPECT_EQ(box(), seven);
}

TEST_F(PanelTest, MusicButtonShowsTheAudioSetting) {
    Start(320, 240);
    // Overrides the 1 from Start, and must come before the layout, which draws the button.
    gameStatus.audioOn = 0;
    LayoutControlPanel(screen);
    EXPECT_EQ(At(297, 56), BitmapPixel(BMP_PANEL_MUSIC_OFF));
    gameStatus.audioOn = 1;
    DrawControlPanel();
    // DrawControlPanel draws into the off-screen panel; without this copy At would still read the
    // old button.
    BlitControlPanel(screen);
    EXPECT_EQ(At(297, 56), BitmapPixel(BMP_PANEL_MUSIC_ON));
}

}  // namespace
