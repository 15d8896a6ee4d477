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

    FillRectRgb(screen, 60, 60, 60, 0, 0, 320, 320);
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
    // distributor's row (offset 360, rows 25..39) and nothing below it.
    int endRows = 0;
    for (int y = 0; y < STORY_PICTURE_HEIGHT; ++y) {
        bool white = false;
        for (int x = 0; x < 200; ++x) white = white || StoryAt(x, y) == WHITE;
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
    FillRectRgb(graphics.storyDC, 1, 2, 3, 0, 0, 240, 140);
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

}  // namespace
