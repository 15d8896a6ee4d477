// The game-page painter: the order of its requests, the resume, the credits
// roll, and what a paint with nothing to do leaves on the display.
#include "page_fixture.h"

namespace {

class PaintTest : public PageTest {
protected:
    void SetUp() override { Start(320, 320); }
};

TEST_F(PaintTest, APaintWithNothingToDoDrawsOnlyTheKeyPointer) {
    gameScreenState.locationViewShown = 1;
    gameStatus.keyPointerX = 100;
    gameStatus.keyPointerY = 50;
    actionQueue.actionBusy = 1;
    Paint();
    EXPECT_EQ(actionQueue.actionBusy, 0);
    EXPECT_EQ(At(105, 60), BitmapPixel(BMP_KEY_POINTER));
    EXPECT_EQ(At(99, 60), UNTOUCHED);
    EXPECT_EQ(At(105, 72), UNTOUCHED);
    EXPECT_EQ(At(200, 200), UNTOUCHED);

    FillRectRgb(screen, MakeRgb(60, 60, 60), {0, 0, 320, 320});
    choiceState.choiceCount = 2;   // a question is open: no pointer
    Paint();
    EXPECT_EQ(At(105, 60), UNTOUCHED);
}

TEST_F(PaintTest, IconsRequestedWithTheLocationStayOnTop) {
    gameScreenState.locationViewShown = 1;
    EnterScreen(screen, SCREEN_PRISON_CELL);
    ComposeScreenPicture(SCREEN_PRISON_CELL);
    interactionState.tapPoint = {60, 60};
    struct Case {
        uint32_t quadrant;
        int bitmap, left, top;
    };
    for (const Case& c : {Case{1, BMP_ACTION_ICONS_Q1, 60, 62}, Case{2, BMP_ACTION_ICONS_Q2, 25, 62},
                          Case{3, BMP_ACTION_ICONS_Q3, 60, 27}, Case{4, BMP_ACTION_ICONS_Q4, 25, 27}}) {
        interactionState.actionIconQuadrant = c.quadrant;
        redrawRequests.actionIconsDraw = 1;
        redrawRequests.locationPictureRedraw = 1;
        Paint();
        EXPECT_EQ(interactionState.actionIconsShown, 1);
        EXPECT_EQ(At(40 + c.left, c.top), BitmapPixel(c.bitmap)) << c.quadrant;
        EXPECT_EQ(At(40 + c.left + 34, c.top + 34), BitmapPixel(c.bitmap)) << c.quadrant;
        // Drawn again after re-activation at exactly the same place.
        redrawRequests.locationPictureRefresh = 1;
        redrawRequests.actionIconsRefresh = 1;
        Paint();
        EXPECT_EQ(At(40 + c.left, c.top), BitmapPixel(c.bitmap)) << c.quadrant;
    }
}

TEST_F(PaintTest, ResumeEntersTheSavedScreenOrItsMap) {
    struct Case {
        uint32_t request;
        int32_t saved;
        int32_t entered;   // 0: nothing entered
    };
    const Case cases[] = {
        {RESUME_CASTLE_MAP, 5, SCREEN_CASTLE_MAP},   {RESUME_KINGDOM_MAP, 103, SCREEN_KINGDOM_MAP},
        {RESUME_CASTLE_MAP, 25, 25},                 {RESUME_KINGDOM_MAP, 25, 25},
        {RESUME_KINGDOM_MAP, 0, SCREEN_KINGDOM_MAP}, {RESUME_CASTLE_MAP, 131, 131},
        {RESUME_CASTLE_MAP, -1, 0},                  {RESUME_CURRENT, 30, 30},
        {7, 30, 0},
        {RESUME_CURRENT, 9999, 9999},                {RESUME_KINGDOM_MAP, 9999, 9999},
    };
    for (const Case& c : cases) {
        gameScreenState.locationViewShown = 1;
        gameStatus.currentScreen = c.saved;
        interactionState.scriptScreen = 777;
        redrawRequests.resumeRequest = c.request;
        timerState.delayedRecompose = 0;
        Paint();
        EXPECT_EQ(redrawRequests.resumeRequest, 0u);
        if (c.entered == 0) {
            EXPECT_EQ(interactionState.scriptScreen, 777u) << c.saved;
            EXPECT_EQ(timerState.delayedRecompose, 0u);
            continue;
        }
        EXPECT_EQ(gameStatus.currentScreen, c.entered) << c.request << " " << c.saved;
        EXPECT_EQ(timerState.delayedRecompose, 2u);
        EXPECT_EQ(redrawRequests.panelRedraw, 0u);   // served by the same paint
    }
}

TEST_F(PaintTest, StoryEntryComposesAndShowsTheStoryPicture) {
    gameScreenState.locationViewShown = 1;
    hotspotTable.hotspots[3] = {1, 1, 1, 1};
    redrawRequests.storyEntryRequest = 8;
    Paint();
    EXPECT_EQ(gameScreenState.locationViewShown, 0);
    EXPECT_EQ(gameStatus.currentScreen, 8);
    EXPECT_EQ(interactionState.scriptScreen, 8u);
    EXPECT_EQ(hotspotTable.hotspots[3].width, 1);   // no screen entry
    EXPECT_EQ(At(40 + 10, 90 + 10), FilePixel(SlotOf(u"Screen8.bmp")));
    EXPECT_EQ(At(10, 100), BLACK);    // the frame
    EXPECT_EQ(At(300, 300), BLACK);
}

TEST_F(PaintTest, AQuestionWithOneAnswerHasNoBullets) {
    choiceState.choiceMarker = 1;
    choiceState.choiceBulletPos[0][0] = 10;
    choiceState.choiceBulletPos[0][1] = 10;
    choiceState.choiceBulletPos[1][0] = 10;
    choiceState.choiceBulletPos[1][1] = 40;
    choiceState.choiceCount = 1;
    Paint();
    EXPECT_EQ(At(15, 15), UNTOUCHED);
    choiceState.choiceCount = 2;
    Paint();
    EXPECT_EQ(At(15, 15), BitmapPixel(BMP_CHOICE_MARKER));
    EXPECT_EQ(At(15, 45), BitmapPixel(BMP_CHOICE_BULLET));
}

TEST_F(PaintTest, CreditsRollEndsAfter476FramesWithTheEndAt85) {
    graphics.screenBitmaps[3] = CreateCompatibleBitmapFor(display, 4, 4);
    gameScreenState.creditsState = CREDITS_START;
    Paint();
    EXPECT_EQ(gameScreenState.creditsState, CREDITS_WAIT);
    EXPECT_EQ(graphics.screenBitmaps[3], 0u);
    EXPECT_EQ(At(40 + 120, 90 + 70), BLACK);
    int frames = 0;
    while (gameScreenState.creditsState == CREDITS_WAIT && frames < 1000) {
        gameScreenState.creditsState = CREDITS_DRAW_FRAME;   // what the timer does every 41 ticks
        Paint();
        ++frames;
    }
    EXPECT_EQ(frames, CREDITS_FRAME_COUNT);
    EXPECT_EQ(gameScreenState.creditsState, CREDITS_DONE);
    EXPECT_EQ(gameScreenState.creditsScrollY, 140 - CREDITS_FRAME_COUNT);
    // "- the end -" stands in rows 85..99, with nothing between it and the
    // distributor's row (offset 360, rows 25..39) and nothing below it. The
    // letters' edges are blended, so any pixel that is not black is ink.
    int endRows = 0;
    for (int y = 0; y < STORY_PICTURE_HEIGHT; ++y) {
        bool white = false;
        for (int x = 0; x < 200; ++x) white = white || StoryAt(x, y) != BLACK;
        if (y >= 85 && y < 100) {
            endRows += white;
        } else if (y >= 40) {
            EXPECT_FALSE(white) << "row " << y;
        }
    }
    EXPECT_GE(endRows, 3);
    EXPECT_EQ(StoryAt(225, 5), BitmapPixel(BMP_CLOSE_ICON));
    EXPECT_EQ(At(40 + 225, 90 + 5), BitmapPixel(BMP_CLOSE_ICON));
}

TEST_F(PaintTest, ARunRequestRaisedDuringTheScriptIsDropped) {
    interactionState.runScriptRequest = 1;
    interactionState.scriptScreen = 12;
    Paint();
    EXPECT_EQ(interactionState.runScriptRequest, 0u);
}

TEST_F(PaintTest, TheRelayoutArmsTheTimer) {
    appState.layoutOrigin = {0, 0};
    appState.storyOrigin = {0, 0};
    redrawRequests.relayoutRequest = 1;
    Paint();
    EXPECT_EQ(redrawRequests.relayoutRequest, 0u);
    EXPECT_EQ(appState.layoutOrigin.x, 40);
    EXPECT_EQ(appState.storyOrigin.y, 90);
    EXPECT_EQ(timerState.gameTimerState, 1u);
}

class FrameTest : public PageTest, public ::testing::WithParamInterface<DisplaySize> {};

TEST_P(FrameTest, TheStoryFrameIsBlackAroundThePicture) {
    Start(GetParam().width, GetParam().height, false);
    FillRectRgb(graphics.storyDC, MakeRgb(1, 2, 3), {0, 0, 240, 140});
    redrawRequests.storyPictureRedraw = 1;
    Paint();
    const Point o = appState.storyOrigin;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool inside = x >= o.x && x < o.x + 240 && y >= o.y && y < o.y + 140;
            ASSERT_EQ(At(x, y), inside ? Pixel(1, 2, 3) : BLACK) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FrameTest, ::testing::ValuesIn(DISPLAY_SIZES), LayoutName);

// The panel's own requests on 320x320: each draws its element into the panel
// picture and copies the panel (or just the element) 40 pixels right.
TEST_F(PaintTest, PanelRequestsDrawTheirElementsWherePanelRectsPutThem) {
    gameScreenState.locationViewShown = 1;
    LayoutControlPanel(screen);
    struct Case {
        uint32_t focus;
        int16_t audioOn;
        int button, music;
    };
    for (const Case& c : {Case{5, 0, BMP_PANEL_LOOK_USE_HELD, BMP_PANEL_MUSIC_OFF},
                          Case{PANEL_FOCUS_LOOK_USE, 1, BMP_PANEL_LOOK_USE_FOCUS, BMP_PANEL_MUSIC_ON}}) {
        panelState.panelFocus = c.focus;
        gameStatus.audioOn = c.audioOn;
        FillRectRgb(screen, MakeRgb(60, 60, 60), {0, 0, 320, 320});
        redrawRequests.panelButtonRedraw = 1;
        redrawRequests.musicIconRedraw = 1;
        Paint();
        EXPECT_EQ(redrawRequests.panelButtonRedraw, 0u);
        EXPECT_EQ(redrawRequests.musicIconRedraw, 0u);
        EXPECT_EQ(At(40 + 43, 271), BitmapPixel(c.button)) << c.focus;
        EXPECT_EQ(At(40 + 43 + 34, 271 + 17), BitmapPixel(c.button)) << c.focus;
        EXPECT_EQ(At(40 + 58, 297), BitmapPixel(c.music)) << c.audioOn;
        EXPECT_EQ(At(40 + 58 + 19, 297 + 17), BitmapPixel(c.music)) << c.audioOn;
        EXPECT_EQ(At(39, 300), UNTOUCHED);   // nothing left of the panel
    }

    // A changed number: only its box is copied, on black.
    FillRectRgb(screen, MakeRgb(60, 60, 60), {0, 0, 320, 320});
    timerState.healthChanged = 2;
    Paint();
    EXPECT_EQ(timerState.healthChanged, 0);
    EXPECT_EQ(At(40 + 17, 248), BLACK);
    EXPECT_EQ(At(40 + 16, 248), UNTOUCHED);
    EXPECT_EQ(At(40 + 24, 248), UNTOUCHED);
    EXPECT_EQ(At(40 + 36, 248), UNTOUCHED);   // the score box is not copied
    timerState.scoreChanged = 2;
    Paint();
    EXPECT_EQ(timerState.scoreChanged, 0);
    EXPECT_EQ(At(40 + 36, 248), BLACK);
    EXPECT_EQ(At(40 + 36, 262), UNTOUCHED);

    // A relayout releases the held item.
    panelState.panelFocus = 9;
    redrawRequests.panelRelayout = 1;
    Paint();
    EXPECT_EQ(redrawRequests.panelRelayout, 0u);
    EXPECT_EQ(panelState.panelFocus, PANEL_FOCUS_LOOK_USE);
}

// The delayed recomposition composes the current screen again and presents it.
TEST_F(PaintTest, DelayedRecomposeShowsTheCurrentScreenComposedAgain) {
    gameScreenState.locationViewShown = 1;
    EnterScreen(screen, SCREEN_PRISON_CELL);
    FillRectRgb(graphics.locationDC, MakeRgb(1, 2, 3), {0, 0, 240, 240});
    timerState.delayedRecompose = 1;
    Paint();
    EXPECT_EQ(timerState.delayedRecompose, 0u);
    EXPECT_EQ(LocationAt(5, 5), FilePixel(SlotOf(u"Screen10.bmp")));
    EXPECT_EQ(At(40 + 5, 5), FilePixel(SlotOf(u"Screen10.bmp")));
    EXPECT_EQ(At(5, 100), BitmapPixel(BMP_SIDE_BORDER));
}

// The story view's requests: the frame alone, the picture with its frame,
// and the run after the name entry, which shows the picture again first.
TEST_F(PaintTest, StoryRequestsDrawTheFrameAndThePicture) {
    FillRectRgb(graphics.storyDC, MakeRgb(1, 2, 3), {0, 0, 240, 140});
    redrawRequests.borderRedraw = 1;
    Paint();
    EXPECT_EQ(redrawRequests.borderRedraw, 0);
    EXPECT_EQ(At(10, 10), BLACK);
    EXPECT_EQ(At(40 + 10, 90 + 10), UNTOUCHED);

    FillRectRgb(screen, MakeRgb(60, 60, 60), {0, 0, 320, 320});
    redrawRequests.storyPictureRefresh = 1;
    Paint();
    EXPECT_EQ(redrawRequests.storyPictureRefresh, 0u);
    EXPECT_EQ(At(10, 10), BLACK);
    EXPECT_EQ(At(40 + 10, 90 + 10), Pixel(1, 2, 3));

    FillRectRgb(screen, MakeRgb(60, 60, 60), {0, 0, 320, 320});
    interactionState.scriptScreen = 0;   // no script: nothing drawn over the picture
    redrawRequests.continueAfterNameEntry = 1;
    Paint();
    EXPECT_EQ(redrawRequests.continueAfterNameEntry, 0);
    EXPECT_EQ(redrawRequests.storyPictureRedraw, 0u);
    EXPECT_EQ(interactionState.runScriptRequest, 0u);
    EXPECT_EQ(At(40 + 10, 90 + 10), Pixel(1, 2, 3));
}

// On 240x240 the panel over the picture: a number changed while the panel is
// hidden stays off the display; the toggle copies the shown panel, or shows
// the picture again when the panel goes.
class OverlayPanelPaintTest : public PageTest {
protected:
    void SetUp() override { Start(240, 240); }
};

TEST_F(OverlayPanelPaintTest, TheHiddenPanelStaysOffTheDisplay) {
    EnterScreen(screen, SCREEN_PRISON_CELL);   // from the story view: the panel is laid out
    ComposeScreenPicture(SCREEN_PRISON_CELL);
    ASSERT_EQ(panelState.panelLayout, static_cast<uint32_t>(PANEL_OVERLAY_HIDDEN));
    FillRectRgb(screen, MakeRgb(60, 60, 60), {0, 0, 240, 240});
    timerState.healthChanged = 2;
    Paint();
    EXPECT_EQ(timerState.healthChanged, 0);
    EXPECT_EQ(At(17, 168), UNTOUCHED);

    panelState.panelLayout = PANEL_OVERLAY_SHOWN;
    redrawRequests.panelToggleRedraw = 1;
    Paint();
    EXPECT_EQ(redrawRequests.panelToggleRedraw, 0u);
    EXPECT_EQ(At(17, 168), BLACK);   // the health box, drawn in the panel picture before
    EXPECT_EQ(At(43, 191), BitmapPixel(BMP_PANEL_LOOK_USE_FOCUS));

    panelState.panelLayout = PANEL_OVERLAY_HIDDEN;
    redrawRequests.panelToggleRedraw = 2;
    Paint();
    EXPECT_EQ(redrawRequests.panelToggleRedraw, 0u);
    EXPECT_EQ(At(43, 191), LocationAt(43, 191));
    EXPECT_NE(At(43, 191), BitmapPixel(BMP_PANEL_LOOK_USE_FOCUS));
}

}  // namespace
