/*
 * Starts the program, runs its message loop and routes the main window's messages to the page on
 * show. WinMain calls InitInstance, which turns away an unsupported screen or a second copy, then
 * has InitOrRestoreMainWindow create the window and load the saved state before the loop begins. A
 * paint takes the layout again, then picks the painter by appState.appPage unless an overlay is
 * open. Losing the focus and regaining activation are a pair that work through flags in appState.
 * RequestGameRefresh draws nothing itself; it raises flags for what the game page has to redraw.
 */
#include "shell/main_window.h"

#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "engine/saved_state.h"
#include "shell/pages.h"
#include "shell/start_page.h"

// Both the class name and the title, and the pair FindAppWindow looks for: the window must be
// created under the same text, or a second start would not find the running one.
const char16_t MAIN_WINDOW_CLASS[] = u"Tarnhold";
const char16_t UNSUPPORTED_SCREEN_TEXT[] =
    u"This screen is not supported. It supports only 240x320, 320x240, 240x240, 320x320.";
const char16_t UNSUPPORTED_SCREEN_TITLE[] = u"Warning!";

namespace {

constexpr uint32_t FULL_SCREEN_FLAGS =
    FULLSCREEN_HIDE_TASKBAR | FULLSCREEN_HIDE_INPUT_BUTTON | FULLSCREEN_HIDE_START_ICON;
constexpr uint32_t SHOW_DELAY_MS = 50;

void MakeFullScreen(WindowHandle window) {
    Rect rect = {0, 0, 0, 0};
    // The rectangle is read before the full-screen call. The left edge is kept, the top goes to 0
    // and the height becomes the whole screen's; rect.right serves as the width, which fits a
    // window whose left edge is 0.
    GetAppWindowRect(window, &rect);
    MakeWindowFullScreen(window, FULL_SCREEN_FLAGS);
    MoveAppWindow(window, rect.left, 0, rect.right, GetSystemMetric(METRIC_SCREEN_HEIGHT), true);
}

bool GameTimerArmed() { return timerState.gameTimerState == 1 || timerState.gameTimerState == 2; }

bool OnGamePage() { return appState.appPage == PAGE_GAME; }

}  // namespace

void RefreshLayout() {
    appState.screenWidth = GetSystemMetric(METRIC_SCREEN_WIDTH);
    appState.screenHeight = GetSystemMetric(METRIC_SCREEN_HEIGHT);
    LayoutMode mode = LayoutForSize(appState.screenWidth, appState.screenHeight);
    if (mode != LAYOUT_UNSUPPORTED) appState.layoutMode = mode;
}

namespace {

struct PagePainter {
    uint32_t page;
    void (*paint)(WindowHandle window, DcHandle dc);
};
const PagePainter PAGE_PAINTERS[] = {
    {PAGE_MAIN_MENU, PaintMainMenu},
    {PAGE_GAME, PaintGameScreen},
    {PAGE_HIGH_SCORES, PaintHighScorePage},
    {PAGE_NEW_HIGH_SCORE, PaintNewHighScorePage},
    {PAGE_LANGUAGE_CHOICE, PaintLanguageChoicePage},
    {PAGE_OPTIONS, PaintOptionsPage},
};

// Undoes what OnKillFocus did, guided by two flags that it clears, so an activation with no loss
// of focus before it changes nothing. audioOn goes back to 1 just where the loss of focus had
// turned it off; a player who has the sound off keeps it off.
void OnActivate(WindowHandle window) {
    if (appState.musicPausedByFocus == 1) {
        gameStatus.audioOn = 1;
        appState.musicPausedByFocus = 0;
        audio.speaker.unpauseMusics();
    }
    if (appState.deactivated == 1) {
        InitOrRestoreMainWindow(WINDOW_MODE_RESTORE, window, 0, nullptr, nullptr, 0);
        appState.deactivated = 0;
        if (OnGamePage() && GameTimerArmed()) StartTimer(window, GAME_TIMER_ID, GAME_TIMER_PERIOD_MS);
    }
}

void OnKillFocus(WindowHandle window) {
    // A second loss of focus before the activation finds audioOn at 0 and leaves
    // musicPausedByFocus at 1, so the player's setting is not forgotten.
    if (gameStatus.audioOn == 1 && OnGamePage()) {
        appState.musicPausedByFocus = 1;
        gameStatus.audioOn = 0;
        audio.speaker.pauseMusics();
    }
    audio.speaker.pauseMusics();
    appState.deactivated = 1;
    if (OnGamePage() && GameTimerArmed()) StopTimer(window, GAME_TIMER_ID);
}

void OnWindowPosChanged(WindowHandle window) {
    // layoutOrigin is shared between pages: here it is the place of the location picture, on the
    // main menu that of the button panel. It is therefore written here for the game page alone.
    if (OnGamePage()) {
        if (const LayoutEntry* layout = FindLayout(appState.layoutMode)) {
            appState.layoutOrigin = layout->locationOrigin;
            appState.storyOrigin = layout->storyOrigin;
        }
        RequestGameRefresh(true);
    }
    InvalidateWholeWindow(window);
}

// Every press of Escape, F1 and F2 arrives here as a key down and a key up.
// The key down has acted already, so the release is not handed on again:
// one press acts once (also when the key down closed a message box).
void OnKeyUp(WindowHandle window, uint32_t key) {
    // The single action on a release is Enter on row 5, About. OnMainMenuKey does nothing for that
    // row on the key down, so one press opens the box once.
    if (gameStatus.useKeys == 1 && appState.appPage == PAGE_MAIN_MENU && key == VKEY_ENTER &&
        appState.menuCursor == 5) {
        DoMainMenuCommand(window, MENU_COMMAND_ABOUT);
        PlaySoundEffect(SOUND_CLICK);
    }
}

}  // namespace

int WinMain(InstanceHandle instance, InstanceHandle previousInstance, const char16_t* commandLine, int showCommand) {
    SetStateReporter(ReportState);
    if (InitInstance(instance, showCommand) == 0) return 0;
    Message message = {};
    while (GetNextMessage(&message)) {
        TranslateAppMessage(&message);
        DispatchAppMessage(&message);
    }
    // The quit message carries the value given to PostQuit, which becomes the program's exit code.
    return static_cast<int>(message.wParam);
}

int InitInstance(InstanceHandle instance, int showCommand) {
    ConnectGameLayers();
    DcHandle screen = GetWindowDc(0);
    appState.dpiScaleX = DensityFactor(GetDeviceDpi(screen, DPI_ACROSS));
    appState.dpiScaleY = DensityFactor(GetDeviceDpi(screen, DPI_DOWN));
    ReleaseWindowDc(0, screen);

    appState.appInstance = instance;
    appState.screenWidth = GetSystemMetric(METRIC_SCREEN_WIDTH);
    appState.screenHeight = GetSystemMetric(METRIC_SCREEN_HEIGHT);
    appState.layoutMode = LayoutForSize(appState.screenWidth, appState.screenHeight);
    if (appState.layoutMode == LAYOUT_UNSUPPORTED) {
        ShowMessageBox(0, UNSUPPORTED_SCREEN_TEXT, UNSUPPORTED_SCREEN_TITLE, BOX_OK | BOX_ICON_EXCLAMATION);
        return 0;
    }
    // Comes before the audio, the window and the saved state are set up: a second start brings the
    // running window to the front and returns 0, which ends WinMain before its message loop.
    if (WindowHandle running = FindAppWindow(MAIN_WINDOW_CLASS, MAIN_WINDOW_CLASS)) {
        BringWindowToFront(running);
        return 0;
    }
    InitOrRestoreMainWindow(WINDOW_MODE_START, 0, instance, MAIN_WINDOW_CLASS, MAIN_WINDOW_CLASS, showCommand);
    return 1;
}

uint16_t RegisterMainWindowClass(InstanceHandle instance, const char16_t* className) {
    WindowClass windowClass = {};
    windowClass.style = CLASS_REDRAW_ON_RESIZE;
    windowClass.proc = MainWndProc;
    windowClass.instance = instance;
    windowClass.iconId = PROGRAM_ICON_ID;
    windowClass.background = CLASS_BRUSH_WHITE;
    windowClass.className = className;
    return RegisterWindowClass(windowClass);
}

void InitOrRestoreMainWindow(int mode, WindowHandle window, InstanceHandle instance, const char16_t* className,
                             const char16_t* title, int showCommand) {
    if (mode == WINDOW_MODE_START) {
        LoadAudio(instance);
        RegisterMainWindowClass(instance, className);
        // Creating a window sends messages to MainWndProc before the call returns, so its handlers
        // can run while mainWindow is still unset and the saved state is not loaded.
        WindowHandle created = CreateAppWindow(0, className, title, WINDOW_VISIBLE, WINDOW_DEFAULT_POSITION,
                                               WINDOW_DEFAULT_POSITION, WINDOW_DEFAULT_POSITION,
                                               WINDOW_DEFAULT_POSITION, 0, 0, instance);
        MakeFullScreen(created);
        appState.mainWindow = created;
        char16_t programPath[PROGRAM_PATH_UNITS];
        GetProgramFilePath(programPath, PROGRAM_PATH_UNITS);
        SetProgramFolder(programPath);
        CreateFontsAndLoadBitmaps(instance);
        LoadSavedState();
        // LoadSavedState has to come first, since setupDone is part of what it restores.
        // ChooseLanguage sets the flag, so the defaults are applied until a language has been
        // chosen and saved.
        if (gameStatus.setupDone == 0) ApplyFirstRunDefaults();
        ChooseStartPage();
        ApplySavedVolumes();
        SleepMs(SHOW_DELAY_MS);
        ShowAppWindow(created, showCommand);
        UpdateAppWindow(created);
    } else if (mode == WINDOW_MODE_RESTORE) {
        MakeFullScreen(window);
        SleepMs(SHOW_DELAY_MS);
        // The requests go in before UpdateAppWindow forces the paint, so that paint already finds
        // them.
        if (OnGamePage()) RequestGameRefresh();
        InvalidateWholeWindow(window);
        UpdateAppWindow(window);
    }
}

void RequestGameRefresh(bool withPanelRelayout) {
    // During the credits the other requests are skipped: the border is redrawn, the credits go
    // back to CREDITS_WAIT and the timer state is set to 1, which counts as armed.
    if (gameScreenState.creditsState > 0) {
        redrawRequests.borderRedraw = 1;
        timerState.gameTimerState = 1;
        gameScreenState.creditsState = CREDITS_WAIT;
        return;
    }
    if (choiceState.choiceCount > 0) redrawRequests.choiceRedraw = 1;
    // Either the location view or the story picture is on show, and just that one is refreshed.
    // The panel goes with the location view, so withPanelRelayout has no effect beside the story
    // picture.
    if (gameScreenState.locationViewShown == 1) {
        redrawRequests.locationPictureRefresh = 1;
        redrawRequests.panelBlit = 1;
        if (withPanelRelayout) redrawRequests.panelRelayout = 1;
    } else {
        redrawRequests.storyPictureRefresh = 1;
    }
    if (interactionState.actionIconsShown == 1) redrawRequests.actionIconsRefresh = 1;
    actionQueue.actionBusy = 0;
}

void OnPaint(WindowHandle window) {
    PaintInfo paint = {};
    DcHandle dc = BeginWindowPaint(window, &paint);
    RefreshLayout();
    if (appState.overlay == OVERLAY_NONE) {
        for (const PagePainter& painter : PAGE_PAINTERS) {
            if (painter.page == appState.appPage) painter.paint(window, dc);
        }
    } else if (appState.overlay == OVERLAY_NAME_KEYBOARD) {
        // The dialog behind the keyboard is drawn once, on the first paint after OpenNameEntry
        // cleared pagePrepared; later paints redraw the keyboard alone.
        if (appState.pagePrepared == 0) {
            PaintNewHighScorePage(window, dc);
            appState.pagePrepared = 1;
        }
        PaintNameKeyboard(dc);
    } else if (appState.overlay == OVERLAY_LANGUAGE_LIST) {
        PaintLanguageList(dc);
    }
    EndWindowPaint(window, &paint);
}

intptr_t MainWndProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    const uintptr_t point = static_cast<uintptr_t>(lParam);
    switch (message) {
        case MSG_CREATE:
            return 0;
        case MSG_CLOSE:
            // The desktop's close button: the game is saved first, and the
            // window stays when the save failed.
            if (!SaveForClose()) return 0;
            return DefaultWindowProc(window, message, wParam, lParam);
        case MSG_DESTROY:
            // The drawing resources and the sound are released before PostQuit, whose message ends
            // the loop in WinMain.
            FreeGdiResources();
            ApplySavedVolumes();
            audio.speaker.close();
            PostQuit(0);
            return 0;
        case MSG_ACTIVATE:
            OnActivate(window);
            return 0;
        case MSG_SET_FOCUS:
            if (OnGamePage()) RequestGameRefresh();
            InvalidateWholeWindow(window);
            return 0;
        case MSG_KILL_FOCUS:
            OnKillFocus(window);
            return 0;
        case MSG_PAINT:
            OnPaint(window);
            return 0;
        case MSG_SETTING_CHANGE:
            if (OnGamePage()) RequestGameRefresh();
            return 0;
        case MSG_WINDOW_POS_CHANGED:
            OnWindowPosChanged(window);
            return 0;
        case MSG_KEY_DOWN:
            OnKeyDown(static_cast<uint32_t>(wParam), window);
            return 0;
        case MSG_KEY_UP:
            OnKeyUp(window, static_cast<uint32_t>(wParam));
            return 0;
        case MSG_COMMAND:
            if (OnCommand(window, message, wParam, lParam) != 0) return DefaultWindowProc(window, message, wParam, lParam);
            return 0;
        case MSG_TIMER:
            OnGameTimer(window);
            return 0;
        case MSG_STYLUS_MOVE:
            OnStylusMove(window, LowWord(point), HighWord(point));
            return 0;
        case MSG_STYLUS_DOWN:
            OnStylusDown(window, LowWord(point), HighWord(point));
            return 0;
        case MSG_STYLUS_UP:
            OnStylusUp(window, LowWord(point), HighWord(point));
            return 0;
        default:
            return DefaultWindowProc(window, message, wParam, lParam);
    }
}
