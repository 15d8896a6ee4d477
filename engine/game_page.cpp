// The game page's painter: serves the redraw requests in their fixed order,
// runs the requested script step inside the paint, draws the credits roll,
// and releases the action queue at its end.
#include "core/app_state.h"
#include "core/graphics.h"
#include "core/records.h"
#include "core/story_ids.h"
#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/screen_pictures.h"
#include "engine/screen_texts.h"
#include "engine/upper_layers.h"

// Rows are 15 pixels high, and a gap before each later heading separates the groups. The roll
// moves one pixel a frame for CREDITS_FRAME_COUNT frames, so a list extended past offset 420 needs
// that constant raised as well, or its end may be cut off.
const CreditsRow CREDITS_ROWS[] = {
    {0, u"Writer / Developer:", true},
    {15, u"Arvid Lindqvist", false},
    {30, u"Mara Ostrowska", false},
    {60, u"Graphics:", true},
    {75, u"Tobias Reinholt", false},
    {90, u"Ilka Varga", false},
    {120, u"Translators:", true},
    {135, u"Eleni Papadaki", false},
    {150, u"Dmitri Sorokin", false},
    {165, u"Anja Feldmann", false},
    {180, u"Lorenzo Bassi", false},
    {195, u"Katerina Zoi", false},
    {210, u"Olga Belova", false},
    {240, u"Beta Testers:", true},
    {255, u"Jonas Weber", false},
    {270, u"Chiara Conti", false},
    {285, u"Nikos Andreou", false},
    {300, u"Petra Holm", false},
    {315, u"Sven Aalto", false},
    {345, u"Distributor:", true},
    {360, u"Zentrova Mobile", false},
    {420, u"- the end -", false},
};
// Worked out here because the header declares the array without a size, and sizeof needs the
// complete type.
const int CREDITS_ROW_COUNT = static_cast<int>(sizeof(CREDITS_ROWS) / sizeof(CREDITS_ROWS[0]));

namespace {

bool SupportedLayout() { return FindLayout(appState.layoutMode) != nullptr; }

void CreateOffscreenPictures(DcHandle dc) {
    GraphicsResources& g = graphics;
    // The members are references, so the handles made in the loop are stored directly in the
    // shared graphics record.
    struct Picture {
        GdiHandle& bitmap;
        DcHandle& memory;
        int width, height;
    };
    Picture pictures[3] = {
        {g.locationBitmap, g.locationDC, LOCATION_PICTURE_SIZE, LOCATION_PICTURE_SIZE},
        {g.storyBitmap, g.storyDC, STORY_PICTURE_WIDTH, STORY_PICTURE_HEIGHT},
        {g.panelBitmap, g.panelDC, PANEL_PICTURE_SIZE, PANEL_PICTURE_SIZE},
    };
    for (int i = 0; i < 3; ++i) {
        pictures[i].memory = CreateMemoryDc(dc);
        // Made compatible with the display's DC, not the new memory DC: in GDI a fresh memory DC
        // holds a monochrome bitmap, and a match for that would lose the colours.
        pictures[i].bitmap = CreateCompatibleBitmapFor(dc, pictures[i].width, pictures[i].height);
        // The bitmap replaced here is kept because GDI expects it to be selected back before the
        // memory DC is deleted.
        g.offscreenOldBitmaps[i] = SelectIntoDc(pictures[i].memory, pictures[i].bitmap);
    }
    g.offscreenReady = 1;
}

// Takes over the origins of the current layout, then runs the timer handler with them in place. An
// unknown layout keeps the previous origins. The request is cleared last, so one raised again
// during the timer call is dropped with it.
void Relayout(WindowHandle window) {
    if (const LayoutEntry* layout = FindLayout(appState.layoutMode)) {
        appState.layoutOrigin = layout->locationOrigin;
        appState.storyOrigin = layout->storyOrigin;
    }
    OnGameTimer(window);
    redrawRequests.relayoutRequest = 0;
}

void EnterFromResume(DcHandle dc, int32_t screen) {
    EnterScreen(dc, screen);
    LoadScreenTexts(screen);
    ComposeScreenPicture(screen);
    DrawLocationView(dc);
    // Raised rather than drawn at once: the painter serves the panel further down in the same
    // paint.
    redrawRequests.panelRedraw = 1;
    // The painter acts on the value 1, so setting 2 keeps the second composition out of this
    // paint.
    timerState.delayedRecompose = 2;
}

// The map a saved story screen gives way to, or the saved location itself.
void ServeResume(DcHandle dc) {
    // The request names the map and the saved screen decides whether it is used. With a castle map
    // request, saved screen 105 opens the castle map, while saved screen 17 opens as itself. A
    // negative screen enters nothing, yet the request is still cleared.
    const uint32_t request = redrawRequests.resumeRequest;
    const int32_t c = gameStatus.currentScreen;
    if (request == RESUME_CURRENT) {
        EnterFromResume(dc, c);
    } else if (request == RESUME_CASTLE_MAP || request == RESUME_KINGDOM_MAP) {
        const int32_t map = request == RESUME_CASTLE_MAP ? SCREEN_CASTLE_MAP : SCREEN_KINGDOM_MAP;
        if (ResumesOnMap(c))
            EnterFromResume(dc, map);
        else if (c >= 10)
            EnterFromResume(dc, c);
    }
    redrawRequests.resumeRequest = 0;
}

void StartCredits(DcHandle dc) {
    FillStoryFrame(dc);
    FreeScreenBitmaps();
    FillRectRgb(graphics.storyDC, MakeRgb(0, 0, 0), {0, 0, STORY_PICTURE_WIDTH, STORY_PICTURE_HEIGHT});
    DrawStoryPicture(dc);
    // Leaving the start state keeps the next paint from starting over. Frames follow when the
    // state becomes CREDITS_DRAW_FRAME.
    gameScreenState.creditsState = CREDITS_WAIT;
}

void DrawCreditsFrame(DcHandle dc) {
    GameScreenState& s = gameScreenState;
    const DcHandle story = graphics.storyDC;
    // The whole picture is cleared and rebuilt for each frame, otherwise the rows would leave
    // trails as they scroll.
    FillRectRgb(story, MakeRgb(0, 0, 0), {0, 0, STORY_PICTURE_WIDTH, STORY_PICTURE_HEIGHT});
    DrawBitmapTransparent(story, BitmapHandle(BMP_CLOSE_ICON), 17, 17, 222, 1,
                          MakeRgb(COLOUR_KEY_R, COLOUR_KEY_G, COLOUR_KEY_B));
    const GdiHandle oldFont = SelectIntoDc(story, graphics.fonts[CREDITS_FONT_SLOT]);
    for (const CreditsRow& row : CREDITS_ROWS) {
        // With the scroll at -50, the row at offset 30 gets top -20 and ends at -5, so it is
        // skipped; the row at 60 gets top 10 and is drawn.
        const int top = s.creditsScrollY + row.offset;
        if (top >= STORY_PICTURE_HEIGHT || top + 15 <= 0) continue;   // wholly outside the picture
        const int blue = row.heading ? 0 : 255;   // headings yellow, names white
        DrawTextInRect(story, row.text, MakeRgb(255, 255, blue), MakeRgb(0, 0, 0),
                       {0, top, STORY_PICTURE_WIDTH, top + 15}, 1, TEXT_CENTER);
    }
    // The shared font must not stay selected in the DC, since GDI cannot properly delete an object
    // that is still in use there.
    SelectIntoDc(story, oldFont);
    --s.creditsScrollY;
    ++s.creditsFrame;
    DrawStoryPicture(dc);
    // The frame is counted before this test, so the 476th drawing is the last one and marks the
    // roll as done.
    s.creditsState = s.creditsFrame < CREDITS_FRAME_COUNT ? CREDITS_WAIT : CREDITS_DONE;
}

void DrawActionIcons(DcHandle dc) {
    struct IconPlace {
        int bitmap, dx, dy;
    };
    // Places the 35x35 icon block beside the tap point: quadrant 1 below right, 2 below left, 3
    // above right, 4 above left. A tap at (100, 80) with quadrant 4 on 320x320 puts it at x 40 +
    // 100 - 35 = 105, y 80 - 33 = 47.
    static constexpr IconPlace PLACES[4] = {
        {BMP_ACTION_ICONS_Q1, 0, 2},
        {BMP_ACTION_ICONS_Q2, -35, 2},
        {BMP_ACTION_ICONS_Q3, 0, -33},
        {BMP_ACTION_ICONS_Q4, -35, -33},
    };
    const int x0 = PictureOffsetX();
    gameScreenState.pictureOffsetX = static_cast<int16_t>(x0);
    const uint32_t quadrant = interactionState.actionIconQuadrant;
    // Guards the table index. The picture offset above has been updated by then, even if no icon
    // is drawn.
    if (quadrant < 1 || quadrant > 4) return;
    const IconPlace& p = PLACES[quadrant - 1];
    DrawBitmapTransparent(dc, BitmapHandle(p.bitmap), 35, 35, x0 + interactionState.tapPoint.x + p.dx,
                          interactionState.tapPoint.y + p.dy, MakeRgb(COLOUR_KEY_R, COLOUR_KEY_G, COLOUR_KEY_B));
}

// Draws a panel bitmap into the panel picture at element `element`.
void DrawPanelElementBitmap(int element, int bitmap) {
    // Panel rectangles are kept in display coordinates, so the panel's origin is subtracted to get
    // a place inside the off-screen picture. The display is unchanged until the caller copies the
    // panel.
    const int32_t* r = panelState.panelRects[element - 1];
    const Point o = PanelOrigin(appState.layoutMode);
    DrawBitmap(graphics.panelDC, BitmapHandle(bitmap), r[2], r[3], r[0] - o.x, r[1] - o.y);
}

void DrawChoiceBullets(DcHandle dc) {
    const ChoiceState& c = choiceState;
    // A single choice has no bullets, just as TapOnQuestion ignores taps when there are fewer than
    // two.
    if (c.choiceMarker <= 0 || c.choiceCount <= 1) return;
    const int count = c.choiceCount < 4 ? c.choiceCount : 4;
    for (int k = 1; k <= count; ++k) {
        const int bitmap = k == c.choiceMarker ? BMP_CHOICE_MARKER : BMP_CHOICE_BULLET;
        DrawBitmapTransparent(dc, BitmapHandle(bitmap), 21, 19, c.choiceBulletPos[k - 1][0],
                              c.choiceBulletPos[k - 1][1], MakeRgb(COLOUR_KEY_R, COLOUR_KEY_G, COLOUR_KEY_B));
    }
}

// The health or the score drawn in the panel and copied to the display.
void ServePanelNumber(DcHandle dc, int16_t& flag, int element, int32_t value) {
    // Only the value 2 is served; another nonzero value stays in place for a later paint.
    if (flag != 2) return;
    DrawPanelNumber(element, value);
    // With the overlay hidden, the number still goes into the panel picture, so it is right when
    // the panel comes back. Just the copy to the display is skipped.
    if (panelState.panelLayout != PANEL_OVERLAY_HIDDEN) {
        const int32_t* r = panelState.panelRects[element - 1];
        const Point o = PanelOrigin(appState.layoutMode);
        BlitCopy(dc, r[0] + PictureOffsetX(), r[1], r[2], r[3], graphics.panelDC, r[0] - o.x, r[1] - o.y);
    }
    flag = 0;
}

// Clears a request flag and says whether it was set.
template <typename Flag>
bool Take(Flag& flag) {
    // The flag is cleared before the caller draws, so a request raised again during that drawing
    // survives for a later step or paint. It is a template because the flags differ in type.
    if (flag == 0) return false;
    flag = 0;
    return true;
}

}  // namespace

bool ResumesOnMap(int32_t screen) { return (screen >= 0 && screen <= 9) || (screen >= 101 && screen <= 130); }

int PictureOffsetX() { return appState.layoutMode == LAYOUT_320X320 ? 40 : 0; }

void FillStoryFrame(DcHandle dc) {
    // Black bands above and below the picture, and on the wide layouts
    // beside it. The band above reaches x 320 on every layout but 240x320.
    struct Frame {
        uint32_t layout;
        int topRight, bottomRight, bottom;
        bool sides;
    };
    static constexpr Frame FRAMES[] = {
        {LAYOUT_240X320, 240, 240, 320, false},
        {LAYOUT_320X240, 320, 320, 240, true},
        {LAYOUT_240X240, 320, 240, 240, false},
        {LAYOUT_320X320, 320, 320, 320, true},
    };
    const int sx = appState.storyOrigin.x, sy = appState.storyOrigin.y;
    const int below = sy + STORY_PICTURE_HEIGHT;
    for (const Frame& f : FRAMES) {
        // An unknown layout matches no row, and nothing is filled.
        if (f.layout != appState.layoutMode) continue;
        FillRectRgb(dc, MakeRgb(0, 0, 0), {0, 0, f.topRight, sy});
        FillRectRgb(dc, MakeRgb(0, 0, 0), {0, below, f.bottomRight, f.bottom});
        if (f.sides) {
            // The side bands span just the picture's height, as the bands above and below already
            // cover the corners.
            FillRectRgb(dc, MakeRgb(0, 0, 0), {0, sy, sx, below});
            FillRectRgb(dc, MakeRgb(0, 0, 0), {sx + STORY_PICTURE_WIDTH, sy, 320, below});
        }
    }
}

void DrawStoryPicture(DcHandle dc) {
    if (!SupportedLayout()) return;
    BlitCopy(dc, appState.storyOrigin.x, appState.storyOrigin.y, STORY_PICTURE_WIDTH, STORY_PICTURE_HEIGHT,
             graphics.storyDC, 0, 0);
}

void DrawLocationView(DcHandle dc) {
    // Callers need not check the view: in the story view this draws nothing and leaves the picture
    // offset alone.
    if (gameScreenState.locationViewShown != 1) return;
    if (SupportedLayout())
        BlitCopy(dc, appState.layoutOrigin.x, appState.layoutOrigin.y, LOCATION_PICTURE_SIZE, LOCATION_PICTURE_SIZE,
                 graphics.locationDC, 0, 0);
    gameScreenState.pictureOffsetX = 0;
    if (appState.layoutMode == LAYOUT_320X320) {
        gameScreenState.pictureOffsetX = 40;
        // The two 40-pixel borders fill x 0 to 40 and 280 to 320, on either side of the centred
        // 240-pixel picture.
        DrawBitmap(dc, BitmapHandle(BMP_SIDE_BORDER), 40, 320, 0, 0);
        DrawBitmap(dc, BitmapHandle(BMP_SIDE_BORDER), 40, 320, 280, 0);
    }
    // The 24x30 marker is centred on the player's x and stands on the player's y. On 320x320 a
    // player at (100, 200) gets its corner at 40 + 100 - 12 = 128 and 200 - 30 = 170.
    const int marker = gameStatus.objectStates[ENTRY_ARMOR_WORN] == 1 ? BMP_HERO_MARKER_ARMOR : BMP_HERO_MARKER;
    // The saved position may be anywhere: the marker's corner is worked out wide.
    DrawBitmapTransparent(dc, BitmapHandle(marker), 24, 30,
                          ClampedToInt32(int64_t{gameScreenState.pictureOffsetX} + gameStatus.playerX - 12),
                          ClampedToInt32(int64_t{gameStatus.playerY} - 30),
                          MakeRgb(COLOUR_KEY_R, COLOUR_KEY_G, COLOUR_KEY_B));
}

void InvalidatePictureArea(WindowHandle window) {
    // The story picture's place varies with the layout, so the whole window is invalidated instead
    // of a fixed square.
    if (gameScreenState.locationViewShown != 1) {
        InvalidateWholeWindow(window);
    } else if (appState.layoutMode == LAYOUT_320X320) {
        InvalidateArea(window, 40, 0, 280, 240);
    } else {
        InvalidateArea(window, 0, 0, 240, 240);
    }
}

void InvalidateWholeScreen(WindowHandle window) {
    if (gameScreenState.locationViewShown != 1) {
        redrawRequests.storyPictureRedraw = 1;
        InvalidateWholeWindow(window);
        return;
    }
    // Invalidating alone would not bring the picture back, because the painter redraws what its
    // flags ask for. With an unknown layout the flag is still set and waits for the next paint.
    redrawRequests.locationPictureRedraw = 1;
    switch (appState.layoutMode) {
    case LAYOUT_240X320: InvalidateArea(window, 0, 0, 240, 320); break;
    case LAYOUT_320X240: InvalidateArea(window, 0, 0, 320, 240); break;
    case LAYOUT_240X240: InvalidateArea(window, 0, 0, 240, 240); break;
    case LAYOUT_320X320: InvalidateArea(window, 0, 0, 320, 320); break;
    default: break;
    }
}

void PaintGameScreen(WindowHandle window, DcHandle dc) {
    RedrawRequests& r = redrawRequests;
    GameScreenState& s = gameScreenState;
    // Holds back queued actions until the paint is over, so that none changes the state between
    // two steps.
    actionQueue.actionBusy = 1;
    if (graphics.offscreenReady == 0) CreateOffscreenPictures(dc);

    if (r.relayoutRequest == 1) Relayout(window);
    // Only turns one request into two others, which are served further down in this same paint; it
    // therefore has to come before them.
    if (r.continueAfterNameEntry == 1) {
        r.storyPictureRedraw = 1;
        interactionState.runScriptRequest = 1;
        r.continueAfterNameEntry = 0;
    }
    // The request holds the screen number itself, with 0 meaning none, so screen 0 cannot be
    // entered this way. The script's screen is set here, but running it takes a separate request.
    if (r.storyEntryRequest > 0) {
        const int32_t n = static_cast<int32_t>(r.storyEntryRequest);
        FillStoryFrame(dc);
        ComposeScreenPicture(n);
        gameStatus.currentScreen = n;
        interactionState.scriptScreen = static_cast<uint32_t>(n);
        DrawStoryPicture(dc);
        s.locationViewShown = 0;
        r.storyEntryRequest = 0;
    }
    if (r.resumeRequest > 0) ServeResume(dc);
    if (timerState.delayedRecompose == 1) {
        ComposeScreenPicture(gameStatus.currentScreen);
        DrawLocationView(dc);
        timerState.delayedRecompose = 0;
    }
    if (Take(r.storyPictureRedraw)) {
        FillStoryFrame(dc);
        DrawStoryPicture(dc);
    }
    if (Take(r.storyPictureRefresh)) {
        FillStoryFrame(dc);
        DrawStoryPicture(dc);
    }
    if (Take(r.borderRedraw)) FillStoryFrame(dc);
    // StartCredits leaves the state at waiting, and the else keeps the first frame out of the
    // paint that blackens the picture.
    if (s.creditsState == CREDITS_START)
        StartCredits(dc);
    else if (s.creditsState == CREDITS_DRAW_FRAME)
        DrawCreditsFrame(dc);
    if (Take(r.panelRedraw)) {
        DrawControlPanel();
        BlitControlPanel(dc);
    }
    if (Take(r.panelRelayout)) LayoutControlPanel(dc);
    if (Take(r.panelBlit)) BlitControlPanel(dc);
    if (Take(r.panelButtonRedraw)) {
        DrawPanelElementBitmap(PANEL_LOOK_USE_BUTTON, panelState.panelFocus == PANEL_FOCUS_LOOK_USE
                                                          ? BMP_PANEL_LOOK_USE_FOCUS
                                                          : BMP_PANEL_LOOK_USE_HELD);
        BlitControlPanel(dc);
    }
    // 1 copies the panel onto the display, and 2 covers it with the location picture. Any other
    // value is simply cleared.
    if (r.panelToggleRedraw == 1)
        BlitControlPanel(dc);
    else if (r.panelToggleRedraw == 2)
        DrawLocationView(dc);
    r.panelToggleRedraw = 0;
    if (Take(r.locationPictureRedraw)) DrawLocationView(dc);
    if (Take(r.locationPictureRefresh)) DrawLocationView(dc);
    // Comes after the location picture, which would cover the icons. The shown mark set here is
    // what lets the verb keys and PointerStep treat the icons as present.
    if (Take(r.actionIconsDraw)) {
        DrawActionIcons(dc);
        interactionState.actionIconsShown = 1;
    }
    if (Take(r.musicIconRedraw)) {
        DrawPanelElementBitmap(PANEL_MUSIC_BUTTON, gameStatus.audioOn == 1 ? BMP_PANEL_MUSIC_ON : BMP_PANEL_MUSIC_OFF);
        BlitControlPanel(dc);
    }
    // The script runs after the pictures so that what it draws lies on top of them. Its request is
    // cleared after the call, so one the script raises for itself is lost, and without a hook the
    // request is dropped.
    if (interactionState.runScriptRequest != 0) {
        if (upperLayerCalls.runScreenScript != nullptr)
            upperLayerCalls.runScreenScript(interactionState.scriptScreen, interactionState.scriptArg, window, dc);
        interactionState.runScriptRequest = 0;
    }
    if (Take(r.choiceRedraw)) RedrawChoice(dc);
    // Has no request flag: the bullets are drawn in each paint while a marked question is open, as
    // the pictures above may have covered them.
    DrawChoiceBullets(dc);
    // Served after the script, so a change it flags with 2 can appear in the same paint.
    ServePanelNumber(dc, timerState.healthChanged, PANEL_HEALTH, gameStatus.health);
    ServePanelNumber(dc, timerState.scoreChanged, PANEL_SCORE, gameStatus.score);
    // Redraws icons that later steps may have painted over, without touching the shown mark.
    if (Take(r.actionIconsRefresh)) DrawActionIcons(dc);

    actionQueue.actionBusy = 0;
    if (interactionState.actionIconRequest == 1 || interactionState.actionIconRequest == 2)
        interactionState.actionIconRequest = 0;
    if (timerState.delayedRedraw == 1) timerState.delayedRedraw = 0;
    // The key pointer is drawn last so that it lies on top of everything. It is hidden while a
    // question is open, when the arrow keys do not move it.
    if (s.locationViewShown == 1 && choiceState.choiceCount == 0)
        DrawBitmapTransparent(dc, BitmapHandle(BMP_KEY_POINTER), 12, 21, gameStatus.keyPointerX, gameStatus.keyPointerY,
                              MakeRgb(COLOUR_KEY_R, COLOUR_KEY_G, COLOUR_KEY_B));
}
