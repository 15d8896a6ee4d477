// Screen entry and the hotspot test.
#include <climits>

#include "content/hotspots.h"
#include "page_fixture.h"

namespace {

class ScreenTest : public PageTest {
protected:
    void SetUp() override { Start(240, 320, false); }
    void TapAt(int x, int y) { interactionState.tapPoint = {x, y}; }
};

TEST_F(ScreenTest, HotspotEdgesAreInside) {
    EnterScreen(screen, SCREEN_PRISON_CELL);   // hotspot 1: x 149, y 165, 20 x 14
    struct Case {
        int x, y, hit;
    };
    // Both far edges count as hits: 149 + 20 = 169 and 165 + 14 = 179. A tap therefore reaches one
    // column and one row further than the 20 x 14 pixels of the overlay drawn there.
    for (const Case& c : {Case{149, 165, 1}, Case{169, 179, 1}, Case{170, 179, 0}, Case{169, 180, 0}, Case{148, 170, 0}}) {
        TapAt(c.x, c.y);
        EXPECT_EQ(HitTestHotspot(1), c.hit) << c.x << "," << c.y;
    }
}

TEST_F(ScreenTest, HeroBoxIs25By31AboveTheMarkerTip) {
    gameStatus.playerX = 100;
    gameStatus.playerY = 200;
    struct Case {
        int x, y, hit;
    };
    // The position is the bottom middle of the box, which spans x - 12 to x + 12 and y - 30 to y,
    // all inclusive. For (100, 200) that is 88 to 112 and 170 to 200; the misses lie one pixel
    // outside.
    for (const Case& c : {Case{88, 170, 1}, Case{112, 200, 1}, Case{87, 200, 0}, Case{100, 201, 0}, Case{113, 185, 0},
                          Case{100, 169, 0}}) {
        TapAt(c.x, c.y);
        EXPECT_EQ(HitTestHotspot(HOTSPOT_HERO), c.hit) << c.x << "," << c.y;
    }
}

// A saved position at the limits of int: no overflow, no hit on the display,
// and a hit right at the limit still works.
TEST_F(ScreenTest, HeroBoxAtTheLimitsOfIntHitsNothingOnTheDisplay) {
    // Here x - 12, x + 12 or y - 30 leaves the range of int, so the test must not compute the box
    // edges in plain 32-bit arithmetic.
    for (int32_t v : {INT32_MIN, INT32_MIN + 5, INT32_MAX, INT32_MAX - 5}) {
        gameStatus.playerX = v;
        gameStatus.playerY = v;
        TapAt(100, 100);
        EXPECT_EQ(HitTestHotspot(HOTSPOT_HERO), 0) << v;
    }
    gameStatus.playerX = INT32_MAX;
    gameStatus.playerY = INT32_MAX;
    TapAt(INT32_MAX, INT32_MAX);
    EXPECT_EQ(HitTestHotspot(HOTSPOT_HERO), 1);
}

TEST_F(ScreenTest, IndicesOutsideTheTableHitNothing) {
    EnterScreen(screen, SCREEN_PRISON_CELL);
    // The point lies inside hotspot 1, so the misses below come from the index and not from the
    // tap.
    TapAt(150, 166);
    EXPECT_EQ(HitTestHotspot(-1), 0);
    EXPECT_EQ(HitTestHotspot(100), 0);
    EXPECT_EQ(HitTestHotspot(100000), 0);
    EXPECT_EQ(HitTestHotspot(15), 0);   // a cleared entry
}

TEST_F(ScreenTest, EveryLocationGetsItsRectanglesAndNothingElse) {
    for (int s = FIRST_LOCATION; s <= LAST_LOCATION; ++s) {
        // Entry 60 is made non-zero before each entry to a screen, so the zero check below can
        // only pass if EnterScreen clears what the location does not use.
        hotspotTable.hotspots[60] = {5, 5, 5, 5};   // left over from before
        gameStatus.objectStates[51] = 0;
        EnterScreen(screen, s);
        const LocationHotspots* location = FindLocationHotspots(s);
        ASSERT_NE(location, nullptr) << s;
        EXPECT_GE(location->count, 5) << s;
        for (int k = 1; k <= location->count; ++k) {
            const Hotspot& h = hotspotTable.hotspots[k];
            // The hotspot table counts from 1, as entry 0 is not a location rectangle, while rects
            // counts from 0.
            const HotspotRect& r = location->rects[k - 1];
            // Hotspot 9 of the worksite takes its place from states 51 and 52 and not from the
            // fixed table, so it has its own test.
            if (s == SCREEN_WORKSITE && k == 9) continue;
            EXPECT_EQ(h.x, r.x) << s << " #" << k;
            EXPECT_EQ(h.y, r.y) << s << " #" << k;
            EXPECT_EQ(h.width, r.width) << s << " #" << k;
            EXPECT_EQ(h.height, r.height) << s << " #" << k;
        }
        const Hotspot& cleared = hotspotTable.hotspots[60];
        // The OR of the four fields is 0 only if every one of them is 0.
        EXPECT_EQ(cleared.width | cleared.height | cleared.x | cleared.y, 0) << s;
        EXPECT_EQ(gameStatus.currentScreen, s);
        EXPECT_EQ(interactionState.scriptScreen, static_cast<uint32_t>(s));
    }
}

TEST_F(ScreenTest, StartPositions) {
    struct Case {
        int screen, chapter;
        int16_t weight, net, gate;
        int x, y, step;
    };
    // Screen 11 places the hero by chapter, and chapter 1 leaves the position as it was. Screen 16
    // depends on the weight, net and gate states: (3, 2, 1) gives (175, 122) and step 4, (3, 2, 2)
    // gives step 6, and (3, 3, 2) returns to (56, 220) with step 8.
    const Case cases[] = {
        {10, 0, 0, 0, 0, 117, 197, 0},   {12, 0, 0, 0, 0, 250, 0, 0},     {17, 0, 0, 0, 0, 250, 0, 0},
        {38, 0, 0, 0, 0, 300, 300, 0},   {11, 2, 0, 0, 0, 142, 233, 0},   {11, 3, 0, 0, 0, 142, 148, 0},
        {11, 1, 0, 0, 0, -7, -7, 0},     {16, 4, 2, 2, 1, 56, 220, 0},    {16, 4, 3, 2, 1, 175, 122, 4},
        {16, 4, 3, 2, 2, 179, 171, 6},   {16, 4, 3, 3, 2, 56, 220, 8},    {16, 4, 3, 0, 0, 56, 220, 0},
    };
    for (const Case& c : cases) {
        // The values -7 and 5 differ from every start position and step that EnterScreen should
        // set, so an untouched field shows up.
        gameStatus.playerX = -7;
        gameStatus.playerY = -7;
        gameStatus.screenStep = 5;
        gameStatus.chapter = static_cast<int16_t>(c.chapter);
        gameStatus.objectStates[39] = c.weight;
        gameStatus.objectStates[40] = c.net;
        gameStatus.objectStates[41] = c.gate;
        EnterScreen(screen, c.screen);
        EXPECT_EQ(gameStatus.playerX, c.x) << c.screen << " chapter " << c.chapter;
        EXPECT_EQ(gameStatus.playerY, c.y) << c.screen << " chapter " << c.chapter;
        EXPECT_EQ(gameStatus.screenStep, c.step) << c.screen;
    }
}

TEST_F(ScreenTest, WorksiteMarkerStandsWhereItWasPlaced) {
    gameStatus.objectStates[51] = 120;
    gameStatus.objectStates[52] = 90;
    EnterScreen(screen, SCREEN_WORKSITE);
    const Hotspot& h = hotspotTable.hotspots[9];
    EXPECT_EQ(h.x, 120);
    EXPECT_EQ(h.y, 90);
    EXPECT_EQ(h.width, 27);
    EXPECT_EQ(h.height, 19);
    // A y of 0 takes the marker away: the whole entry is cleared, x included, although state 51
    // still holds 120.
    gameStatus.objectStates[52] = 0;
    EnterScreen(screen, SCREEN_WORKSITE);
    EXPECT_EQ(hotspotTable.hotspots[9].width, 0);
    EXPECT_EQ(hotspotTable.hotspots[9].x, 0);
}

TEST_F(ScreenTest, ViewSwitchesOnlyAtTheStoryLocationBoundary) {
    struct Case {
        uint8_t viewBefore;
        int screen;
        uint8_t viewAfter;
        bool panelLaidOut;
    };
    // Columns: view before, screen, view after, panel laid out. Going from story to location (0 to
    // 1) lays out the panel; going back, as with 5 or 9999, does not. Screens 100 and -3 leave
    // either view as it was.
    const Case cases[] = {
        {0, 10, 1, true}, {0, 50, 1, true}, {0, 5, 0, false}, {0, 103, 0, false}, {0, 100, 0, false},
        {0, 0, 0, false}, {0, -3, 0, false}, {1, 5, 0, false}, {1, 9999, 0, false}, {1, 20, 1, false},
        {1, 100, 1, false}, {1, -3, 1, false},
    };
    for (const Case& c : cases) {
        gameScreenState.locationViewShown = c.viewBefore;
        // Zeroed before each case, so a non-zero value afterwards means that this EnterScreen call
        // laid out the panel.
        panelState.panelLayout = 0;
        EnterScreen(screen, c.screen);
        EXPECT_EQ(gameScreenState.locationViewShown, c.viewAfter) << c.screen;
        EXPECT_EQ(panelState.panelLayout != 0, c.panelLaidOut) << c.screen;
    }
}

}  // namespace
