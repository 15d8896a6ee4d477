// The game timer and the action queue on a headless 240x320 display.
#include <vector>

#include "page_fixture.h"

namespace {

// The timer handler is called by hand, so ticks are counted exactly and no real clock is involved.
// A tick turns raised flags into queued action codes and performs at most one code. That sets
// actionBusy, which holds back the rest of the queue until a paint clears it.
class TimerTest : public PageTest {
protected:
    void SetUp() override {
        Start(240, 320, false);
        // Marks the timer as armed already; otherwise the first Tick of each test would be spent
        // on arming.
        timerState.gameTimerState = 1;
        gameScreenState.locationViewShown = 1;
    }
    void Tick() { OnGameTimer(window); }
    // Copies just the filled part of the array, with the code that is taken next in front.
    std::vector<int> Queued() const {
        return std::vector<int>(actionQueue.actions, actionQueue.actions + actionQueue.actionCount);
    }
};

TEST_F(TimerTest, FirstCallOnlyArmsTheTimer) {
    timerState.gameTimerState = 0;
    // A request raised before arming must survive the arming call, to be queued by a later tick.
    timerState.autoRunRequest = 1;
    const int32_t countdown = timerState.textTickCountdown;
    Tick();
    EXPECT_EQ(timerState.gameTimerState, 1u);
    EXPECT_EQ(timerState.autoRunRequest, 1u);
    EXPECT_EQ(timerState.textTickCountdown, countdown);
    EXPECT_EQ(actionQueue.actionCount, 0);
}

TEST_F(TimerTest, RaisedFlagsAreQueuedInTheirFixedOrder) {
    actionQueue.actionBusy = 1;   // nothing is taken, so the whole order shows
    timerState.scoreChanged = 1;
    timerState.healthChanged = 1;
    textBoxState.textCountdown = 1;
    timerState.inventoryRedrawRequest = 1;
    timerState.itemsRemovedRequest = 1;
    timerState.autoRunRequest = 1;
    Tick();
    EXPECT_EQ(Queued(), (std::vector<int>{ACTION_AUTO_RUN, ACTION_ITEMS_REMOVED, ACTION_ITEM_ADDED,
                                          ACTION_TEXT_EXPIRED, ACTION_HEALTH_CHANGED, ACTION_SCORE_CHANGED}));
    EXPECT_EQ(timerState.autoRunRequest, 0u);
    EXPECT_EQ(timerState.itemsRemovedRequest, 0u);
    EXPECT_EQ(timerState.inventoryRedrawRequest, 0u);
    EXPECT_EQ(textBoxState.textCountdown, 0u);
    // The two change flags move on to 2 and not back to 0. Only the value 1 asks for queueing, so
    // the second Tick adds nothing and the count stays at 6.
    EXPECT_EQ(timerState.healthChanged, 2);
    EXPECT_EQ(timerState.scoreChanged, 2);
    Tick();   // nothing new
    EXPECT_EQ(actionQueue.actionCount, 6);
}

TEST_F(TimerTest, EachQueuedActionWaitsForThePaintOfThePreviousOne) {
    QueueAction(ACTION_REDRAW_LOCATION);
    QueueAction(ACTION_SELECT_LOOK_USE);
    QueueAction(ACTION_REPAINT_STORY_PICTURE);
    int ticks = 0, paints = 0;
    // Three codes are queued, so 2, 1 and 0 remain after each take. Each round is one tick that
    // takes a code, five that must take nothing and one paint: 18 ticks and 3 paints in all.
    for (int expectedLeft = 2; expectedLeft >= 0; --expectedLeft) {
        Tick();
        ++ticks;
        EXPECT_EQ(actionQueue.actionCount, expectedLeft);
        EXPECT_EQ(actionQueue.actionBusy, 1);
        EXPECT_TRUE(PaintPending());
        for (int i = 0; i < 5; ++i) Tick();   // no paint yet: nothing more is taken
        ticks += 5;
        EXPECT_EQ(actionQueue.actionCount, expectedLeft);
        Paint();
        ++paints;
        // The paint is what releases the queue. An action that caused no paint would leave the
        // codes behind it waiting.
        EXPECT_EQ(actionQueue.actionBusy, 0);
    }
    EXPECT_EQ(paints, 3);
    EXPECT_GE(ticks, 3);
}

TEST_F(TimerTest, AShortTextIsClosed803TicksAfterThePreviousClose) {
    // A countdown of 1 means the text is due now, so the next tick both queues the expiry and,
    // with the queue idle, performs it.
    textBoxState.textCountdown = 1;
    Tick();   // queues and performs ACTION_TEXT_EXPIRED
    EXPECT_EQ(actionQueue.actionCount, 0);
    EXPECT_EQ(interactionState.runScriptRequest, 1u);
    // Closing a text reloads the tick countdown, so the time of the next text is measured from
    // this close. Painting uses no ticks, and the count below therefore starts at the right
    // moment.
    EXPECT_EQ(timerState.textTickCountdown, TEXT_TICK_RELOAD);
    // The paint that follows shows the next text, display time 3.
    Paint();
    textBoxState.textCountdown = 3;
    actionQueue.actionBusy = 1;   // keep the next expiry in the queue to see when it comes
    int ticks = 0;
    // The limit of 2000 ends the loop with a failed comparison, and not a hang, if the expiry
    // never comes.
    while (actionQueue.actionCount == 0 && ticks < 2000) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 803);
    EXPECT_EQ(Queued(), std::vector<int>{ACTION_TEXT_EXPIRED});
}

TEST_F(TimerTest, OneCreditsFramePer41Ticks) {
    gameScreenState.creditsState = CREDITS_WAIT;
    std::vector<int> frameTicks;
    // Six periods of 41 are 246 ticks, enough for at least five frames wherever the frame counter
    // stands at the start. Only the gaps between frames are compared, so the tick of the first
    // frame is left open.
    for (int tick = 1; tick <= 41 * 6; ++tick) {
        Tick();
        if (gameScreenState.creditsState == CREDITS_DRAW_FRAME) {
            frameTicks.push_back(tick);
            // The frame invalidates a band over the full width, from y 90 to 230, and not the
            // whole window.
            Rect r;
            ASSERT_TRUE(TakeInvalid(&r));
            EXPECT_EQ(r.left, 0);
            EXPECT_EQ(r.top, 90);
            EXPECT_EQ(r.right, 240);
            EXPECT_EQ(r.bottom, 230);
            // Stands in for the paint code, which is not run here. Were the state left at
            // CREDITS_DRAW_FRAME, the following tick would be taken for another frame.
            gameScreenState.creditsState = CREDITS_WAIT;   // the frame was drawn
        }
    }
    ASSERT_GE(frameTicks.size(), 5u);
    for (size_t i = 1; i < frameTicks.size(); ++i) EXPECT_EQ(frameTicks[i] - frameTicks[i - 1], 41);
}

TEST_F(TimerTest, DelayedRecomposeAsksForThePicture18TicksLater) {
    // Setting 2 starts the delay and 1 is the value left once it has run out. Anything above 1
    // therefore means still waiting: true after 17 ticks, over on the 18th, which is also the
    // first to invalidate the picture.
    timerState.delayedRecompose = 2;
    for (int i = 0; i < 17; ++i) Tick();
    EXPECT_GT(timerState.delayedRecompose, 1u);
    EXPECT_FALSE(PaintPending());
    Tick();
    EXPECT_EQ(timerState.delayedRecompose, 1u);
    Rect r;
    ASSERT_TRUE(TakeInvalid(&r));
    EXPECT_EQ(r.right, 240);
    EXPECT_EQ(r.bottom, 240);
}

// With the icons requested but not yet painted, the answer cannot be carried out. As the only code
// in the queue it is exchanged for a redraw of the location.
TEST_F(TimerTest, AnIconAnswerBeforeTheIconsArePaintedBecomesALocationRedraw) {
    interactionState.actionIconRequest = 1;
    QueueAction(ACTION_LOOK);
    Tick();
    EXPECT_EQ(Queued(), std::vector<int>{ACTION_REDRAW_LOCATION});
    // The exchange performs nothing and leaves the queue idle, so the very next tick can take the
    // redraw without a paint in between.
    EXPECT_EQ(actionQueue.actionBusy, 0);
    EXPECT_EQ(interactionState.actionIconRequest, 1);
    Tick();
    EXPECT_EQ(redrawRequests.locationPictureRefresh, 1u);
}

// Differs from the case above in that another code is waiting behind the answer. The answer is
// then removed without a replacement, and the queue is marked busy so that the score change waits
// for a paint.
TEST_F(TimerTest, AnIconAnswerWithMoreQueuedIsDroppedAndTheQueueWaits) {
    interactionState.actionIconRequest = 1;
    QueueAction(ACTION_USE);
    QueueAction(ACTION_SCORE_CHANGED);
    Tick();
    EXPECT_EQ(Queued(), std::vector<int>{ACTION_SCORE_CHANGED});
    EXPECT_EQ(actionQueue.actionBusy, 1);
}

TEST_F(TimerTest, ToggleMusicTwiceLeavesAudioAsItWas) {
    LayoutControlPanel(screen);
    // Drops what the setup logged, so that exactly the two calls made by the toggles are counted
    // below.
    AudioClearCallLog();
    QueueAction(ACTION_TOGGLE_MUSIC);
    QueueAction(ACTION_TOGGLE_MUSIC);
    Tick();
    EXPECT_EQ(gameStatus.audioOn, 0);
    // Without this paint actionBusy would stay 1 and the second toggle would remain in the queue.
    Paint();
    Tick();
    EXPECT_EQ(gameStatus.audioOn, 1);
    size_t count = 0;
    const AudioCall* calls = AudioCallLog(&count);
    // Has to be an ASSERT, because the lines below index two entries of the log.
    ASSERT_EQ(count, 2u);
    EXPECT_STREQ(calls[0].name, "pauseMusics");
    EXPECT_STREQ(calls[1].name, "unpauseMusics");
}

TEST_F(TimerTest, PanelActionsInvalidateThePanelOfTheLayout) {
    LayoutControlPanel(screen);
    // Clears the area left invalid by the setup; otherwise TakeInvalid could report more than the
    // action's own rectangle.
    ValidateWindowRect(window, nullptr);
    // The select codes of neighbouring cells are two apart, so cell n is ACTION_SELECT_CELL_1 + 2
    // * (n - 1), and cell 3 is 4 above cell 1.
    QueueAction(ACTION_SELECT_CELL_1 + 2 * 2);   // cell 3
    panelState.inventoryPage = 2;
    Tick();
    // The focus is the inventory slot plus 1, and each page starts four slots after the one
    // before. Cell 3 on page 2 is slot 4 + 3 = 7, which gives a focus of 8.
    EXPECT_EQ(panelState.panelFocus, 4u * (2 - 1) + 3 + 1);
    Rect r;
    ASSERT_TRUE(TakeInvalid(&r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 240);
    EXPECT_EQ(r.right, 240);
    EXPECT_EQ(r.bottom, 320);
}

TEST_F(TimerTest, SystemQuestionsRunScreen500WithTheirArgument) {
    struct Case {
        uint16_t code;
        uint32_t arg;
    };
    // Both questions share one script screen and are told apart only by the argument: 1 for going
    // back to the menu, 2 for aborting the game.
    for (const Case& c : {Case{ACTION_ASK_BACK_TO_MENU, 1}, Case{ACTION_ASK_ABORT_GAME, 2}}) {
        // The overlay and the icons are put on show first, so that the checks below prove the
        // question takes them away.
        panelState.panelLayout = PANEL_OVERLAY_SHOWN;
        interactionState.actionIconsShown = 1;
        // No paint happens between the two cases, so the queue is released by hand.
        actionQueue.actionBusy = 0;
        QueueAction(c.code);
        Tick();
        EXPECT_EQ(interactionState.scriptScreen, 500u);
        EXPECT_EQ(interactionState.scriptArg, c.arg);
        EXPECT_EQ(interactionState.runScriptRequest, 1u);
        EXPECT_EQ(interactionState.systemQuestionOpen, 1u);
        EXPECT_EQ(interactionState.actionIconsShown, 0);
        EXPECT_EQ(panelState.panelLayout, static_cast<uint32_t>(PANEL_OVERLAY_HIDDEN));
    }
}

TEST_F(TimerTest, StartCreditsChangesTheMusicOnlyWhenItDiffers) {
    AudioClearCallLog();
    // The right track is already current, so starting the credits must not start it again from the
    // beginning.
    audio.currentMusic = MUSIC_CREDITS;
    QueueAction(ACTION_START_CREDITS);
    Tick();
    EXPECT_EQ(gameScreenState.creditsState, CREDITS_START);
    EXPECT_EQ(MusicStarts(), 0);
    audio.currentMusic = 12;
    actionQueue.actionBusy = 0;
    QueueAction(ACTION_START_CREDITS);
    Tick();
    EXPECT_EQ(audio.currentMusic, MUSIC_CREDITS);
    // Counted since the log was cleared at the top, so this covers both starts of the credits:
    // none for the first, one for the second.
    EXPECT_EQ(MusicStarts(), 1);
}

TEST_F(TimerTest, AFullQueueDropsFurtherCodesAndAnUnknownCodeDoesNothing) {
    actionQueue.actionBusy = 1;
    // ACTION_NONE takes up a place like any other code, which makes it enough to fill the queue.
    // The five codes beyond the capacity are dropped and the count does not run past the array.
    for (int i = 0; i < ACTION_QUEUE_CAPACITY + 5; ++i) QueueAction(ACTION_NONE);
    EXPECT_EQ(actionQueue.actionCount, ACTION_QUEUE_CAPACITY);
    actionQueue = ActionQueue{};
    QueueAction(999);
    Tick();
    EXPECT_EQ(actionQueue.actionCount, 0);
    // An unknown code is still taken out and still marks the queue busy, but it requests no paint.
    EXPECT_EQ(actionQueue.actionBusy, 1);
    EXPECT_FALSE(PaintPending());
}

// Every action of the table on 320x320, where the panel elements, the strip,
// the icons and the picture stand 40 pixels right of their 240-wide places:
// the requests it raises and the one rectangle it invalidates.
class ActionTableTest : public PageTest {
protected:
    void SetUp() override {
        Start(320, 320, false);
        timerState.gameTimerState = 1;
        gameScreenState.locationViewShown = 1;
        LayoutControlPanel(screen);
        ValidateWindowRect(window, nullptr);
    }
};

TEST_F(ActionTableTest, EachCodeRaisesItsRequestsAndInvalidatesItsRectangle) {
    // The setup and done functions are lambdas without captures, as plain function pointers
    // demand, so they can reach only the global state and not the fixture's members.
    struct Case {
        uint16_t code;
        Rect invalid;
        void (*setup)();
        bool (*done)();
    };
    // Rectangles are given as left, top, right, bottom. The 240-wide picture is centred, (320 -
    // 240) / 2 = 40, and so spans 40 to 280. ACTION_NONE has nothing to draw, yet it invalidates
    // one pixel: the paint this causes is what frees the queue for the next code.
    const Case cases[] = {
        {ACTION_NONE, {0, 0, 1, 1}, [] {}, [] { return true; }},
        {ACTION_TEXT_EXPIRED, {40, 0, 280, 240},
         [] {
             // Values a closed text would not have, so that the resets checked below can be told
             // from fields that were never touched.
             textBoxState.textRect[1] = 99;
             timerState.textTickCountdown = 5;
         },
         [] {
             return redrawRequests.locationPictureRedraw == 1 && interactionState.runScriptRequest == 1 &&
                    textBoxState.textRect[1] == 0 && timerState.textTickCountdown == TEXT_TICK_RELOAD;
         }},
        {ACTION_TEXT_EXPIRED, {40, 0, 280, 240}, [] { interactionState.interactionEnded = 1; },
         [] { return interactionState.runScriptRequest == 0 && interactionState.interactionEnded == 0; }},
        {ACTION_AUTO_RUN, {0, 0, 320, 320}, [] {},
         [] { return redrawRequests.storyPictureRedraw == 1 && interactionState.runScriptRequest == 1; }},
        {ACTION_ITEMS_REMOVED, {0, 0, 320, 320}, [] {},
         [] { return redrawRequests.locationPictureRedraw == 1 && redrawRequests.panelRedraw == 1; }},
        {ACTION_ITEM_ADDED, {121, 244, 279, 316}, [] {}, [] { return redrawRequests.panelRedraw == 1; }},
        {ACTION_HEALTH_CHANGED, {57, 248, 64, 262}, [] {}, [] { return timerState.healthChanged == 2; }},
        {ACTION_SCORE_CHANGED, {76, 248, 118, 262}, [] {}, [] { return timerState.scoreChanged == 2; }},
        {ACTION_SELECT_LOOK_USE, {40, 240, 280, 320}, [] { panelState.panelFocus = 5; },
         [] { return panelState.panelFocus == PANEL_FOCUS_LOOK_USE && redrawRequests.panelRedraw == 1; }},
        {ACTION_TOGGLE_MUSIC, {98, 297, 118, 315}, [] {}, [] { return redrawRequests.musicIconRedraw == 1; }},
        {ACTION_SELECT_CELL_8, {40, 240, 280, 320}, [] {},
         [] { return panelState.panelFocus == 4u * (2 - 1) + 8 + 1 && redrawRequests.panelRedraw == 1; }},
        {ACTION_HIDE_PANEL, {0, 160, 240, 240}, [] { panelState.panelLayout = PANEL_OVERLAY_SHOWN; },
         [] { return redrawRequests.panelToggleRedraw == 2 && panelState.panelLayout == PANEL_OVERLAY_HIDDEN; }},
        {ACTION_SHOW_PANEL, {0, 160, 240, 240}, [] { panelState.panelLayout = PANEL_OVERLAY_HIDDEN; },
         [] { return redrawRequests.panelToggleRedraw == 1 && panelState.panelLayout == PANEL_OVERLAY_SHOWN; }},
        {ACTION_SHOW_ICONS, {100, 62, 135, 97}, [] { interactionState.actionIconQuadrant = 1; },
         [] { return redrawRequests.actionIconsDraw == 1; }},
        {ACTION_SHOW_ICONS, {65, 62, 100, 97}, [] { interactionState.actionIconQuadrant = 2; },
         [] { return redrawRequests.actionIconsDraw == 1; }},
        {ACTION_SHOW_ICONS, {100, 27, 135, 62}, [] { interactionState.actionIconQuadrant = 3; },
         [] { return redrawRequests.actionIconsDraw == 1; }},
        {ACTION_SHOW_ICONS, {65, 27, 100, 62}, [] { interactionState.actionIconQuadrant = 4; },
         [] { return redrawRequests.actionIconsDraw == 1; }},
        {ACTION_START_CREDITS, {0, 0, 320, 320}, [] {},
         [] { return gameScreenState.creditsState == CREDITS_START; }},
        {ACTION_REPAINT_STORY_PICTURE, {40, 90, 280, 230}, [] {}, [] { return true; }},
        {ACTION_REDRAW_LOCATION, {40, 0, 280, 240}, [] {},
         [] { return redrawRequests.locationPictureRefresh == 1; }},
    };
    for (const Case& c : cases) {
        // Each row starts from cleared requests and an empty, idle queue. timerState and the panel
        // layout are not reset here, so rows that depend on the layout set it themselves.
        redrawRequests = RedrawRequests{};
        interactionState = InteractionState{};
        // The icon rows follow from this point: 60 plus the 40-pixel shift gives x 100, the edge
        // shared by all four squares of 35. Quadrants 1 and 3 open to the right of it and 2 and 4
        // to the left; 1 and 2 lie below y 62, 3 and 4 above it.
        interactionState.tapPoint = {60, 60};
        panelState.panelFocus = PANEL_FOCUS_LOOK_USE;
        // On page 2 cell 8 is slot 4 + 8 = 12, so its row expects a focus of 13.
        panelState.inventoryPage = 2;
        actionQueue = ActionQueue{};
        ValidateWindowRect(window, nullptr);
        // Runs after the defaults above, because several rows replace one of them, such as the
        // focus of 5 that ACTION_SELECT_LOOK_USE has to change.
        c.setup();
        QueueAction(c.code);
        OnGameTimer(window);
        EXPECT_EQ(actionQueue.actionBusy, 1) << c.code;
        EXPECT_TRUE(c.done()) << c.code;
        Rect r{};
        ASSERT_TRUE(TakeInvalid(&r)) << c.code;
        EXPECT_EQ(r.left, c.invalid.left) << c.code;
        EXPECT_EQ(r.top, c.invalid.top) << c.code;
        EXPECT_EQ(r.right, c.invalid.right) << c.code;
        EXPECT_EQ(r.bottom, c.invalid.bottom) << c.code;
    }
}

// A held item used on the picture or combined with the item of a cell hands
// the script the inventory entries of the held slot and of the cell's slot.
TEST_F(ActionTableTest, ItemActionsHandTheScriptTheSlotsItems) {
    gameStatus.currentScreen = SCREEN_PRISON_CELL;
    // Each slot holds 100 plus its own number, so an item read from the wrong slot shows up at
    // once in the checks.
    for (int s = 1; s <= 12; ++s) gameStatus.inventory[s] = static_cast<uint32_t>(100 + s);
    panelState.inventoryPage = 2;
    panelState.panelFocus = 3 + 1;   // slot 3 held
    // Combine codes are two apart as well: cell 4 is 6 above cell 1. On page 2 it stands for slot
    // 4 + 4 = 8, whose item is 108.
    QueueAction(ACTION_COMBINE_CELL_1 + 2 * (4 - 1));   // cell 4 of page 2: slot 8
    OnGameTimer(window);
    // A combination has no point on the picture, so the action stores one beyond its 240 by 240
    // pixels.
    EXPECT_EQ(interactionState.tapPoint.x, 300);
    EXPECT_EQ(interactionState.tapPoint.y, 300);
    EXPECT_EQ(interactionState.heldItemSlot, 3u);
    EXPECT_EQ(interactionState.secondItemSlot, 8u);
    EXPECT_EQ(interactionState.interactionMode, static_cast<uint32_t>(INTERACTION_COMBINE));
    EXPECT_EQ(interactionState.scriptArg, 103u);
    EXPECT_EQ(interactionState.secondItem, 108u);
    EXPECT_EQ(interactionState.runScriptRequest, 1u);

    // Clearing both structures frees the queue, which had no paint, and removes the second slot
    // left by the combination. The 0 expected below is then not hidden by an old 8.
    actionQueue = ActionQueue{};
    interactionState = InteractionState{};
    panelState.panelFocus = 6 + 1;   // slot 6 held
    QueueAction(ACTION_USE_ITEM_ON_SCENE);
    OnGameTimer(window);
    EXPECT_EQ(interactionState.heldItemSlot, 6u);
    EXPECT_EQ(interactionState.secondItemSlot, 0u);
    EXPECT_EQ(interactionState.interactionMode, static_cast<uint32_t>(INTERACTION_USE_ITEM));
    EXPECT_EQ(interactionState.scriptArg, 106u);
    EXPECT_EQ(interactionState.runScriptRequest, 1u);
}

}  // namespace
