// Taps on the location picture: the Look and Use icons in each quadrant on
// every layout, items used and combined, closing a text, the key pointer.
#include "rules_fixture.h"

namespace {

// Checks how taps, icon choices, item use and pointer keys change the interaction state, calling
// the handlers directly. A tap on the picture is only queued as an action; the tests then call the
// function for the choice themselves and look at the script request it leaves. They also set the
// flags that change between those steps, such as the icons having been painted. Nothing is started
// in a SetUp, so each test calls StartGame with the display size it needs, and calls it again
// where a case needs fresh state.
class SceneActionsTest : public RulesTest {};

struct IconProbe {
    int dx, dy;        // from the tap point
    uint16_t action;   // what a tap there queues
};
struct QuadrantCase {
    Point tap;         // picture coordinates of the first tap
    uint32_t quadrant;
    std::vector<IconProbe> probes;
    Rect iconRect;     // relative to the tap point, on the picture
};

// The icons open towards the middle of the picture: right of the tap in quadrants 1 and 3, left in
// 2 and 4, below in 1 and 2, above in 3 and 4. The probes sit on both sides of the edges. In
// quadrant 1, y offsets 8 to 20 are Look and 21 to 35 are Use, while 7 and 36 cancel; x offsets 1
// to 35 hit, while 0 and 36 miss.
const QuadrantCase QUADRANTS[] = {
    {{50, 50}, 1,
     {{10, 15, ACTION_LOOK}, {35, 20, ACTION_LOOK}, {1, 8, ACTION_LOOK}, {10, 21, ACTION_USE}, {10, 35, ACTION_USE},
      {10, 6, ACTION_CANCEL_ICONS}, {10, 7, ACTION_CANCEL_ICONS}, {10, 36, ACTION_CANCEL_ICONS},
      {0, 15, ACTION_CANCEL_ICONS}, {36, 15, ACTION_CANCEL_ICONS}, {40, 15, ACTION_CANCEL_ICONS}},
     {0, 2, 35, 37}},
    {{190, 50}, 2,
     {{-10, 15, ACTION_LOOK}, {0, 20, ACTION_LOOK}, {-34, 8, ACTION_LOOK}, {-10, 30, ACTION_USE},
      {-35, 15, ACTION_CANCEL_ICONS}, {1, 15, ACTION_CANCEL_ICONS}, {-10, 40, ACTION_CANCEL_ICONS}},
     {-35, 2, 0, 37}},
    {{50, 190}, 3,
     {{10, -30, ACTION_LOOK}, {10, -35, ACTION_LOOK}, {10, -21, ACTION_LOOK}, {10, -20, ACTION_USE},
      {10, -8, ACTION_USE}, {10, -7, ACTION_CANCEL_ICONS}, {10, -36, ACTION_CANCEL_ICONS},
      {0, -30, ACTION_CANCEL_ICONS}},
     {0, -33, 35, 2}},
    {{190, 190}, 4,
     {{-10, -30, ACTION_LOOK}, {-10, -15, ACTION_USE}, {0, -8, ACTION_USE}, {-35, -15, ACTION_CANCEL_ICONS},
      {5, -15, ACTION_CANCEL_ICONS}},
     {-35, -33, 0, 2}},
};

TEST_F(SceneActionsTest, LookAndUseIconsInEachQuadrantOnEveryLayout) {
    for (const DisplaySize& size : DISPLAY_SIZES) {
        // The picture is 240 wide, so on 320x320 it starts after a 40 pixel border. Taps and
        // invalid rectangles are in window coordinates and include this shift.
        const int x0 = size.layout == LAYOUT_320X320 ? 40 : 0;
        for (const QuadrantCase& q : QUADRANTS) {
            SCOPED_TRACE("layout " + std::to_string(size.layout) + " quadrant " + std::to_string(q.quadrant));
            StartGame(size.width, size.height);
            HandleLocationTap(window, x0 + q.tap.x, q.tap.y);
            EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_SHOW_ICONS});
            EXPECT_EQ(interactionState.actionIconQuadrant, q.quadrant);
            // The stored point is in picture coordinates, with the border already taken off.
            EXPECT_EQ(interactionState.tapPoint.x, q.tap.x);
            EXPECT_EQ(interactionState.tapPoint.y, q.tap.y);
            EXPECT_EQ(interactionState.actionIconRequest, 1);

            // A second tap before the icons are painted opens no second pair.
            ClearQueue();
            HandleLocationTap(window, x0 + 120, 120);
            EXPECT_TRUE(Queued().empty());
            EXPECT_EQ(interactionState.tapPoint.x, q.tap.x);

            // These two lines put the state where it is once the icons are painted. Until then a
            // tap is not matched against the icons.
            interactionState.actionIconRequest = 0;
            interactionState.actionIconsShown = 1;
            for (const IconProbe& probe : q.probes) {
                // A tap on an icon only queues the choice and leaves the icons open, so one pair
                // serves all probes once the queue is emptied.
                ClearQueue();
                HandleLocationTap(window, x0 + q.tap.x + probe.dx, q.tap.y + probe.dy);
                EXPECT_EQ(Queued(), std::vector<uint16_t>{probe.action}) << probe.dx << "," << probe.dy;
            }

            // Drops what was invalidated so far, so that the next call returns only the area of
            // the closed icons.
            TakeInvalid();
            FinishActionIconChoice(window, ICON_CHOICE_CANCEL);
            const Rect r = TakeInvalid();
            // For quadrant 4 on 320x320 the tap at 190,190 gives left 40 + 190 - 35 = 195, top
            // 157, right 230 and bottom 192.
            EXPECT_EQ(r.left, x0 + q.tap.x + q.iconRect.left);
            EXPECT_EQ(r.top, q.tap.y + q.iconRect.top);
            EXPECT_EQ(r.right, x0 + q.tap.x + q.iconRect.right);
            EXPECT_EQ(r.bottom, q.tap.y + q.iconRect.bottom);
            EXPECT_EQ(interactionState.actionIconsShown, 0);
            EXPECT_EQ(interactionState.runScriptRequest, 0u);
        }
    }
}

TEST_F(SceneActionsTest, QuadrantsSplitAtTheMiddleOfThePicture) {
    struct Split {
        int x, y;
        uint32_t quadrant;
    };
    // 120 still counts as left or top and 121 as right or bottom, each axis on its own.
    for (const Split& s : {Split{120, 120, 1}, Split{121, 121, 4}, Split{121, 120, 2}, Split{120, 121, 3}, Split{1, 240, 3}}) {
        StartGame(320, 320);
        HandleLocationTap(window, 40 + s.x, s.y);
        EXPECT_EQ(interactionState.actionIconQuadrant, s.quadrant) << s.x << "," << s.y;
    }
    // Off the picture nothing happens.
    for (Point p : {Point{40, 100}, Point{281, 100}, Point{100, 0}, Point{100, 241}}) {
        // Window x 40 and 281 are picture x 0 and 241, so the valid picture coordinates run from 1
        // to 240 on both axes.
        StartGame(320, 320);
        HandleLocationTap(window, p.x, p.y);
        EXPECT_TRUE(Queued().empty()) << p.x << "," << p.y;
    }
}

TEST_F(SceneActionsTest, AnUnpaintedIconRequestGetsTheQueueMoving) {
    StartGame();
    interactionState.actionIconRequest = 1;
    // With the queue marked busy, a pending icon request would wait on. The tap clears the mark
    // and queues a redraw, whereas with an idle queue it queues nothing.
    actionQueue.actionBusy = 1;
    HandleLocationTap(window, 60, 60);
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_REDRAW_LOCATION});
    EXPECT_EQ(actionQueue.actionBusy, 0);
}

TEST_F(SceneActionsTest, LookAndUseRequestAScriptRunOfTheCurrentScreen) {
    for (int choice : {ICON_CHOICE_LOOK, ICON_CHOICE_USE}) {
        StartGame();
        gameStatus.currentScreen = 21;
        interactionState.actionIconsShown = 1;
        // A leftover argument from an earlier action. Look and Use carry no item, so it has to be
        // back at 0 before the script runs.
        interactionState.scriptArg = 7;
        FinishActionIconChoice(window, choice);
        EXPECT_EQ(interactionState.verb, choice == ICON_CHOICE_LOOK ? VERB_LOOK : VERB_USE);
        EXPECT_EQ(interactionState.scriptScreen, 21u);
        EXPECT_EQ(interactionState.scriptArg, 0u);
        EXPECT_EQ(interactionState.runScriptRequest, 1u);
        EXPECT_EQ(interactionState.actionIconsShown, 0);
        EXPECT_EQ(redrawRequests.locationPictureRefresh, 1u);
    }
}

TEST_F(SceneActionsTest, AHeldItemIsUsedWhereverThePictureIsTapped) {
    StartGame(320, 320);
    SetInventory({ITEM_ROPE, ITEM_KNIFE});
    // The focus value is the slot plus one here, so 3 stands for slot 2, the knife.
    panelState.panelFocus = 3;   // slot 2 held
    // Window x 45 is picture x 5. y 300 lies below the 240 rows where a tap without an item
    // counts, yet with an item held it is accepted.
    HandleLocationTap(window, 45, 300);
    EXPECT_EQ(Queued(), std::vector<uint16_t>{ACTION_USE_ITEM_ON_SCENE});
    EXPECT_EQ(interactionState.tapPoint.x, 5);
    EXPECT_EQ(interactionState.tapPoint.y, 300);

    // An open text, which the item action has to close itself.
    textBoxState.textCountdown = 4;
    StartSceneAction(window, ITEM_KNIFE);
    EXPECT_EQ(panelState.panelFocus, PANEL_FOCUS_LOOK_USE);
    EXPECT_EQ(interactionState.interactionMode, INTERACTION_USE_ITEM);
    EXPECT_EQ(interactionState.scriptArg, static_cast<uint32_t>(ITEM_KNIFE));
    EXPECT_EQ(interactionState.runScriptRequest, 1u);
    EXPECT_EQ(textBoxState.textCountdown, 0u);
    EXPECT_EQ(timerState.inventoryRedrawRequest, 1u);
}

TEST_F(SceneActionsTest, ACombinationHidesTheShownPanelOn240x240) {
    StartGame(240, 240);
    // The panel covers part of the picture on this layout, so hiding it must come with a redraw of
    // the picture.
    panelState.panelLayout = PANEL_OVERLAY_SHOWN;
    panelState.panelFocus = 2;
    StartSceneActionWithArgs(window, ITEM_ROPE, ITEM_STICKS);
    EXPECT_EQ(panelState.panelLayout, PANEL_OVERLAY_HIDDEN);
    EXPECT_EQ(redrawRequests.locationPictureRedraw, 1u);
    EXPECT_EQ(interactionState.interactionMode, INTERACTION_COMBINE);
    // The second argument lands in secondItem and the first in scriptArg, so swapping them at the
    // call would swap what the script sees.
    EXPECT_EQ(interactionState.secondItem, static_cast<uint32_t>(ITEM_STICKS));
    EXPECT_EQ(interactionState.scriptArg, static_cast<uint32_t>(ITEM_ROPE));
    EXPECT_EQ(panelState.panelFocus, PANEL_FOCUS_LOOK_USE);
}

TEST_F(SceneActionsTest, ClosingATextRunsTheScriptUnlessTheInteractionEnded) {
    StartGame();
    for (int ended : {0, 1}) {
        textBoxState.textCountdown = 5;
        // The mark works for one closing only: it holds back the script run and is then cleared,
        // so the next text closes normally.
        interactionState.interactionEnded = static_cast<int16_t>(ended);
        interactionState.runScriptRequest = 0;
        timerState.textTickCountdown = 17;
        DismissTextBox(window);
        EXPECT_EQ(textBoxState.textCountdown, 0u);
        EXPECT_EQ(interactionState.runScriptRequest, ended ? 0u : 1u);
        EXPECT_EQ(interactionState.interactionEnded, 0);
        EXPECT_EQ(redrawRequests.locationPictureRedraw, 1u);
        EXPECT_EQ(timerState.textTickCountdown, TEXT_TICK_RELOAD);
        EXPECT_EQ(timerState.delayedRedraw, 2);
    }
}

TEST_F(SceneActionsTest, KeyPointerMovesByStepsUpToItsLimits) {
    StartGame(240, 320);
    gameStatus.keyPointerX = 100;
    gameStatus.keyPointerY = 310;
    MovePointerByKey(POINTER_DOWN, window);
    // The step is 8 and the lower limit is 314, the height less 6. From 310 a press may overshoot
    // to 318, and the next press brings the pointer back to 314.
    EXPECT_EQ(gameStatus.keyPointerY, 318);
    MovePointerByKey(POINTER_DOWN, window);
    EXPECT_EQ(gameStatus.keyPointerY, 314);
    gameStatus.keyPointerY = 5;
    TakeInvalid();
    MovePointerByKey(POINTER_UP, window);
    EXPECT_EQ(gameStatus.keyPointerY, -3);
    const Rect r = TakeInvalid();
    // The invalid area spans the 12 pixel width of the pointer from its x; a vertical move does
    // not widen it.
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right, 112);
    MovePointerByKey(POINTER_UP, window);
    EXPECT_EQ(gameStatus.keyPointerY, 0);
    gameStatus.keyPointerX = 233;
    MovePointerByKey(POINTER_RIGHT, window);
    // The same pattern sideways: 233 is below the right limit of 236, the width less 4, so a whole
    // step is taken before the limit applies.
    EXPECT_EQ(gameStatus.keyPointerX, 241);
    MovePointerByKey(POINTER_RIGHT, window);
    EXPECT_EQ(gameStatus.keyPointerX, 236);
    gameStatus.keyPointerX = 4;
    MovePointerByKey(POINTER_LEFT, window);
    EXPECT_EQ(gameStatus.keyPointerX, -4);
    MovePointerByKey(POINTER_LEFT, window);
    EXPECT_EQ(gameStatus.keyPointerX, 0);

    StartGame(320, 240);
    gameStatus.keyPointerX = 316;
    gameStatus.keyPointerY = 234;
    MovePointerByKey(POINTER_RIGHT, window);
    MovePointerByKey(POINTER_DOWN, window);
    // A pointer exactly on its limit takes no step, so there is no overshoot here.
    EXPECT_EQ(gameStatus.keyPointerX, 316);
    EXPECT_EQ(gameStatus.keyPointerY, 234);

    // A saved pointer far off the display comes back to the limits.
    StartGame(240, 320);
    // Adding such a step to such a position would overflow a signed int, so the expected results
    // are the plain limits.
    gameStatus.keyPointerX = INT32_MAX;
    gameStatus.keyPointerY = INT32_MIN;
    gameStatus.keyPointerStep = INT32_MAX;
    MovePointerByKey(POINTER_RIGHT, window);
    MovePointerByKey(POINTER_UP, window);
    EXPECT_EQ(gameStatus.keyPointerX, 236);
    EXPECT_EQ(gameStatus.keyPointerY, 0);

    for (const DisplaySize& size : {DISPLAY_SIZES[2], DISPLAY_SIZES[3]}) {
        StartGame(size.width, size.height);
        gameStatus.keyPointerX = 50;
        gameStatus.keyPointerY = 50;
        // On these two display sizes the presses leave the pointer at its starting point.
        for (int d : {1, 2, 3, 4}) MovePointerByKey(d, window);
        EXPECT_EQ(gameStatus.keyPointerX, 50);
        EXPECT_EQ(gameStatus.keyPointerY, 50);
    }
}

}  // namespace
