/*
 * Turns key presses and stylus taps on the game page into action codes for the queue, or into
 * direct calls where nothing needs to wait. Both handlers first ask the small predicates what the
 * page is showing, because the same key or tap answers a question, closes a text, works the panel
 * or touches the scene depending on that state. Taps on a visible panel walk a table of targets,
 * and the first hit decides the effect. The state itself lives in shared globals that the painter
 * also reads, so moving the pointer or turning a page here means raising a redraw request there.
 */
#include "engine/game_input.h"

#include "core/app_state.h"
#include "core/graphics.h"
#include "core/records.h"
#include "core/sounds.h"
#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/scene_actions.h"
#include "engine/text_box.h"
#include "engine/upper_layers.h"

namespace {

bool QuestionOpen() { return choiceState.choiceCount > 0; }
bool LocationView() { return gameScreenState.locationViewShown == 1; }
bool StoryView() { return gameScreenState.locationViewShown == 0; }
// A countdown of 1 is a text about to close: it counts as none.
bool TextShowing() { return textBoxState.textCountdown > 1; }
// Any focus other than Look/Use counts as a held item, and that turns a cell key or cell tap from
// selecting into combining.
bool ItemHeld() { return panelState.panelFocus != PANEL_FOCUS_LOOK_USE; }
bool CreditsRun() { return gameScreenState.creditsState > CREDITS_OFF; }
bool IconsShown() { return interactionState.actionIconsShown == 1; }

// Answers are posted with the queue released, so that they are taken at once.
void PostAnswer(int answer) {
    // RunQueuedAction performs nothing while actionBusy is set, and the painter sets it for the
    // length of a paint.
    actionQueue.actionBusy = 0;
    // Relies on the four choice codes being consecutive: answer 3 gives 7 + 3 - 1 = 9,
    // ACTION_CHOICE_3. Callers keep the answer within 1 to 4.
    QueueAction(static_cast<uint16_t>(ACTION_CHOICE_1 + answer - 1));
}

// The key pointer's position goes to the stylus hook as two 16-bit values; with no hook installed
// the key does nothing.
void TapAtKeyPointer(WindowHandle window) {
    if (upperLayerCalls.stylusDown == nullptr) return;
    upperLayerCalls.stylusDown(window, static_cast<uint16_t>(gameStatus.keyPointerX),
                               static_cast<uint16_t>(gameStatus.keyPointerY));
}

// Raises the repaint requests for what lies under the pointer, then moves it. Ignored outside the
// location view and while a question is open, which are also the cases where the painter draws no
// pointer.
void PointerStep(int direction, WindowHandle window) {
    if (!LocationView() || QuestionOpen()) return;
    redrawRequests.locationPictureRefresh = 1;
    // The location picture is 240 pixels wide, so a pointer reaching past x 240 also lies on the
    // panel, and that part has to be copied again. The sum is made in 64 bits so that an extreme
    // stored position cannot overflow.
    if (appState.layoutMode == LAYOUT_320X240 && int64_t{gameStatus.keyPointerX} + POINTER_WIDTH > 240)
        redrawRequests.panelBlit = 1;
    if (appState.layoutMode == LAYOUT_240X320 && int64_t{gameStatus.keyPointerY} + POINTER_HEIGHT > 240)
        redrawRequests.panelBlit = 1;
    // Repainting the location picture wipes the icons, which are drawn straight onto the display.
    if (IconsShown()) redrawRequests.actionIconsDraw = 1;
    MovePointerByKey(direction, window);
}

// The answer Up or Down moves the marker to, or 0 for none. Nothing marked
// yet: both go to answer 1.
int AnswerAbove(int highlight, int count) {
    if (highlight == 0) return count >= 2 ? 1 : 0;
    // There is no wrap-around: with 4 answers, marker 3 gives 2, while marker 1 gives 0 and the
    // key is ignored.
    if (highlight >= 2 && highlight <= 4 && count >= highlight) return highlight - 1;
    return 0;
}
int AnswerBelow(int highlight, int count) {
    if (highlight == 0) return count >= 2 ? 1 : 0;
    // The lower end stops as well: with 3 answers, marker 2 gives 3 and marker 3 gives 0.
    if (highlight >= 1 && highlight <= 3 && count >= highlight + 1 && count >= 2) return highlight + 1;
    return 0;
}

// The digit keys '3'..'0' name the eight cells of the strip.
struct CellKey {
    uint32_t digit, letter;
};
// The index fixes the cell, entry k standing for cell k + 1, so the order must not change. '1',
// '2', 'W' and 'E' are absent because OnGameKeyDown takes them as verb keys first.
constexpr CellKey CELL_KEYS[INVENTORY_CELLS] = {
    {'3', 'R'}, {'4', 'S'}, {'5', 'D'}, {'6', 'F'}, {'7', 'Z'}, {'8', 'X'}, {'9', 'C'}, {'0', VKEY_ALT_0},
};

// Returns the cell from 1 to 8, or 0 for a key that names none: '3' gives 1 and 'C' gives 7.
int CellOfKey(uint32_t key) {
    for (int k = 0; k < INVENTORY_CELLS; ++k)
        if (CELL_KEYS[k].digit == key || CELL_KEYS[k].letter == key) return k + 1;
    return 0;
}

// Select and combine codes alternate, hence the step of 2: cell 3 selects with 16 + 4 = 20 and
// combines with 17 + 4 = 21.
uint16_t SelectAction(int cell) { return static_cast<uint16_t>(ACTION_SELECT_CELL_1 + 2 * (cell - 1)); }
uint16_t CombineAction(int cell) { return static_cast<uint16_t>(ACTION_COMBINE_CELL_1 + 2 * (cell - 1)); }

void PostCellAction(int cell) { QueueAction(ItemHeld() ? CombineAction(cell) : SelectAction(cell)); }

// Left soft key or '1': Look; right soft key or '2': Use.
void OnVerbKey(uint16_t action, WindowHandle window) {
    // The verb is queued only while the icons are on display. Otherwise the key closes a showing
    // text or, in the location view, acts as a tap at the key pointer.
    if (LocationView() && !QuestionOpen() && IconsShown())
        QueueAction(action);
    else if (TextShowing())
        DismissTextBox(window);
    else if (LocationView())
        TapAtKeyPointer(window);
}

// ---------------------------------------------------------------- taps

bool InBox(int x, int y, int left, int top, int width, int height) {
    // Both edges count as inside, so a box at left 10 with width 20 accepts x 10 to 30. Where
    // neighbouring boxes touch, the one tested first gets the tap.
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

// The options page over the game; its OK or Back brings the game back as it was.
void OpenOptionsFromGame(WindowHandle window) {
    PlaySoundEffect(SOUND_CLICK);
    if (upperLayerCalls.openOptionsPage != nullptr) upperLayerCalls.openOptionsPage(window, 1);
}

void TurnInventoryPage(int delta) {
    const uint32_t count = panelState.itemCount;
    const int16_t page = panelState.inventoryPage;
    // Up to 8 items fit on one page, 9 to 12 give two pages and 13 to 16 give three. Any other
    // count is treated as a single page, and the arrows then do nothing.
    const int lastPage = count >= 13 && count <= 16 ? 3 : count >= 9 && count <= 12 ? 2 : 1;
    int next = page + delta;
    // Refuses a step past either end and leaves an out-of-range page untouched. With 10 items,
    // page 1 can go to 2, but a further step to 3 is refused.
    if (lastPage == 1 || next < 1 || next > lastPage || page < 1 || page > lastPage) return;
    panelState.inventoryPage = static_cast<int16_t>(next);
    timerState.inventoryRedrawRequest = 1;
}

// The effect also picks the rectangle table in HitsTarget. A new effect without its own case there
// is looked up in panelRects.
enum PanelEffect : int {
    EFFECT_OPTIONS,
    EFFECT_POST,
    EFFECT_CELL,
    EFFECT_PAGE_BACK,
    EFFECT_PAGE_FORWARD,
};

// The control panel's elements in the order they are tested.
struct PanelTarget {
    int element;           // entry of panelRects (1..7), cell 1..8, or arrow 1..2
    PanelEffect effect;
    bool blockedByText;    // a showing text is closed instead
    uint16_t action;       // EFFECT_POST
};
// Order matters, since the first entry hit consumes the tap. Back, Abort and the cells give way to
// a showing text; Options, Look/Use, Music and the arrows work even while one is up.
constexpr PanelTarget PANEL_TARGETS[] = {
    {PANEL_OPTIONS_BUTTON, EFFECT_OPTIONS, false, 0},
    {PANEL_LOOK_USE_BUTTON, EFFECT_POST, false, ACTION_SELECT_LOOK_USE},
    {PANEL_BACK_BUTTON, EFFECT_POST, true, ACTION_ASK_BACK_TO_MENU},
    {PANEL_ABORT_BUTTON, EFFECT_POST, true, ACTION_ASK_ABORT_GAME},
    {PANEL_MUSIC_BUTTON, EFFECT_POST, false, ACTION_TOGGLE_MUSIC},
    {1, EFFECT_CELL, true, 0}, {2, EFFECT_CELL, true, 0}, {3, EFFECT_CELL, true, 0}, {4, EFFECT_CELL, true, 0},
    {5, EFFECT_CELL, true, 0}, {6, EFFECT_CELL, true, 0}, {7, EFFECT_CELL, true, 0}, {8, EFFECT_CELL, true, 0},
    {1, EFFECT_PAGE_BACK, false, 0},
    {2, EFFECT_PAGE_FORWARD, false, 0},
};

bool HitsTarget(const PanelTarget& target, int x, int y, int dx) {
    const PanelState& p = panelState;
    switch (target.effect) {
        case EFFECT_CELL: {
            // Elements are numbered from 1, so the index is one lower. Cells store a corner only
            // and share one size, unlike the other targets, which carry their own width and
            // height.
            const int32_t* pos = p.cellPos[target.element - 1];
            return InBox(x, y, pos[0] + dx, pos[1], CELL_SIZE, CELL_SIZE);
        }
        case EFFECT_PAGE_BACK:
        case EFFECT_PAGE_FORWARD: {
            const int32_t* r = p.arrowRects[target.element - 1];
            return InBox(x, y, r[0] + dx, r[1], r[2], r[3]);
        }
        default: {
            const int32_t* r = p.panelRects[target.element - 1];
            return InBox(x, y, r[0] + dx, r[1], r[2], r[3]);
        }
    }
}

void ActOnTarget(const PanelTarget& target, WindowHandle window) {
    // The tap is used up by closing the text, so the player has to tap again to reach the button
    // or cell.
    if (target.blockedByText && TextShowing()) {
        DismissTextBox(window);
        return;
    }
    switch (target.effect) {
        case EFFECT_OPTIONS: OpenOptionsFromGame(window); break;
        case EFFECT_POST: QueueAction(target.action); break;
        case EFFECT_CELL: PostCellAction(target.element); break;
        case EFFECT_PAGE_BACK: TurnInventoryPage(-1); break;
        case EFFECT_PAGE_FORWARD: TurnInventoryPage(+1); break;
    }
}

void TapOnPanelLayout(WindowHandle window, int x, int y) {
    // On 320x320 the panel is displayed 40 pixels to the right of its stored coordinates, so the
    // hit boxes are shifted to match.
    const int dx = appState.layoutMode == LAYOUT_320X320 ? 40 : 0;
    for (const PanelTarget& target : PANEL_TARGETS) {
        if (!HitsTarget(target, x, y, dx)) continue;
        ActOnTarget(target, window);
        return;
    }
    const bool overlay = panelState.panelLayout == PANEL_OVERLAY_SHOWN;
    // With the overlay up, a tap beside its elements in the upper area hides it. Lower down, at
    // (100, 200) for instance, the tap closes a text or does nothing, and it never reaches the
    // scene.
    if (overlay && x <= 240 && y <= 160)
        QueueAction(ACTION_HIDE_PANEL);
    else if (TextShowing())
        DismissTextBox(window);
    else if (!overlay)
        HandleLocationTap(window, x, y);
}

void TapOnQuestion(int x, int y) {
    const int count = choiceState.choiceCount;
    if (count < 2) return;
    // Stops at 4 because there are four choice codes, whatever the count says.
    for (int n = 1; n <= count && n <= 4; ++n) {
        const int32_t* bullet = choiceState.choiceBulletPos[n - 1];
        // The box is far wider than the 21-pixel bullet, so a tap to its right on the same row
        // also picks the answer.
        if (InBox(x, y, bullet[0], bullet[1], 201, 19)) {
            PostAnswer(n);
            return;
        }
    }
}

bool InCreditsCloseBox(int x, int y) {
    const Point o = appState.storyOrigin;
    // Matches the 17x17 close icon that DrawCreditsFrame puts at (222, 1) of the story picture,
    // moved by the picture's place on the display.
    return x >= o.x + 222 && x <= o.x + 239 && y >= o.y + 1 && y <= o.y + 18;
}

}  // namespace

void EndCreditsRoll() {
    StopTimer(appState.mainWindow, GAME_TIMER_ID);
    gameStatus.currentScreen = SCREEN_KINGDOM_MAP;   // Continue resumes on the map
    ResetPlayState();
    // Health and score are written after the reset so that these values stand whatever the reset
    // leaves in them.
    gameStatus.health = FULL_HEALTH;
    gameStatus.score = 0;
    gameScreenState.creditsState = CREDITS_OFF;
    SwitchPage(PAGE_HIGH_SCORES);
    InvalidateWholeWindow(appState.mainWindow);
}

void OnGameKeyDown(uint32_t key, WindowHandle window) {
    const int highlight = choiceState.choiceHighlight;
    const int count = choiceState.choiceCount;
    switch (key) {
        case VKEY_ENTER:
            if (QuestionOpen()) {
                // Enter with nothing marked yet takes answer 1; a marker above 4 is ignored.
                if (highlight >= 0 && highlight <= 4) PostAnswer(highlight == 0 ? 1 : highlight);
            } else if (TextShowing()) {
                DismissTextBox(window);
            } else if (LocationView()) {
                TapAtKeyPointer(window);
            }
            return;
        case VKEY_ESCAPE:
            // With a question open Esc does nothing: the question's own
            // answers are what the player has to pick from.
            if (CreditsRun())
                EndCreditsRoll();
            else if (TextShowing())
                DismissTextBox(window);
            else if (!QuestionOpen())
                QueueAction(ACTION_ASK_BACK_TO_MENU);
            return;
        case VKEY_UP:
            if (!QuestionOpen()) {
                PointerStep(POINTER_UP, window);
            } else if (const int answer = AnswerAbove(highlight, count)) {
                // With a question open, Up and Down post the neighbouring answer's code, while
                // Enter posts the marked one.
                PostAnswer(answer);
            }
            return;
        case VKEY_DOWN:
            if (!QuestionOpen()) {
                PointerStep(POINTER_DOWN, window);
            } else if (const int answer = AnswerBelow(highlight, count)) {
                PostAnswer(answer);
            }
            return;
        case VKEY_LEFT: PointerStep(POINTER_LEFT, window); return;
        case VKEY_RIGHT: PointerStep(POINTER_RIGHT, window); return;
        case VKEY_F1:
        case '1':
        case 'W': OnVerbKey(ACTION_LOOK, window); return;
        case VKEY_F2:
        case '2':
        case 'E': OnVerbKey(ACTION_USE, window); return;
        default: break;
    }
    const int cell = CellOfKey(key);
    // Only keys without a case above get here. Unlike Enter, a cell key has no meaning for a
    // question, so it is dropped.
    if (cell == 0 || QuestionOpen() || CreditsRun()) return;
    if (TextShowing())
        DismissTextBox(window);
    else
        PostCellAction(cell);
}

void OnGameStylusDown(WindowHandle window, int x, int y) {
    if (QuestionOpen()) {
        TapOnQuestion(x, y);
    } else if (StoryView()) {
        // A story picture has nothing to tap but a showing text.
        if (TextShowing()) DismissTextBox(window);
    } else if (LocationView() && panelState.panelLayout == PANEL_OVERLAY_HIDDEN) {
        // With the overlay hidden, the bottom right corner of the picture, 230 to 240 both ways,
        // brings the panel up. A showing text is closed first, even by a tap in that corner.
        if (TextShowing())
            DismissTextBox(window);
        else if (x >= 230 && x <= 240 && y >= 230 && y <= 240)
            QueueAction(ACTION_SHOW_PANEL);
        else
            HandleLocationTap(window, x, y);
    } else if (LocationView() && (panelState.panelLayout == PANEL_BOTTOM || panelState.panelLayout == PANEL_RIGHT ||
                                  panelState.panelLayout == PANEL_OVERLAY_SHOWN)) {
        TapOnPanelLayout(window, x, y);
    }
    // Tested after the branches rather than as one of them, so a tap on the close icon works
    // whichever branch ran.
    if (CreditsRun() && InCreditsCloseBox(x, y)) EndCreditsRoll();
}
