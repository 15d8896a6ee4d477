// The main window's messages: focus loss and return, moves, setting changes,
// paints after a display change; the sound routines; the state line; and
// random saved records painted without harm.
#include <random>

#include "shell/main_window.h"
#include "shell/start_page.h"
#include "shell_fixture.h"

namespace {

// Starts the real window on a headless device with chosen saved records, sends messages straight
// to MainWndProc, and checks the shared records, the redraw requests, the audio call log and the
// window's invalid area. The start helpers save a record first and then run InitInstance, which
// picks the page from it. Start-up itself makes audio calls and raises requests, so the helpers
// clear what the tests will count. The later tests use the same set-up for the sound routines, the
// state line and a long run of random records.
class MainWindow : public ShellRun {
protected:
    void StartOnGamePage(int width = 240, int height = 320) {
        StartPlatform(width, height);
        HighScoreTable prefs = {};
        // Has to come before InitInstance: resumeOnStart in this record is what leads to the game
        // page.
        WriteSaved(prefs, ResumingStatus(42, 5));
        // A failed ASSERT in a helper leaves only the helper; the test that called it carries on.
        ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
        ASSERT_EQ(appState.appPage, PAGE_GAME);
        ClearRequests();
    }
    // The window stops showing, so no repaint serves the requests that the
    // messages under test raise before the test can look at them.
    void HoldPaints() {
        ShowAppWindow(appState.mainWindow, SHOW_HIDE);
    }
    void StartOnMainMenu() {
        StartPlatform();
        GameStatus status = ResumingStatus(42, 5);
        // With the resume flag off, the same record leads to the main menu.
        status.resumeOnStart = 0;
        HighScoreTable prefs = {};
        WriteSaved(prefs, status);
        ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
        ASSERT_EQ(appState.appPage, PAGE_MAIN_MENU);
        AudioClearCallLog();
    }
    void ClearRequests() {
        // Requests, audio log and invalid area are cleared together, so whatever a test finds
        // afterwards came from its own messages.
        redrawRequests = RedrawRequests{};
        AudioClearCallLog();
        ValidateWindowRect(appState.mainWindow, nullptr);
    }
    intptr_t Send(uint32_t message, WParam wParam = 0, LParam lParam = 0) {
        // Calls the procedure directly, without the message queue, so all effects are there when
        // it returns.
        return MainWndProc(appState.mainWindow, message, wParam, lParam);
    }
    bool TimerRunning() {
        uint32_t due = 0;
        // Only whether a timer is pending matters here; the time until it is due is dropped.
        return NextTimerDue(&due);
    }
};

TEST_F(MainWindow, FocusLossOnTheGamePageSwitchesAudioOffAndStopsTheTimer) {
    StartOnGamePage();
    HoldPaints();
    // The state field and the platform timer are separate, so both are set to stand for a running
    // game.
    timerState.gameTimerState = 1;
    StartTimer(appState.mainWindow, GAME_TIMER_ID, GAME_TIMER_PERIOD_MS);
    ASSERT_TRUE(TimerRunning());
    Send(MSG_KILL_FOCUS);
    EXPECT_EQ(gameStatus.audioOn, 0);
    EXPECT_EQ(appState.musicPausedByFocus, 1);
    EXPECT_EQ(appState.deactivated, 1);
    // The game page pauses twice when audio was on; with audio off, or on a front-end page, the
    // tests below expect a single pause.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"pauseMusics", "pauseMusics"}));
    EXPECT_FALSE(TimerRunning());

    // These fields decide which parts the return redraws: the location view with its panel, the
    // action icons and the choices. The busy flag is set to show that the return clears it.
    gameScreenState.locationViewShown = 1;
    interactionState.actionIconsShown = 1;
    choiceState.choiceCount = 2;
    actionQueue.actionBusy = 1;
    AudioClearCallLog();
    // The 1 in wParam means that the window is being activated.
    Send(MSG_ACTIVATE, 1);
    EXPECT_EQ(gameStatus.audioOn, 1);
    EXPECT_EQ(appState.musicPausedByFocus, 0);
    EXPECT_EQ(appState.deactivated, 0);
    EXPECT_EQ(CountCalls("unpauseMusics"), 1);
    EXPECT_TRUE(TimerRunning());
    // The restore's move lays the panel out again along with the refresh.
    EXPECT_EQ(redrawRequests.locationPictureRefresh, 1u);
    EXPECT_EQ(redrawRequests.panelBlit, 1u);
    EXPECT_EQ(redrawRequests.panelRelayout, 1u);
    EXPECT_EQ(redrawRequests.choiceRedraw, 1u);
    EXPECT_EQ(redrawRequests.actionIconsRefresh, 1u);
    // Stays 0 because the location view is showing; the story picture is the other branch.
    EXPECT_EQ(redrawRequests.storyPictureRefresh, 0u);
    EXPECT_EQ(actionQueue.actionBusy, 0);

    // A second activation without a focus loss in between changes nothing.
    ClearRequests();
    Send(MSG_ACTIVATE, 1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(redrawRequests.locationPictureRefresh, 0u);
}

TEST_F(MainWindow, FocusLossWithAudioOffLeavesItOff) {
    StartOnGamePage();
    // The focus loss must not record a pause of its own here. musicPausedByFocus stays 0, and so
    // the return does not switch on audio that the player had turned off.
    gameStatus.audioOn = 0;
    Send(MSG_KILL_FOCUS);
    EXPECT_EQ(appState.musicPausedByFocus, 0);
    EXPECT_EQ(CountCalls("pauseMusics"), 1);
    Send(MSG_ACTIVATE, 1);
    EXPECT_EQ(gameStatus.audioOn, 0);
    EXPECT_EQ(CountCalls("unpauseMusics"), 0);
}

TEST_F(MainWindow, FocusLossOnAFrontEndPagePausesAndTheReturnDoesNot) {
    StartOnMainMenu();
    Send(MSG_KILL_FOCUS);
    // Unlike on the game page, audioOn is left alone and the pause is not noted, which is why the
    // return has nothing to undo.
    EXPECT_EQ(gameStatus.audioOn, 1);
    EXPECT_EQ(appState.musicPausedByFocus, 0);
    EXPECT_EQ(appState.deactivated, 1);
    EXPECT_EQ(CountCalls("pauseMusics"), 1);
    Send(MSG_ACTIVATE, 1);
    EXPECT_EQ(appState.deactivated, 0);
    EXPECT_EQ(CountCalls("unpauseMusics"), 0);
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(redrawRequests.locationPictureRefresh, 0u);
}

TEST_F(MainWindow, FocusReturnDuringTheCreditsWaitsForTheNextFrame) {
    StartOnGamePage();
    HoldPaints();
    // The credits are about to draw a frame when the focus goes; the return must move them to the
    // waiting state.
    gameScreenState.creditsState = CREDITS_DRAW_FRAME;
    gameScreenState.locationViewShown = 1;
    timerState.gameTimerState = 1;
    Send(MSG_KILL_FOCUS);
    // Cleared between the two messages, so the 1 checked below can only have been set by the
    // return.
    timerState.gameTimerState = 0;
    actionQueue.actionBusy = 1;
    Send(MSG_ACTIVATE, 1);
    EXPECT_EQ(gameScreenState.creditsState, CREDITS_WAIT);
    EXPECT_EQ(timerState.gameTimerState, 1u);
    EXPECT_EQ(redrawRequests.borderRedraw, 1);
    EXPECT_EQ(redrawRequests.locationPictureRefresh, 0u);
    // The usual return clears this flag, as the first focus test shows; during the credits it is
    // kept.
    EXPECT_EQ(actionQueue.actionBusy, 1);
}

TEST_F(MainWindow, StoryViewRefreshesTheStoryPicture) {
    StartOnGamePage();
    gameScreenState.locationViewShown = 0;
    // No focus loss came before, so gaining the focus is enough by itself to raise the refresh.
    Send(MSG_SET_FOCUS);
    EXPECT_EQ(redrawRequests.storyPictureRefresh, 1u);
    EXPECT_EQ(redrawRequests.locationPictureRefresh, 0u);
    EXPECT_EQ(redrawRequests.panelBlit, 0u);
    Rect bounds;
    EXPECT_TRUE(GetInvalidBounds(appState.mainWindow, &bounds));
}

TEST_F(MainWindow, SettingChangeRaisesRequestsWithoutInvalidating) {
    StartOnGamePage();
    gameScreenState.locationViewShown = 1;
    Send(MSG_SETTING_CHANGE);
    EXPECT_EQ(redrawRequests.locationPictureRefresh, 1u);
    EXPECT_EQ(redrawRequests.panelRelayout, 0u);
    Rect bounds;
    // The request only waits in the record: nothing is marked for painting, so it is served by
    // whichever paint comes next.
    EXPECT_FALSE(GetInvalidBounds(appState.mainWindow, &bounds));
}

TEST_F(MainWindow, MoveOnTheGamePageSetsTheOriginsOfTheLayout) {
    StartOnGamePage(320, 320);
    // Values no layout would give, so the checks below prove that the move wrote all four.
    appState.layoutOrigin = {1, 2};
    appState.storyOrigin = {3, 4};
    gameScreenState.locationViewShown = 1;
    Send(MSG_WINDOW_POS_CHANGED);
    // The 240 wide layout is centred on the 320 wide screen: (320 - 240) / 2 = 40.
    EXPECT_EQ(appState.layoutOrigin.x, 40);
    EXPECT_EQ(appState.layoutOrigin.y, 0);
    EXPECT_EQ(appState.storyOrigin.x, 40);
    EXPECT_EQ(appState.storyOrigin.y, 90);
    EXPECT_EQ(redrawRequests.panelRelayout, 1u);
    Rect bounds;
    EXPECT_TRUE(GetInvalidBounds(appState.mainWindow, &bounds));
}

TEST_F(MainWindow, MoveOnAFrontEndPageOnlyRepaints) {
    StartOnMainMenu();
    appState.layoutOrigin = {1, 2};
    // Start-up may leave an invalid area, so it is cleared to make sure the one found below comes
    // from the move.
    ValidateWindowRect(appState.mainWindow, nullptr);
    Send(MSG_WINDOW_POS_CHANGED);
    EXPECT_EQ(appState.layoutOrigin.x, 1);
    EXPECT_EQ(redrawRequests.panelRelayout, 0u);
    Rect bounds;
    EXPECT_TRUE(GetInvalidBounds(appState.mainWindow, &bounds));
}

TEST_F(MainWindow, PaintTakesANewSupportedSizeAndKeepsTheLayoutOnAnUnsupportedOne) {
    StartOnMainMenu();
    ResizeDisplay(320, 240);
    InvalidateWholeWindow(appState.mainWindow);
    // Paints at once, and it is during this paint that the new display size is taken over.
    UpdateAppWindow(appState.mainWindow);
    EXPECT_EQ(appState.layoutMode, LAYOUT_320X240);
    ResizeDisplay(480, 640);
    InvalidateWholeWindow(appState.mainWindow);
    UpdateAppWindow(appState.mainWindow);
    // The size is recorded even though no layout fits it; the layout stays at the last supported
    // one.
    EXPECT_EQ(appState.screenWidth, 480);
    EXPECT_EQ(appState.layoutMode, LAYOUT_320X240);
}

TEST_F(MainWindow, DestroyFreesTheDrawingObjectsClosesTheSpeakerAndQuitsWithoutSaving) {
    StartOnMainMenu();
    // Changed in memory only, after the start has saved or loaded its records, so that a save on
    // destroy would show in the stored bytes.
    gameStatus.musicVolume = 100;
    Send(MSG_DESTROY);
    for (GdiHandle font : graphics.fonts) EXPECT_EQ(font, 0u);
    for (GdiHandle bitmap : graphics.bitmaps) EXPECT_EQ(bitmap, 0u);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"volumeSounds", "volumeMusics", "close"}));
    // The second call is the one for music: the setting of 100 reaches the audio layer as 64.
    EXPECT_EQ(Calls()[1].a, 64);
    GameStatus saved = {};
    std::vector<uint8_t> stored = ReadSaved(VALUE_GAME_STATUS);
    ASSERT_EQ(stored.size(), sizeof saved);
    EXPECT_NE(std::memcmp(stored.data(), &gameStatus, sizeof gameStatus), 0);   // the 100 is not saved
    Message message = {};
    // A false result means that the quit request was taken from the queue.
    EXPECT_FALSE(GetNextMessage(&message));
}

TEST_F(MainWindow, OtherMessagesGoToTheDefaultProcedure) {
    StartOnMainMenu();
    EXPECT_EQ(Send(MSG_CREATE), 0);
    // The command is compared with the default procedure's own answer, so the test does not fix
    // what that answer is.
    EXPECT_EQ(Send(MSG_COMMAND, 0xE508), DefaultWindowProc(appState.mainWindow, MSG_COMMAND, 0xE508, 0));
    Send(MSG_CLOSE);   // the default destroys the window, which quits
    EXPECT_FALSE(IsAppWindow(appState.mainWindow));
    EXPECT_EQ(CountCalls("close"), 1);
}

// ---------------------------------------------------------------- sound routines

TEST_F(MainWindow, SoundRoutinesPlayOnlyValidIdsAndOnlyWithAudioOn) {
    StartOnMainMenu();
    // 3, 37 and 0 are not playable sounds, and 0 and 40 are not tracks; each must be dropped
    // before it reaches the audio layer.
    PlaySoundEffect(3);
    PlaySoundEffect(37);
    PlaySoundEffect(0);
    PlayMusicTrack(0);
    PlayMusicTrack(40);
    EXPECT_TRUE(Calls().empty());
    PlaySoundEffect(SOUND_CLICK);
    PlayMusicTrack(5);
    PlayMusicTrack(5);
    const std::vector<AudioCall> calls = Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_STREQ(calls[0].name, "playSound");
    // SOUND_CLICK is 36, and sounds and tracks both get their resource through AudioResourceId.
    EXPECT_EQ(calls[0].a, AudioResourceId(36));
    EXPECT_EQ(calls[0].b, AUDIO_PLAY_PRIORITY);
    EXPECT_STREQ(calls[1].name, "stopMusics");
    EXPECT_STREQ(calls[2].name, "playMusic");
    EXPECT_EQ(calls[2].a, AudioResourceId(5));
    EXPECT_STREQ(calls[3].name, "stopMusics");   // the same track again starts anew
    EXPECT_STREQ(calls[4].name, "playMusic");
    // Audio counts as on only when the field is exactly 1, so 2 and 255 from a damaged record are
    // silent too.
    for (uint8_t off : {0, 2, 255}) {
        AudioClearCallLog();
        gameStatus.audioOn = off;
        PlaySoundEffect(SOUND_CLICK);
        PlayMusicTrack(1);
        EXPECT_TRUE(Calls().empty()) << int(off);
    }
}

TEST_F(MainWindow, VolumesAreClampedAndTruncated) {
    StartOnMainMenu();
    // Below zero becomes 0, and fractions are cut, not rounded: 25.64 gives 25 where rounding
    // would give 26.
    SetMusicVolume(-3.0);
    SetMusicVolume(64.1025641025641);
    SetSoundVolume(25.64102564102564);
    const std::vector<AudioCall> calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_STREQ(calls[0].name, "volumeMusics");
    EXPECT_EQ(calls[0].a, 0);
    EXPECT_EQ(calls[1].a, 64);
    EXPECT_STREQ(calls[2].name, "volumeSounds");
    EXPECT_EQ(calls[2].a, 25);
}

// ---------------------------------------------------------------- state line

std::string State() {
    // 65536 bytes hold the full line, and the returned string ends at the terminator that
    // ReportState writes.
    std::vector<char> buffer(1 << 16);
    ReportState(buffer.data(), buffer.size());
    return buffer.data();
}

TEST_F(MainWindow, StateLineNamesThePageTheRecordsAndTheSoundsPlayed) {
    StartOnMainMenu();
    gameStatus.objectStates[12] = 1;
    // Object states are listed by index and only where they are not zero, while the inventory is
    // written out in full with its empty slots.
    gameStatus.objectStates[498] = -2;
    gameStatus.inventory[1] = 500;
    PlaySoundEffect(SOUND_CLICK);
    // Not a valid sound, so it must be missing from the list, which reads 36 and then 1.
    PlaySoundEffect(3);
    PlaySoundEffect(SOUND_SCORE);
    std::string state = State();
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(state.rfind("\"page\":0,\"overlay\":0,\"layout\":1,\"screenWidth\":240,\"screenHeight\":320,", 0), 0u)
        << state;
    EXPECT_NE(state.find("\"objectStates\":{\"12\":1,\"498\":-2}"), std::string::npos) << state;
    EXPECT_NE(state.find("\"inventory\":[0,500,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"), std::string::npos) << state;
    EXPECT_NE(state.find("\"highScores\":[[\"\",0],"), std::string::npos) << state;
    EXPECT_NE(state.find("\"sounds\":[36,1]"), std::string::npos) << state;
    EXPECT_NE(state.find("\"currentMusic\":1"), std::string::npos);   // the menu's first paint asked for its music
    for (const char* field : {"setupDone", "gamesPlayed", "reservedArea", "soundVolume", "musicVolume", "spareOption",
                              "useKeys", "audioOn", "language", "score", "health", "currentScreen", "playerX",
                              "playerY", "chapter", "screenStep", "resumeOnStart", "keyPointerX", "keyPointerY",
                              "keyPointerStep", "lastInsertedRank"}) {
        EXPECT_NE(state.find(std::string("\"") + field + "\":"), std::string::npos) << field;
    }
    // The State call above already took the played sounds, so the second line has an empty list.
    EXPECT_NE(State().find("\"sounds\":[]"), std::string::npos);   // reported once
}

TEST_F(MainWindow, StateLineEscapesSavedNamesAndStaysInsideTheirField) {
    StartOnMainMenu();
    // With every unit filled, only the size of the field can stop the reader; going on would put
    // bytes of the score into the name.
    for (char16_t& unit : highScoreTable.entries[0].name) unit = u'Q';   // no terminator
    // A quote, a backslash, a control character and half of a surrogate pair need escapes, while
    // the accented letter is written as its two UTF-8 bytes. The 0 ends the name.
    const char16_t odd[] = {u'"', u'\\', 0x01, 0xD800, u'\u00e9', 0};
    std::memcpy(highScoreTable.entries[1].name, odd, sizeof odd);
    std::string state = State();
    EXPECT_NE(state.find("[[\"QQQQQQQQQQQQ\","), std::string::npos) << state;
    EXPECT_NE(state.find("[\"\\\"\\\\\\u0001\\ud800\xc3\xa9\","), std::string::npos) << state;
}

TEST_F(MainWindow, StateLineFitsASmallBuffer) {
    StartOnMainMenu();
    char small[40];
    // Filled with a visible character, so a terminator can only come from ReportState: 39
    // characters and the final zero use up the 40 bytes.
    std::memset(small, 'x', sizeof small);
    ReportState(small, sizeof small);
    EXPECT_EQ(std::strlen(small), sizeof small - 1);
}

// ---------------------------------------------------------------- random saved records

TEST_F(MainWindow, RandomAndTruncatedRecordsLoadAndPaintWithoutHarm) {
    StartPlatform();
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    const WindowHandle window = appState.mainWindow;
    // A fixed seed gives the same records in each run, so a failing round can be repeated.
    std::mt19937 random(77);
    // 64 bytes longer than the records, so a random length can be too long as well as too short.
    std::vector<uint8_t> status(sizeof(GameStatus) + 64), prefs(sizeof(HighScoreTable) + 64);
    std::vector<char> line(1 << 16);
    for (int round = 0; round < 2000; ++round) {
        for (uint8_t& b : status) b = static_cast<uint8_t>(random());
        for (uint8_t& b : prefs) b = static_cast<uint8_t>(random());
        // Mostly plausible starts, so that every page is reached.
        status[0] = static_cast<uint8_t>(random() % 4 == 0 ? random() : random() % 3);
        // These bytes are set by their offset, so a change to the layout of GameStatus has to be
        // followed here.
        status[1] = 0;
        status[0x466] = static_cast<uint8_t>(random() % 3);
        // One round in four saves a random length, from 0 up to 63 bytes more than the record; the
        // others save the exact size.
        const size_t statusLength = random() % 4 == 0 ? random() % status.size() : sizeof(GameStatus);
        const size_t prefsLength = random() % 4 == 0 ? random() % prefs.size() : sizeof(HighScoreTable);
        // Cleared so that a short or refused value cannot leave the last round's data in place.
        std::memset(&gameStatus, 0, sizeof gameStatus);
        std::memset(&highScoreTable, 0, sizeof highScoreTable);
        WriteSaved(prefs.data(), prefsLength, status.data(), statusLength);
        LoadSavedState();
        // The defaults go in before the page and the volumes are chosen, since both steps work
        // from the loaded records.
        if (gameStatus.setupDone == 0) ApplyFirstRunDefaults();
        ChooseStartPage();
        ApplySavedVolumes();
        appState.overlay = random() % 8 == 0 ? static_cast<uint32_t>(random() % 4) : 0u;
        // One round in eight forces a page number from 0 to 11, whatever page the record led to.
        if (random() % 8 == 0) appState.appPage = random() % 12;
        MainWndProc(window, MSG_KILL_FOCUS, 0, 0);
        MainWndProc(window, MSG_ACTIVATE, 1, 0);
        MainWndProc(window, MSG_KEY_UP, VKEY_ENTER, 0);
        // Marking the whole window makes the update paint every time, even if the messages above
        // asked for nothing.
        InvalidateWholeWindow(window);
        UpdateAppWindow(window);
        ReportState(line.data(), line.size());
        // A cut line has a length of exactly size - 1, as in the small buffer test, so a shorter
        // one proves that the whole state fitted.
        ASSERT_LT(std::strlen(line.data()), line.size() - 1);
    }
}

}  // namespace
