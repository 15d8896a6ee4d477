// Screen entry: the step counter, the hotspots and player start of a
// location, and the switch between the story and the location view.
#include "content/hotspots.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/location_rules.h"
#include "engine/panel.h"
#include "engine/screen_pictures.h"

// Location rectangles are stored from entry 1 on; entry 0 stays empty, matching the picture
// layers, where hotspot 0 means none.
HotspotTable hotspotTable;

namespace {

constexpr int WORKSITE_MARKER_HOTSPOT = 9;
constexpr int WORKSITE_MARKER_X = 51, WORKSITE_MARKER_Y = 52;   // objectStates entries
constexpr int EXIT_WEIGHT = 39, EXIT_NET = 40, EXIT_GATE = 41;  // castle exit entries

// Where the hero stands on the castle exit, from how far its puzzle has come.
struct CastleExitPlace {
    int16_t weight, gate, net;   // entries 39, 41, 40
    int16_t screenStep;
    Point start;
};
constexpr CastleExitPlace CASTLE_EXIT_PLACES[] = {
    {3, 1, 2, 4, {175, 122}},   // on the balcony
    {3, 0, 2, 4, {175, 122}},   // on the balcony, the gate never looked at
    {3, 2, 2, 6, {179, 171}},   // in the net
    {3, 2, 3, 8, {56, 220}},    // back on the ground, the gate open
};
constexpr Point CASTLE_EXIT_GROUND = {56, 220};

void SetPlayer(Point p) {
    gameStatus.playerX = p.x;
    gameStatus.playerY = p.y;
}

// Sets the ground position and step 0 first, so any combination the table lacks falls back to
// them. Weight 3, gate 2 and net 3 give the same point (56, 220) but step 8.
void PlaceOnCastleExit() {
    const int16_t* st = gameStatus.objectStates;
    gameStatus.screenStep = 0;
    SetPlayer(CASTLE_EXIT_GROUND);
    if (st[EXIT_WEIGHT] != 3) return;
    for (const CastleExitPlace& p : CASTLE_EXIT_PLACES) {
        if (st[EXIT_GATE] == p.gate && st[EXIT_NET] == p.net) {
            gameStatus.screenStep = p.screenStep;
            SetPlayer(p.start);
            return;
        }
    }
}

// Before chapter 2 neither branch runs, and the player keeps the coordinates of the previous
// screen.
void PlaceOnTunnelYard() {
    if (gameStatus.chapter == 2)
        SetPlayer({142, 233});
    else if (gameStatus.chapter > 2)
        SetPlayer({142, 148});
}

void FillLocation(int32_t screen) {
    if (const LocationHotspots* location = FindLocationHotspots(screen)) {
        const int count = location->count < HOTSPOT_COUNT - 1 ? location->count : HOTSPOT_COUNT - 1;
        for (int k = 0; k < count; ++k) {
            const HotspotRect& r = location->rects[k];
            hotspotTable.hotspots[k + 1] = {r.width, r.height, r.x, r.y};
        }
    }
    if (screen == SCREEN_TUNNEL_YARD) {
        PlaceOnTunnelYard();
    } else if (screen == SCREEN_CASTLE_EXIT) {
        PlaceOnCastleExit();
    } else {
        SetPlayer(LOCATION_STARTS[screen - FIRST_LOCATION]);
    }
    if (screen == SCREEN_WORKSITE) {
        Hotspot& marker = hotspotTable.hotspots[WORKSITE_MARKER_HOTSPOT];
        const int16_t x = gameStatus.objectStates[WORKSITE_MARKER_X], y = gameStatus.objectStates[WORKSITE_MARKER_Y];
        if (x > 0 && y > 0) {
            marker.x = x;
            marker.y = y;
        } else {
            marker = {};
        }
        // A take-back saved before it finished (the window closed while its
        // line showed): the marker is off the ground, so the X is given back
        // now, or it would be lost with the armour beneath.
        if (x > 0 && y == 0) {
            gameStatus.objectStates[WORKSITE_MARKER_X] = 0;
            AddInventoryItem(ITEM_X_MARK);
        }
    }
}

}  // namespace

bool IsStoryScreen(int32_t screen) { return (screen >= 1 && screen <= 9) || screen >= 101; }
bool IsLocation(int32_t screen) { return screen >= FIRST_LOCATION && screen <= LAST_LOCATION; }

void EnterScreen(DcHandle dc, int32_t screen) {
    // Reset before FillLocation, which may set step 4, 6 or 8 for the castle exit.
    gameStatus.screenStep = 0;
    // Clearing the whole table drops entries of the last location beyond the new one's count, and
    // leaves story screens with no hotspots.
    hotspotTable = {};
    gameStatus.currentScreen = screen;
    interactionState.scriptScreen = static_cast<uint32_t>(screen);
    if (IsLocation(screen)) FillLocation(screen);

    GameScreenState& s = gameScreenState;
    // The panel is laid out only on the change into the location view, not on moves between
    // locations. Screen 100 belongs to neither range and leaves the view as it is.
    if (s.locationViewShown != 1) {
        if (screen >= 10 && screen <= 99) {
            LayoutControlPanel(dc);
            s.locationViewShown = 1;
        }
    } else if (IsStoryScreen(screen)) {
        s.locationViewShown = 0;
    }
}

int HitTestHotspot(int k) {
    const int tx = interactionState.tapPoint.x, ty = interactionState.tapPoint.y;
    if (k == HOTSPOT_HERO) {
        const int64_t px = gameStatus.playerX, py = gameStatus.playerY;   // wide: a saved position may be anywhere
        return px - 12 <= tx && tx <= px + 12 && py - 30 <= ty && ty <= py ? 1 : 0;
    }
    if (k < 0 || k >= HOTSPOT_COUNT) return 0;
    const Hotspot& h = hotspotTable.hotspots[k];
    // A cleared entry (no width, no height) covers nothing, not even its
    // corner: the worksite's marker when none lies on the ground.
    if (h.width == 0 && h.height == 0) return 0;
    return h.x <= tx && tx <= h.x + h.width && h.y <= ty && ty <= h.y + h.height ? 1 : 0;
}
