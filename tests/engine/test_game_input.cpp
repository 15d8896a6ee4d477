// Keys and taps on the game page as the player uses them.
#include "engine/game_input.h"
#include "rules_fixture.h"
#include "shell/pages.h"

namespace {

// Sends keys and taps straight to the game page's handlers and checks what they leave behind: an
// action in the queue, a closed text, a moved pointer or another page. The posted actions are not
// carried out here, so a test that needs their result sets the global state itself. Because Queued
// returns the whole queue, tests clear it between steps. SetUp starts a 240x320 game, and the
// panel tests start others over it for further sizes or cases.
class GameInputTest : public RulesTest {
protected:
    void SetUp() override { StartGame(); }
    void Key(uint32_t key) { OnGameKeyDown(key, window); }
    void Tap(Point p) { OnGameStylusDown(window, p.x, p.y); }
    // Places four rows, at y 100, 125, 150 and 175, whatever the count, so a test can tap a row
    // that has a position but no answer.
    void OpenQuestion(int count, int highlight) {
        choiceState.choiceCount = static_cast<int16_t>(count);
        choiceState.choiceHighlight = static_cast<int16_t>(highlight);
        for (int n = 0; n < 4; ++n) {
            choiceState.choiceBulletPos[n][0] = 10;
            choiceState.choiceBulletPos[n][1] = 100 + 25 * n;
        }
    }
    // A countdown other than 0 is what makes a text count as open; no text needs to be set for
    // these tests.
    void ShowText() { textBoxState.textCountdown = 4; }
};

struct AnswerKeyCase {
    int count, highlight;
    uint32_t key;
    int answer;   // 0: nothing posted
};
// A mark of 0 means that no answer is marked yet, and Enter, Up and Down then all give answer 1.
// Otherwise Up and Down post the neighbour at once and do not wrap: with 4 answers, Up from 4
// posts 3, Up from 1 and Down from 4 post nothing. A mark beyond the count, 7 of 4, posts nothing
// on Enter.
const AnswerKeyCase ANSWER_KEYS[] = {
    {2, 0, VKEY_ENTER, 1}, {2, 1, VKEY_ENTER, 1}, {3, 2, VKEY_ENTER, 2}, {4, 4, VKEY_ENTER, 4}, {4, 7, VKEY_ENTER, 0},
    {2, 0, VKEY_UP, 1},    {2, 2, VKEY_UP, 1},    {3, 3, VKEY_UP, 2},    {4, 4, VKEY_UP, 3},    {4, 1, VKEY_UP, 0},
    {2, 0, VKEY_DOWN, 1},  {2, 1, VKEY_DOWN, 2},  {2, 2, VKEY_DOWN, 0},  {3, 2, VKEY_DOWN, 3}, {3, 3, VKEY_DOWN, 0},
    {4, 3, VKEY_DOWN, 4},  {4, 4, VKEY_DOWN, 0},
};

TEST_F(GameInputTest, AnswerKeysPostTheAnswerWithTheQueueReleased) {
    for (const AnswerKeyCase& c : ANSWER_KEYS) {
        SCOPED_TRACE(std::to_string(c.count) + " answers, marked " + std::to_string(c.highlight) + ", key " +
                     std::to_string(c.key));
        ClearQueue();
        // The queue starts busy, so the check below proves that posting an answer releases it.
        actionQueue.actionBusy = 1;
        OpenQuestion(c.count, c.highlight);
        gameStatus.keyPointerY = 100;
        Key(c.key);
        if (c.answer == 0) {
            EXPECT_TRUE(Queued().empty());
        } else {
            // The choice actions follow one another, so answer 3 is ACTION_CHOICE_1 + 2.
            EXPECT_EQ(Queued(), std::vector<uint16_t>{static_cast<uint16_t>(ACTION_CHOICE_1 + c.answer - 1)});
            EXPECT_EQ(actionQueue.actionBusy, 0);
        }
        EXPECT_EQ(gameStatus.keyPointerY, 100);   // no pointer step while a question is open
    }
}

TEST_F(GameInputTest, TappingAnAnswerRowPostsIt) {
    OpenQuestion(3, 0);
    // Row 2 starts at (10, 125). This tap lies 201 to the right and 19 down, still inside; the tap
    // at x = 212 further on is 202 to the right and misses row 1.
    Tap({10 + 201, 125 + 19});
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_CHOICE_2});
    ClearQueue();
    // The row's own corner counts as inside.
    Tap({10, 150});
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_CHOICE_3});
    ClearQueue();
    Tap({10, 175});   // a fourth row that the question does not have
    Tap({212, 100});
    EXPECT_TRUE(Queued().empty());
}

TEST_F(GameInputTest, EnterClosesATextAndOtherwiseTapsAtTheKeyPointer) {
    ShowText();
    // With interactionEnded at 0, closing the text also raises runScriptRequest.
    interactionState.interactionEnded = 0;
    Key(VKEY_ENTER);
    EXPECT_EQ(textBoxState.textCountdown, 0u);
    EXPECT_EQ(interactionState.runScriptRequest, 1u);
    EXPECT_TRUE(Queued().empty());

    // Two unlike coordinates, so that a swap of x and y in the tap point would show.
    gameStatus.keyPointerX = 70;
    gameStatus.keyPointerY = 80;
    Key(VKEY_F1);   // no icons, no text: the same as Enter
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_SHOW_ICONS});
    EXPECT_EQ(interactionState.tapPoint.x, 70);
    EXPECT_EQ(interactionState.tapPoint.y, 80);

    // With the icons up, F1 no longer taps at the pointer but picks an action: F1, 1 and W look,
    // F2, 2 and E use.
    interactionState.actionIconsShown = 1;
    for (auto [key, action] : {std::pair<uint32_t, uint16_t>{VKEY_F1, ACTION_LOOK}, {'1', ACTION_LOOK}, {'W', ACTION_LOOK},
                               {VKEY_F2, ACTION_USE}, {'2', ACTION_USE}, {'E', ACTION_USE}}) {
        ClearQueue();
        Key(key);
        EXPECT_EQ(Queued(), std::vector<uint16_t>{action}) << key;
    }
}

TEST_F(GameInputTest, BackKeyAsksBackToTheMenuOrClosesTheText) {
    Key(VKEY_ESCAPE);
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_ASK_BACK_TO_MENU});
    ClearQueue();
    ShowText();
    Key(VKEY_ESCAPE);
    EXPECT_EQ(textBoxState.textCountdown, 0u);
    EXPECT_TRUE(Queued().empty());
    // The text is closed by now, so it is the open question alone that keeps Escape from asking
    // about the menu.
    OpenQuestion(2, 1);
    Key(VKEY_ESCAPE);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(GameInputTest, BackKeyEndsTheCreditsEvenOverAText) {
    gameScreenState.creditsState = CREDITS_WAIT;
    gameScreenState.locationViewShown = 0;
    gameStatus.currentScreen = SCREEN_ENDING_TWO;
    // Score and health are set away from their starting values, so that the reset to 0 and
    // FULL_HEALTH can be seen.
    gameStatus.score = 120;
    gameStatus.health = 1;
    ShowText();
    Key(VKEY_ESCAPE);
    EXPECT_EQ(appState.appPage, static_cast<uint32_t>(PAGE_HIGH_SCORES));
    EXPECT_EQ(appState.pagePrepared, 0u);
    EXPECT_EQ(gameStatus.currentScreen, SCREEN_KINGDOM_MAP);
    EXPECT_EQ(gameStatus.score, 0);
    EXPECT_EQ(gameStatus.health, FULL_HEALTH);
    EXPECT_EQ(gameScreenState.creditsState, CREDITS_OFF);
}

TEST_F(GameInputTest, TheCloseBoxEndsTheCreditsAfterClosingAText) {
    gameScreenState.creditsState = CREDITS_WAIT;
    gameScreenState.locationViewShown = 0;
    ShowText();
    // The close box is placed from the story view's origin, so the tap follows the layout. The one
    // tap both closes the text and ends the credits.
    const Point o = appState.storyOrigin;
    Tap({o.x + 230, o.y + 10});
    EXPECT_EQ(textBoxState.textCountdown, 0u);
    EXPECT_EQ(appState.appPage, static_cast<uint32_t>(PAGE_HIGH_SCORES));
}

struct CellKeyCase {
    uint32_t key;
    int cell;
};
// Each cell answers to two keys, and both must post the same action.
const CellKeyCase CELL_KEYS[] = {{'3', 1}, {'R', 1}, {'4', 2}, {'S', 2}, {'5', 3}, {'D', 3}, {'6', 4}, {'F', 4},
                                 {'7', 5}, {'Z', 5}, {'8', 6}, {'X', 6}, {'9', 7}, {'C', 7}, {'0', 8}, {0x3F, 8}};

TEST_F(GameInputTest, CellKeysSelectOrCombine) {
    for (const CellKeyCase& c : CELL_KEYS) {
        for (bool held : {false, true}) {
            ClearQueue();
            // The focus decides between the two actions: on look/use a cell key selects the cell,
            // while with the focus at 3 it combines.
            panelState.panelFocus = held ? 3 : PANEL_FOCUS_LOOK_USE;
            Key(c.key);
            // Select and combine codes alternate from 16 on: cell 3 gives 20 for select and 21 for
            // combine.
            const uint16_t expected = static_cast<uint16_t>((held ? 17 : 16) + 2 * (c.cell - 1));
            EXPECT_EQ(Queued(), std::vector<uint16_t>{expected}) << c.key;
        }
    }
    ClearQueue();
    panelState.panelFocus = PANEL_FOCUS_LOOK_USE;
    gameScreenState.locationViewShown = 0;   // the story view too
    Key('3');
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_SELECT_CELL_1});

    ClearQueue();
    // An open question blocks the first key and the waiting credits the second. The queue is not
    // cleared between them, so the one check below covers both.
    OpenQuestion(2, 0);
    Key('3');
    choiceState.choiceCount = 0;
    gameScreenState.creditsState = CREDITS_WAIT;
    Key('4');
    EXPECT_TRUE(Queued().empty());

    gameScreenState.creditsState = CREDITS_OFF;
    // With a text open, the key is spent on closing it and the cell is not selected.
    ShowText();
    Key('5');
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(textBoxState.textCountdown, 0u);
}

TEST_F(GameInputTest, ArrowKeysStepThePointerAndAskForTheRedraws) {
    // StartGame sets the pointer step to 8, so Down gives 230 + 8 = 238 and Left 100 - 8 = 92;
    // Right and Up then lead back to the start.
    gameStatus.keyPointerX = 100;
    gameStatus.keyPointerY = 230;
    // The icons are up, so moving the pointer must ask for them to be drawn again as well.
    interactionState.actionIconsShown = 1;
    Key(VKEY_DOWN);
    EXPECT_EQ(gameStatus.keyPointerY, 238);
    EXPECT_EQ(redrawRequests.locationPictureRefresh, 1u);
    EXPECT_EQ(redrawRequests.panelBlit, 1u);   // the pointer reaches the panel
    EXPECT_EQ(redrawRequests.actionIconsDraw, 1u);
    Key(VKEY_LEFT);
    EXPECT_EQ(gameStatus.keyPointerX, 92);
    Key(VKEY_RIGHT);
    Key(VKEY_UP);
    EXPECT_EQ(gameStatus.keyPointerX, 100);
    EXPECT_EQ(gameStatus.keyPointerY, 230);
}

class PanelTapTest : public GameInputTest {
protected:
    // Element numbers start at 1 and the rectangles at index 0.
    const int32_t* Element(int element) const { return panelState.panelRects[element - 1]; }
};

TEST_F(PanelTapTest, ButtonsOnEveryLayoutWithAPanel) {
    for (const DisplaySize& size : DISPLAY_SIZES) {
        SCOPED_TRACE("layout " + std::to_string(size.layout));
        StartGame(size.width, size.height);
        // On this size the panel starts hidden and its buttons could not be tapped.
        if (size.layout == LAYOUT_240X240) panelState.panelLayout = PANEL_OVERLAY_SHOWN;
        // The stored panel rectangles leave out the 40-pixel shift of the 320x320 layout, so a tap
        // has to add it.
        const int dx = size.layout == LAYOUT_320X320 ? 40 : 0;
        struct ButtonCase {
            int element;
            uint16_t action;
            // When true, a tap over an open text closes the text and posts nothing; the look/use
            // and music buttons work over the text and leave it open.
            bool blocked;
        };
        for (const ButtonCase& b : {ButtonCase{PANEL_LOOK_USE_BUTTON, ACTION_SELECT_LOOK_USE, false},
                                    ButtonCase{PANEL_BACK_BUTTON, ACTION_ASK_BACK_TO_MENU, true},
                                    ButtonCase{PANEL_ABORT_BUTTON, ACTION_ASK_ABORT_GAME, true},
                                    ButtonCase{PANEL_MUSIC_BUTTON, ACTION_TOGGLE_MUSIC, false}}) {
            for (bool text : {false, true}) {
                ClearQueue();
                textBoxState.textCountdown = text ? 4 : 0;
                Tap(Centre(Element(b.element), dx));
                if (text && b.blocked) {
                    EXPECT_TRUE(Queued().empty()) << b.element;
                    EXPECT_EQ(textBoxState.textCountdown, 0u);
                } else {
                    EXPECT_EQ(Queued(), std::vector<uint16_t>{b.action}) << b.element;
                    EXPECT_EQ(textBoxState.textCountdown, text ? 4u : 0u);   // the text stays
                }
            }
        }
        // The cells.
        textBoxState.textCountdown = 0;
        for (int cell = 1; cell <= 8; ++cell) {
            ClearQueue();
            const int32_t* pos = panelState.cellPos[cell - 1];
            Tap({pos[0] + dx + 17, pos[1] + 17});
            // The select codes are two apart: cell 1 posts 16 and cell 8 posts 30.
            EXPECT_EQ(Queued(), std::vector<uint16_t>{static_cast<uint16_t>(16 + 2 * (cell - 1))}) << cell;
        }
        // Without the shift on 320x320 the left edge of the first cell is missed.
        if (dx == 40) {
            ClearQueue();
            const int32_t* pos = panelState.cellPos[0];
            // The cell's left edge on the display is pos[0] + 40, so 39 falls one pixel short.
            // What else lies there is left open; the tap just must not select cell 1.
            Tap({pos[0] + 39, pos[1] + 17});
            EXPECT_NE(Queued(), std::vector<uint16_t>{ACTION_SELECT_CELL_1});
        }
        // The options button opens the options page at once.
        ClearQueue();
        // Empties the list of played sounds, so that the click checked below is the one from this
        // tap.
        Sounds();
        Tap(Centre(Element(PANEL_OPTIONS_BUTTON), dx));
        EXPECT_TRUE(Queued().empty());
        EXPECT_EQ(appState.appPage, static_cast<uint32_t>(PAGE_OPTIONS));
        EXPECT_EQ(appState.optionsFromGame, 1);
        EXPECT_EQ(appState.optionsOkPressed, 0u);
        EXPECT_EQ(Sounds(), std::vector<int>{SOUND_CLICK});
    }
}

TEST_F(PanelTapTest, PageArrowsTurnTheStripOnlyWhereThereIsAPage) {
    struct PageCase {
        uint32_t items;
        int16_t page;
        int arrow;   // 1 back, 2 forward
        int16_t after;
    };
    // Forward from page 1, 12 items reach page 2 but 8 stay; from page 2, 16 items reach page 3
    // but 12 stay. A count of 20, above the 16 inventory slots, does not turn the page.
    for (const PageCase& c : {PageCase{12, 2, 2, 2}, PageCase{16, 2, 2, 3}, PageCase{12, 1, 2, 2}, PageCase{16, 3, 1, 2},
                              PageCase{12, 2, 1, 1}, PageCase{8, 1, 2, 1}, PageCase{20, 1, 2, 1}}) {
        StartGame();
        panelState.itemCount = c.items;
        panelState.inventoryPage = c.page;
        // Cleared first, because a redraw may be asked for just when the page really changed.
        timerState.inventoryRedrawRequest = 0;
        Tap(Centre(panelState.arrowRects[c.arrow - 1]));
        EXPECT_EQ(panelState.inventoryPage, c.after) << c.items << " items";
        EXPECT_EQ(timerState.inventoryRedrawRequest, c.after != c.page ? 1u : 0u);
        EXPECT_TRUE(Queued().empty());
    }
}

TEST_F(PanelTapTest, HiddenAndShownPanelOn240x240) {
    StartGame(240, 240);
    ASSERT_EQ(panelState.panelLayout, static_cast<uint32_t>(PANEL_OVERLAY_HIDDEN));
    ShowText();
    // The first tap in the corner is spent on closing the text; the same tap again asks for the
    // panel.
    Tap({235, 235});
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(textBoxState.textCountdown, 0u);
    Tap({235, 235});
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_SHOW_PANEL});

    ClearQueue();
    // ACTION_SHOW_PANEL was merely queued, so the panel is put on show by hand.
    panelState.panelLayout = PANEL_OVERLAY_SHOWN;
    ShowText();
    // With the panel up, a tap on the picture asks to hide it even over a text, and the text stays
    // at 4.
    Tap({100, 100});
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_HIDE_PANEL});
    EXPECT_EQ(textBoxState.textCountdown, 4u);

    // Below the picture's top 160 rows, between the panel's elements: the
    // text closes, and without a text nothing happens.
    ClearQueue();
    Tap({60, 165});
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(textBoxState.textCountdown, 0u);
    Tap({60, 165});
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(panelState.panelLayout, static_cast<uint32_t>(PANEL_OVERLAY_SHOWN));
}

TEST_F(PanelTapTest, APictureTapThroughTheMainWindowOpensTheIcons) {
    // This goes through the shell's handlers instead of the game page's own. StartGame has set
    // PAGE_GAME as the current page, and with no overlay the tap and the key must arrive there.
    appState.overlay = OVERLAY_NONE;
    OnStylusDown(window, 60, 60);
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_SHOW_ICONS});
    ClearQueue();
    OnKeyDown(VKEY_ESCAPE, window);
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_ASK_BACK_TO_MENU});
}

}  // namespace
