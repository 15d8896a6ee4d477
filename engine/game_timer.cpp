// The game timer and the action queue: every tick turns the flags the game
// rules raise into actions, runs the text and credits clocks, and performs at
// most one queued action, none while the previous action's paint is pending.
#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/scene_actions.h"
#include "engine/text_box.h"

namespace {

// The panel and the inventory strip on the display, by layout.
struct PanelPlacement {
    uint32_t layout;
    Rect panel;
    Rect strip;
};
// Rectangles are left, top, right, bottom. Each strip lies inside its panel, so a new layout needs
// both moved together: the 320x320 panel starts 40 further right than the 240x320 one, and its
// strip starts at 40 + 81 = 121.
constexpr PanelPlacement PANEL_PLACEMENTS[] = {
    {LAYOUT_240X320, {0, 240, 240, 320}, {81, 244, 239, 316}},
    {LAYOUT_320X240, {240, 0, 320, 240}, {244, 80, 316, 239}},
    {LAYOUT_240X240, {0, 160, 240, 240}, {81, 164, 239, 236}},
    {LAYOUT_320X320, {40, 240, 280, 320}, {121, 244, 279, 316}},
};

// Gives null for a layout that has no row in the table. Both callers test for that and then
// invalidate nothing.
const PanelPlacement* CurrentPlacement() {
    for (const PanelPlacement& p : PANEL_PLACEMENTS)
        if (p.layout == appState.layoutMode) return &p;
    return nullptr;
}

void Invalidate(WindowHandle window, const Rect& r) { InvalidateArea(window, r.left, r.top, r.right, r.bottom); }

void InvalidatePanel(WindowHandle window) {
    if (const PanelPlacement* p = CurrentPlacement()) Invalidate(window, p->panel);
}

// A panel element (PANEL_HEALTH ...) on the display.
void InvalidatePanelElement(WindowHandle window, int element) {
    // Elements count from 1, so element must be at least 1. The stored rectangle is x, y, width,
    // height, unlike the left, top, right, bottom of the placements, and has to be converted.
    const int32_t* r = panelState.panelRects[element - 1];
    const int x = r[0] + PictureOffsetX();
    InvalidateArea(window, x, r[1], x + r[2], r[1] + r[3]);
}

// Inventory entry 0..16; anything else is the empty hand.
uint32_t InventoryEntry(long long index) {
    // The signed 64-bit index lets a caller pass focus - 1 without wrapping: focus 0 gives -1,
    // which falls out of range and yields 0, the empty hand.
    return index >= 0 && index < INVENTORY_ENTRIES ? gameStatus.inventory[index] : 0;
}

// Inventory slot of cell 1..8 on the current page.
int CellSlot(int cell) { return INVENTORY_PAGE_STEP * (panelState.inventoryPage - 1) + cell; }

// ---------------------------------------------------------------- the actions

void ActNone(WindowHandle window, int) { InvalidateArea(window, 0, 0, 1, 1); }

// Clears the text away by redrawing the picture under it, then lets the script take its next step.
// This is what moves a sequence of several texts forward.
void ActTextExpired(WindowHandle window, int) {
    if (gameScreenState.locationViewShown == 1)
        redrawRequests.locationPictureRedraw = 1;
    else
        redrawRequests.storyPictureRedraw = 1;
    // An interaction that has ended must not run its script again. The mark is good for one text
    // only, so it is cleared right after the test.
    if (interactionState.interactionEnded != 1) interactionState.runScriptRequest = 1;
    interactionState.interactionEnded = 0;
    // Reloading the clock here gives the next text a full first step instead of the rest of the
    // current one.
    timerState.textTickCountdown = timerState.textTickReload;
    for (int32_t& v : textBoxState.textRect) v = 0;
    textBoxState.textCountdown = 0;
    InvalidatePictureArea(window);
}

void ActAutoRun(WindowHandle window, int) {
    redrawRequests.storyPictureRedraw = 1;
    interactionState.runScriptRequest = 1;
    // Tick cleared this flag when it queued the action. Clearing it again merges a request raised
    // while the action was waiting into this run.
    timerState.autoRunRequest = 0;
    InvalidateWholeWindow(window);
}

void ActItemsRemoved(WindowHandle window, int) {
    redrawRequests.locationPictureRedraw = 1;
    redrawRequests.panelRedraw = 1;
    timerState.itemsRemovedRequest = 0;
    InvalidateWholeWindow(window);
}

void ActItemAdded(WindowHandle window, int) {
    redrawRequests.panelRedraw = 1;
    timerState.inventoryRedrawRequest = 0;
    // Only the strip is repainted, since an added item changes nothing else on the display.
    if (const PanelPlacement* p = CurrentPlacement()) Invalidate(window, p->strip);
}

void ActHealthChanged(WindowHandle window, int) {
    // 1 means a change that is not yet queued, 2 one that is already handed on. Tick reacts to 1
    // only, so 2 keeps the action from being queued again.
    timerState.healthChanged = 2;
    InvalidatePanelElement(window, PANEL_HEALTH);
}

void ActScoreChanged(WindowHandle window, int) {
    timerState.scoreChanged = 2;
    InvalidatePanelElement(window, PANEL_SCORE);
}

void ActChoice(WindowHandle window, int answer) { MoveChoiceMarker(window, answer); }

void ActDismissText(WindowHandle window, int) { DismissTextBox(window); }

void ActSelectLookUse(WindowHandle window, int) {
    panelState.panelFocus = PANEL_FOCUS_LOOK_USE;
    redrawRequests.panelRedraw = 1;
    InvalidatePanel(window);
}

// The question is asked by the script runner: the number from the action table (1 or 2) becomes
// the script argument of the SCREEN_SYSTEM_QUESTION screen.
void ActAskSystemQuestion(WindowHandle window, int question) {
    interactionState.actionIconsShown = 0;
    // Only a shown overlay is switched to hidden; any other panel layout value stays as it is.
    if (panelState.panelLayout == PANEL_OVERLAY_SHOWN) panelState.panelLayout = PANEL_OVERLAY_HIDDEN;
    redrawRequests.locationPictureRedraw = 1;
    interactionState.systemQuestionOpen = 1;
    interactionState.scriptScreen = SCREEN_SYSTEM_QUESTION;
    interactionState.scriptArg = static_cast<uint32_t>(question);
    interactionState.runScriptRequest = 1;
    InvalidatePictureArea(window);
}

void ActToggleMusic(WindowHandle window, int) {
    // Any value other than 1 counts as off and is turned to 1. The music is paused rather than
    // stopped, so no track has to be chosen when it comes back.
    if (gameStatus.audioOn == 1) {
        gameStatus.audioOn = 0;
        audio.speaker.pauseMusics();
    } else {
        gameStatus.audioOn = 1;
        audio.speaker.unpauseMusics();
    }
    redrawRequests.musicIconRedraw = 1;
    InvalidatePanelElement(window, PANEL_MUSIC_BUTTON);
}

void ActSelectCell(WindowHandle window, int cell) {
    // The focus holds the slot plus 1. Cell 3 on page 1 is slot 3 and gives focus 4;
    // ActCombineCell and ActUseItemOnScene subtract the 1 again to find the held item.
    panelState.panelFocus = static_cast<uint32_t>(CellSlot(cell) + 1);
    redrawRequests.panelRedraw = 1;
    InvalidatePanel(window);
}

// The focused item is the held one and the tapped cell supplies the second. The focus itself does
// not change here.
void ActCombineCell(WindowHandle window, int cell) {
    InteractionState& s = interactionState;
    s.tapPoint = {300, 300};
    const int slot = CellSlot(cell);
    s.heldItemSlot = panelState.panelFocus - 1;
    s.secondItemSlot = static_cast<uint32_t>(slot);
    StartSceneActionWithArgs(window, InventoryEntry(static_cast<long long>(panelState.panelFocus) - 1),
                             InventoryEntry(slot));
}

// The invalidated area is fixed and equals the panel rectangle of the 240x240 layout.
void ActTogglePanel(WindowHandle window, int show) {
    redrawRequests.panelToggleRedraw = show ? 1 : 2;
    panelState.panelLayout = show ? PANEL_OVERLAY_SHOWN : PANEL_OVERLAY_HIDDEN;
    InvalidateArea(window, 0, 160, 240, 240);
}

// Look, use or cancel on the action icons.
void ActIconAnswer(WindowHandle window, int choice) {
    // Request 0 accepts the answer; setting 2 before the choice is finished makes a second answer
    // take the other branch.
    if (interactionState.actionIconRequest == 0) {
        interactionState.actionIconRequest = 2;
        FinishActionIconChoice(window, choice);
    } else if (actionQueue.actionCount == 0) {
        // This branch paints nothing itself, so it lifts the busy mark that RunQueuedAction has
        // just set and queues a location redraw, which a later tick performs. The count no longer
        // includes the current action, so 0 means nothing else is waiting.
        actionQueue.actionBusy = 0;
        QueueAction(ACTION_REDRAW_LOCATION);
    }
    // Otherwise the answer is dropped and the queue waits for the next paint.
}

void ActShowIcons(WindowHandle window, int) {
    redrawRequests.actionIconsDraw = 1;
    const int x0 = PictureOffsetX();
    const int tx = interactionState.tapPoint.x, ty = interactionState.tapPoint.y;
    // The icons take a 35 by 35 box that touches the tap point: 1 right and below, 2 left and
    // below, 3 right and above, 4 left and above, all shifted 2 down. Quadrant 4 with a tap at
    // (100, 90) and no picture offset gives 65, 57 to 100, 92.
    switch (interactionState.actionIconQuadrant) {
    case 1: InvalidateArea(window, x0 + tx, ty + 2, x0 + tx + 35, ty + 37); break;
    case 2: InvalidateArea(window, x0 + tx - 35, ty + 2, x0 + tx, ty + 37); break;
    case 3: InvalidateArea(window, x0 + tx, ty - 33, x0 + tx + 35, ty + 2); break;
    case 4: InvalidateArea(window, x0 + tx - 35, ty - 33, x0 + tx, ty + 2); break;
    default: break;
    }
}

void ActUseItemOnScene(WindowHandle window, int) {
    interactionState.heldItemSlot = panelState.panelFocus - 1;
    // Clears the slot that an earlier ActCombineCell may have left, as there is no second item
    // here.
    interactionState.secondItemSlot = 0;
    StartSceneAction(window, InventoryEntry(static_cast<long long>(panelState.panelFocus) - 1));
}

void ActStartCredits(WindowHandle window, int) {
    gameScreenState.creditsState = CREDITS_START;
    // If the credits track is already current it plays on instead of starting over.
    if (audio.currentMusic != MUSIC_CREDITS) {
        audio.currentMusic = MUSIC_CREDITS;
        PlayMusicTrack(MUSIC_CREDITS);
    }
    InvalidateWholeWindow(window);
}

// Raises no redraw flag, only a paint. Tick also calls it directly for each credits frame, past
// the queue and its busy mark.
void ActRepaintStoryPicture(WindowHandle window, int) {
    InvalidateArea(window, appState.storyOrigin.x, appState.storyOrigin.y,
                   appState.storyOrigin.x + STORY_PICTURE_WIDTH, appState.storyOrigin.y + STORY_PICTURE_HEIGHT);
}

void ActRedrawLocation(WindowHandle window, int) {
    redrawRequests.locationPictureRefresh = 1;
    InvalidatePictureArea(window);
}

// The argument lets one function serve several codes. Code 21 performs ActCombineCell with cell 3:
// selections sit on even codes from 16, combinations on odd codes from 17. The rows are found by
// position, so their order must match ActionCode.
struct ActionEntry {
    void (*perform)(WindowHandle window, int argument);
    int argument;
};

// Indexed by ActionCode.
constexpr ActionEntry ACTIONS[ACTION_CODE_COUNT] = {
    {ActNone, 0},                 // 0 ACTION_NONE
    {ActTextExpired, 0},          // 1 ACTION_TEXT_EXPIRED
    {ActAutoRun, 0},              // 2 ACTION_AUTO_RUN
    {ActItemsRemoved, 0},         // 3 ACTION_ITEMS_REMOVED
    {ActItemAdded, 0},            // 4 ACTION_ITEM_ADDED
    {ActHealthChanged, 0},        // 5 ACTION_HEALTH_CHANGED
    {ActScoreChanged, 0},         // 6 ACTION_SCORE_CHANGED
    {ActChoice, 1},               // 7 ACTION_CHOICE_1
    {ActChoice, 2},               // 8 ACTION_CHOICE_2
    {ActChoice, 3},               // 9 ACTION_CHOICE_3
    {ActChoice, 4},               // 10 ACTION_CHOICE_4
    {ActDismissText, 0},          // 11 ACTION_DISMISS_TEXT
    {ActSelectLookUse, 0},        // 12 ACTION_SELECT_LOOK_USE
    {ActAskSystemQuestion, 1},    // 13 ACTION_ASK_BACK_TO_MENU
    {ActAskSystemQuestion, 2},    // 14 ACTION_ASK_ABORT_GAME
    {ActToggleMusic, 0},          // 15 ACTION_TOGGLE_MUSIC
    {ActSelectCell, 1},           // 16 ACTION_SELECT_CELL_1
    {ActCombineCell, 1},          // 17 ACTION_COMBINE_CELL_1
    {ActSelectCell, 2},           // 18
    {ActCombineCell, 2},          // 19
    {ActSelectCell, 3},           // 20
    {ActCombineCell, 3},          // 21
    {ActSelectCell, 4},           // 22
    {ActCombineCell, 4},          // 23
    {ActSelectCell, 5},           // 24
    {ActCombineCell, 5},          // 25
    {ActSelectCell, 6},           // 26
    {ActCombineCell, 6},          // 27
    {ActSelectCell, 7},           // 28
    {ActCombineCell, 7},          // 29
    {ActSelectCell, 8},           // 30 ACTION_SELECT_CELL_8
    {ActCombineCell, 8},          // 31 ACTION_COMBINE_CELL_8
    {ActTogglePanel, 0},          // 32 ACTION_HIDE_PANEL
    {ActIconAnswer, 1},           // 33 ACTION_LOOK
    {ActTogglePanel, 1},          // 34 ACTION_SHOW_PANEL
    {ActIconAnswer, 2},           // 35 ACTION_USE
    {ActIconAnswer, 3},           // 36 ACTION_CANCEL_ICONS
    {ActShowIcons, 0},            // 37 ACTION_SHOW_ICONS
    {ActUseItemOnScene, 0},       // 38 ACTION_USE_ITEM_ON_SCENE
    {ActStartCredits, 0},         // 39 ACTION_START_CREDITS
    {ActRepaintStoryPicture, 0},  // 40 ACTION_REPAINT_STORY_PICTURE
    {ActRedrawLocation, 0},       // 41 ACTION_REDRAW_LOCATION
};

// A delayed repaint counter: started at 2, it counts up each tick and at 20
// becomes 1 and asks for the picture again.
template <typename Counter>
void AdvanceDelayedCounter(Counter& counter, WindowHandle window) {
    // 0 and 1 are resting values. From 2 the counter reaches 20 on the 18th tick, drops to 1 and
    // stays there until something starts it again.
    if (counter > 1) {
        counter = static_cast<Counter>(counter + 1);
        if (counter >= 20) {
            counter = 1;
            InvalidatePictureArea(window);
        }
    }
}

void Tick(WindowHandle window) {
    TimerState& t = timerState;

    // 1. The credits frame clock.
    if (gameScreenState.creditsState == CREDITS_WAIT && t.creditsTickCountdown == 1) {
        gameScreenState.creditsState = CREDITS_DRAW_FRAME;
        ActRepaintStoryPicture(window, 0);
    }

    // 2. Raised flags into actions, in this order.
    if (t.autoRunRequest == 1) {
        QueueAction(ACTION_AUTO_RUN);
        t.autoRunRequest = 0;
    }
    if (t.itemsRemovedRequest == 1) {
        QueueAction(ACTION_ITEMS_REMOVED);
        t.itemsRemovedRequest = 0;
    }
    if (t.inventoryRedrawRequest == 1) {
        QueueAction(ACTION_ITEM_ADDED);
        t.inventoryRedrawRequest = 0;
    }
    // 1 marks a text whose time is up and 0 no running text. The text clock below stops at 1, so
    // the expiry is seen here on the following tick and queued once.
    if (textBoxState.textCountdown == 1) {
        QueueAction(ACTION_TEXT_EXPIRED);
        textBoxState.textCountdown = 0;
    }
    if (t.healthChanged == 1) {
        QueueAction(ACTION_HEALTH_CHANGED);
        t.healthChanged = 2;
    }
    if (t.scoreChanged == 1) {
        QueueAction(ACTION_SCORE_CHANGED);
        t.scoreChanged = 2;
    }

    // 3. The text clock: one step per 401 ticks.
    if (t.textTickCountdown > 0) {
        --t.textTickCountdown;
    } else {
        if (textBoxState.textCountdown > 1) --textBoxState.textCountdown;
        t.textTickCountdown = t.textTickReload;
    }

    // 4. The credits clock: one frame per 41 ticks.
    if (t.creditsTickCountdown > 0)
        --t.creditsTickCountdown;
    else
        t.creditsTickCountdown = t.creditsTickReload;

    // Runs after the flags are collected, so with an idle and empty queue an action raised for
    // this tick is performed in the same tick.
    RunQueuedAction(window);
    AdvanceDelayedCounter(t.delayedRecompose, window);
    AdvanceDelayedCounter(t.delayedRedraw, window);
}

}  // namespace

// Appends at the end, first in, first out. Equal codes are not merged, and when the queue is full
// the code is dropped without a sign to the caller.
void QueueAction(uint16_t code) {
    ActionQueue& q = actionQueue;
    if (q.actionCount < 0 || q.actionCount >= ACTION_QUEUE_CAPACITY) return;
    q.actions[q.actionCount] = code;
    ++q.actionCount;
}

void RunQueuedAction(WindowHandle window) {
    ActionQueue& q = actionQueue;
    if (q.actionBusy != 0 || q.actionCount <= 0) return;
    // The count is clamped so that the shift below stays inside the array.
    const int count = q.actionCount < ACTION_QUEUE_CAPACITY ? q.actionCount : ACTION_QUEUE_CAPACITY;
    const uint16_t code = q.actions[0];
    for (int i = 1; i < count; ++i) q.actions[i - 1] = q.actions[i];
    q.actionCount = static_cast<int16_t>(count - 1);
    // The entry is removed and the queue marked busy before the action runs, because an action may
    // look at the remaining count, lift the mark or queue another code, as ActIconAnswer does.
    q.actionBusy = 1;
    if (code < ACTION_CODE_COUNT) ACTIONS[code].perform(window, ACTIONS[code].argument);
}

// The first call only starts the periodic timer; ticks begin with the next one. Any state other
// than 0 and 1 ignores the timer.
void OnGameTimer(WindowHandle window) {
    switch (timerState.gameTimerState) {
    case 0:
        timerState.gameTimerState = 1;
        StartTimer(window, GAME_TIMER_ID, GAME_TIMER_PERIOD_MS);
        break;
    case 1:
        Tick(window);
        break;
    default:
        break;
    }
}
