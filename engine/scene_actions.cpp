/*
 * Turns taps and pointer keys on the location picture into queued actions, script requests and
 * areas to repaint. HandleLocationTap keeps the tap and queues an action code; the functions that
 * answer the icons or start an item action then set the script's arguments along with
 * runScriptRequest. All of them work through shared state records, so the tap point and quadrant
 * must stay unchanged until the icons are answered. Tap points are kept relative to the picture,
 * and its x is added back for display rectangles.
 */
#include "engine/scene_actions.h"

#include <algorithm>
#include <climits>

#include "core/app_state.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/text_box.h"

namespace {

// The picture's x on the display, also kept in pictureOffsetX.
int PictureX() {
    // The 240 wide picture is centred on the 320 wide display: (320 - 240) / 2 = 40.
    const int x0 = appState.layoutMode == LAYOUT_320X320 ? 40 : 0;
    gameScreenState.pictureOffsetX = static_cast<int16_t>(x0);
    return x0;
}

// Where the icon pair stands beside the tap point and which rows answer.
// Columns and rows are open below and closed above: low < v <= high, as
// offsets from the tap point.
struct IconPlacement {
    int left, top;              // of the 35x35 rectangle that is redrawn
    int columnLow, columnHigh;
    int eyeLow, eyeHigh;        // Look
    int handLow, handHigh;      // Use
};
// For a tap at (50, 60) in quadrant 1 the rectangle runs from (50, 62) to (85, 97); columns 51 to
// 85 answer, with rows 68 to 80 for Look and 81 to 95 for Use.
constexpr IconPlacement ICON_PLACEMENTS[4] = {
    {0, 2, 0, 35, 7, 20, 20, 35},            // upper left: right of and below the tap
    {-35, 2, -35, 0, 7, 20, 20, 35},         // upper right: left of and below it
    {0, -33, 0, 35, -36, -21, -21, -8},      // lower left: right of and above it
    {-35, -33, -35, 0, -36, -21, -21, -8},   // lower right: left of and above it
};

const IconPlacement* PlacementOf(uint32_t quadrant) {
    return quadrant >= 1 && quadrant <= 4 ? &ICON_PLACEMENTS[quadrant - 1] : nullptr;
}

// Neighbouring bands can share a bound without overlapping: in the upper quadrants offset 20 is
// Look and 21 is Use.
bool Within(int value, int origin, int low, int high) { return value > origin + low && value <= origin + high; }

// Right adds 1 and lower adds 2, matching the row order of ICON_PLACEMENTS: (121, 120) gives 2 and
// (120, 121) gives 3. The icons thus open towards the middle of the picture.
uint32_t QuadrantOf(int px, int y) {
    const bool right = px > 120;
    const bool lower = y >= 121;
    return 1 + (right ? 1 : 0) + (lower ? 2 : 0);
}

void InvalidateRect(WindowHandle window, const Rect& r) { InvalidateArea(window, r.left, r.top, r.right, r.bottom); }

// The item is no longer held: the look/use button has the focus again.
void ReleaseHeldItem(WindowHandle window, int x0) {
    interactionState.actionIconsShown = 0;
    textBoxState.textCountdown = 0;
    panelState.panelFocus = PANEL_FOCUS_LOOK_USE;
    redrawRequests.panelButtonRedraw = 1;
    // The stored rectangle is x, y, width, height relative to the picture, while InvalidateArea
    // takes edges on the display.
    const int32_t* r = panelState.panelRects[PANEL_LOOK_USE_BUTTON - 1];
    InvalidateArea(window, r[0] + x0, r[1], r[0] + x0 + r[2], r[1] + r[3]);
}

// One row of the key pointer's moves.
struct PointerMove {
    int direction;
    bool vertical;
    int sign;          // -1 towards 0, +1 towards the limit
    int limit240x320;  // the far limit on each layout (0 for the near side)
    int limit320x240;
};
constexpr PointerMove POINTER_MOVES[] = {
    {POINTER_UP, true, -1, 0, 0},
    {POINTER_DOWN, true, +1, 314, 234},
    {POINTER_LEFT, false, -1, 0, 0},
    {POINTER_RIGHT, false, +1, 236, 316},
};


}  // namespace

Rect ActionIconRect(uint32_t quadrant, Point tap, int x0) {
    const IconPlacement* p = PlacementOf(quadrant);
    if (p == nullptr) return Rect{0, 0, 1, 1};
    const int left = x0 + tap.x + p->left;
    const int top = tap.y + p->top;
    return Rect{left, top, left + ACTION_ICON_SIZE, top + ACTION_ICON_SIZE};
}

int ActionIconHit(uint32_t quadrant, Point tap, int px, int y) {
    const IconPlacement* p = PlacementOf(quadrant);
    if (p == nullptr || !Within(px, tap.x, p->columnLow, p->columnHigh)) return ICON_CHOICE_CANCEL;
    if (Within(y, tap.y, p->eyeLow, p->eyeHigh)) return ICON_CHOICE_LOOK;
    if (Within(y, tap.y, p->handLow, p->handHigh)) return ICON_CHOICE_USE;
    return ICON_CHOICE_CANCEL;
}

void HandleLocationTap(WindowHandle, int x, int y) {
    InteractionState& s = interactionState;
    const int x0 = PictureX();
    // A held item takes the tap before the icons are considered, wherever on the display it lands.
    if (panelState.panelFocus > PANEL_FOCUS_LOOK_USE) {
        s.tapPoint = {x - x0, y};
        QueueAction(ACTION_USE_ITEM_ON_SCENE);
        return;
    }
    // With x0 at 40, x from 41 to 280 passes, so the kept x is 1 to 240.
    const bool onPicture = x > x0 && x <= x0 + 240 && y >= 1 && y <= 240;
    if (panelState.panelFocus != PANEL_FOCUS_LOOK_USE || !onPicture) return;
    if (s.actionIconsShown == 1) {
        switch (ActionIconHit(s.actionIconQuadrant, s.tapPoint, x - x0, y)) {
            case ICON_CHOICE_LOOK: QueueAction(ACTION_LOOK); break;
            case ICON_CHOICE_USE: QueueAction(ACTION_USE); break;
            default: QueueAction(ACTION_CANCEL_ICONS); break;
        }
        return;
    }
    // While a request is pending, further taps leave the tap point and quadrant alone, so the
    // icons are painted and answered at the same place.
    if (s.actionIconRequest == 0) {
        s.actionIconRequest = 1;
        s.tapPoint = {x - x0, y};
        s.actionIconQuadrant = QuadrantOf(x - x0, y);
        QueueAction(ACTION_SHOW_ICONS);
    } else if (actionQueue.actionCount == 0 && actionQueue.actionBusy == 1) {
        // The icons asked for earlier were never painted: get the queue moving.
        actionQueue.actionBusy = 0;
        QueueAction(ACTION_REDRAW_LOCATION);
    }
}

void FinishActionIconChoice(WindowHandle window, int choice) {
    InteractionState& s = interactionState;
    const int x0 = PictureX();
    if (choice == ICON_CHOICE_LOOK || choice == ICON_CHOICE_USE) {
        s.scriptArg = 0;
        s.runScriptRequest = 1;
        s.verb = choice == ICON_CHOICE_LOOK ? VERB_LOOK : VERB_USE;
        s.scriptScreen = static_cast<uint32_t>(gameStatus.currentScreen);
    }
    redrawRequests.locationPictureRefresh = 1;
    // Look and Use repaint the whole picture; a cancel needs just the icon rectangle, worked out
    // from the same tap point and quadrant that placed it.
    if (choice == ICON_CHOICE_LOOK || choice == ICON_CHOICE_USE)
        InvalidatePictureArea(window);
    else if (choice == ICON_CHOICE_CANCEL)
        InvalidateRect(window, ActionIconRect(s.actionIconQuadrant, s.tapPoint, x0));
    else
        InvalidateArea(window, 0, 0, 1, 1);
    s.actionIconsShown = 0;
}

// The item travels in scriptArg, so the focus can go back to the look/use button before the script
// runs.
void StartSceneAction(WindowHandle window, uint32_t item) {
    ReleaseHeldItem(window, PictureX());
    InteractionState& s = interactionState;
    s.scriptScreen = static_cast<uint32_t>(gameStatus.currentScreen);
    s.interactionMode = INTERACTION_USE_ITEM;
    s.scriptArg = item;
    s.runScriptRequest = 1;
    timerState.inventoryRedrawRequest = 1;
    InvalidatePictureArea(window);
}

void StartSceneActionWithArgs(WindowHandle window, uint32_t item, uint32_t secondItem) {
    if (panelState.panelLayout == PANEL_OVERLAY_SHOWN) {
        redrawRequests.locationPictureRedraw = 1;
        panelState.panelLayout = PANEL_OVERLAY_HIDDEN;
    }
    ReleaseHeldItem(window, PictureX());
    InteractionState& s = interactionState;
    s.scriptScreen = static_cast<uint32_t>(gameStatus.currentScreen);
    timerState.inventoryRedrawRequest = 1;
    s.interactionMode = INTERACTION_COMBINE;
    s.secondItem = secondItem;
    s.scriptArg = item;
    s.runScriptRequest = 1;
    InvalidatePictureArea(window);
}

void DismissTextBox(WindowHandle window) {
    timerState.textTickCountdown = timerState.textTickReload;
    if (gameScreenState.locationViewShown == 0) redrawRequests.storyPictureRedraw = 1;
    timerState.delayedRedraw = 2;
    textBoxState.textCountdown = 0;
    for (int32_t& v : textBoxState.textRect) v = 0;
    if (gameScreenState.locationViewShown == 1) redrawRequests.locationPictureRedraw = 1;
    // Closing a text normally lets the script go on. After an ended interaction no new run is
    // requested, and the flag is then cleared so that it holds back one dismissal only.
    if (interactionState.interactionEnded != 1) interactionState.runScriptRequest = 1;
    interactionState.interactionEnded = 0;
    InvalidatePictureArea(window);
}

void MovePointerByKey(int direction, WindowHandle window) {
    const uint32_t layout = appState.layoutMode;
    if (layout != LAYOUT_240X320 && layout != LAYOUT_320X240) return;
    for (const PointerMove& move : POINTER_MOVES) {
        if (move.direction != direction) continue;
        // A saved pointer or step far off the display must not overflow.
        int32_t& v = move.vertical ? gameStatus.keyPointerY : gameStatus.keyPointerX;
        const int64_t old = v, step = gameStatus.keyPointerStep;
        if (move.sign < 0) {
            v = ClampedToInt32(old >= 1 ? old - step : 0);
        } else {
            // The limit is tested before the step, so a step may pass it: from 310 with step 8,
            // down on 240x320 gives 318, and the next press returns to 314.
            const int64_t limit = layout == LAYOUT_240X320 ? move.limit240x320 : move.limit320x240;
            v = ClampedToInt32(old < limit ? old + step : limit);
        }
        // One of x and y already holds the new value here; along the moving axis the cases use old
        // and now instead.
        const int64_t x = gameStatus.keyPointerX, y = gameStatus.keyPointerY, now = v;
        auto invalidate = [window](int64_t l, int64_t t, int64_t r, int64_t b) {
            InvalidateArea(window, ClampedToInt32(l), ClampedToInt32(t), ClampedToInt32(r), ClampedToInt32(b));
        };
        // Each area spans the old and the new pointer, or a trace would stay behind: up from y 100
        // with step 8 covers 92 to 123.
        switch (direction) {
            case POINTER_UP: invalidate(x, now, x + POINTER_WIDTH, old + 23); break;
            case POINTER_DOWN: invalidate(x, old - 2, x + POINTER_WIDTH, now + POINTER_HEIGHT); break;
            case POINTER_LEFT: invalidate(now, y, old + 14, y + POINTER_HEIGHT); break;
            default: invalidate(old - 2, y, now + POINTER_WIDTH, y + POINTER_HEIGHT); break;
        }
        return;
    }
}
